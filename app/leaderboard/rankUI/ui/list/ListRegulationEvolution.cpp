/*
 * Measures the placeholders in the skin once, at construction, and sets the base list's layout
 * fields from them before any item is built.
 */
#include "leaderboard/rankUI/ui/list/ListRegulationEvolution.h"

#include "leaderboard/rankUI/utils/IMaths.h"

namespace leaderboard::rankUI::ui::list {

ListRegulationEvolution::ListRegulationEvolution(const Skin& skin) : ListRegulation(skin) {
  auto slots = utils::IMaths::buildList(content.get(), "item");
  // Without placeholders the base defaults stay and the skin keeps its children.
  if (slots.empty()) return;
  showItemCount = static_cast<unsigned>(slots.size());
  if (slots.size() > 1) {
    rt::DisplayObject* first = slots.front();
    rt::DisplayObject* last = slots.back();
    landscape = first->y() == last->y();
    // The average gap: four slots from 0 to 150 give 50.
    itemDistance = landscape ? (last->x() - first->x()) / double(slots.size() - 1)
                             : (last->y() - first->y()) / double(slots.size() - 1);
  }
  utils::IMaths::removeAllIn(content.get());
}

}  // namespace leaderboard::rankUI::ui::list
