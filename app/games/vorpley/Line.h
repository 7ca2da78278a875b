#pragma once
// The marker under a blank of the word box. Pooled.
#include "framework/display/ui/UIGameBase.h"

namespace games::vorpley {

class Line : public framework::display::ui::UIGameBase {
 public:
  Line() : UIGameBase("vrp.line") {}
  void build() override {
    UIGameBase::build();
    content->setMouseEnabled(false);
    content->setMouseChildren(false);
  }
};

}  // namespace games::vorpley
