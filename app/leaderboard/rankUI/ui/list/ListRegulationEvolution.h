#pragma once
// A kinetic list that takes its visible count, axis and spacing from the
// placeholders item1..itemN of its skin, then empties the skin.
#include "leaderboard/rankUI/ui/list/ListRegulation.h"

namespace leaderboard::rankUI::ui::list {

class ListRegulationEvolution : public ListRegulation {
 public:
  explicit ListRegulationEvolution(const Skin& skin = Skin());
};

}  // namespace leaderboard::rankUI::ui::list
