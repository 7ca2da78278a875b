#pragma once
// The result box after time-up: the win sound, the share request with the
// score, and the way back to the cover. It shows no score of its own.
#include "framework/display/box/BoxBase.h"
#include "framework/display/ui/UIButton.h"
#include "rt/events/MouseEvent.h"

namespace games::zintar {

class BoxEnd : public framework::display::box::BoxBase {
 public:
  BoxEnd() : BoxBase("znt.box_end") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> cover_btn;

 private:
  void onCover(rt::MouseEvent&);
};

}  // namespace games::zintar
