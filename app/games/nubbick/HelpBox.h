#pragma once
// The help pages: one frame of the skin each, with a previous and a next button.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UIGameBase.h"
#include "rt/events/MouseEvent.h"

namespace games::nubbick {

class HelpBox : public framework::display::ui::UIGameBase {
 public:
  explicit HelpBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> prev_btn, next_btn;

 private:
  void refresh();
  void onPrev(rt::MouseEvent&);
  void onNext(rt::MouseEvent&);
};

}  // namespace games::nubbick
