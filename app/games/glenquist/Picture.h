#pragma once
// One of the five pictures that the English cards cover; pooled by number.
#include <string>

#include "framework/display/ui/UIGameBase.h"

namespace games::glenquist {

class Picture : public framework::display::ui::UIGameBase {
 public:
  Picture(framework::display::ui::Skin skin, int id) : UIGameBase(std::move(skin)), id(id) {}
  static std::string skinOf(int id) { return "glq.pic" + std::to_string(id); }

  const int id;

  // Back to the pool of its number.
  void dispose() override;
};

}  // namespace games::glenquist
