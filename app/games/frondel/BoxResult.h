#pragma once
// What the win and lose boxes share: a cover button, open even though the
// play's input gate stays closed, that plays "click", closes the box and
// shows the cover.
#include <string>

#include "framework/display/box/BoxBase.h"
#include "framework/display/ui/UIButton.h"
#include "rt/events/MouseEvent.h"

namespace games::frondel {

class BoxResult : public framework::display::box::BoxBase {
 public:
  explicit BoxResult(std::string skin) : BoxBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> cover_btn;

 private:
  void onCover(rt::MouseEvent&);
};

}  // namespace games::frondel
