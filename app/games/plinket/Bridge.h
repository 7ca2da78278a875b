#pragma once
// A bridge piece standing for one word of the sentence, drawn at alpha 0.7.
// Its origin is where a cloud lies on it. Pooled by class.
#include "framework/display/ui/UIGameBase.h"

namespace games::plinket {

class Cloud;

class Bridge : public framework::display::ui::UIGameBase {
 public:
  Bridge() : UIGameBase("plk.bridge") {}
  void build() override;

  // The cloud lying on it; that cloud's bridge is this one.
  rt::Weak<Cloud> cloud;

  // Visible and empty.
  void init();
  void dispose() override;
};

}  // namespace games::plinket
