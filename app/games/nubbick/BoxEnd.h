#pragma once
// After level 20: the run's score, the share request, and the way back to the cover.
#include "framework/display/box/BoxBase.h"
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UIScore.h"
#include "rt/events/MouseEvent.h"

namespace games::nubbick {

class BoxEnd : public framework::display::box::BoxBase {
 public:
  BoxEnd() : BoxBase("nbk.box_end") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::UIButton> cover_btn;

 private:
  void onCover(rt::MouseEvent&);
};

}  // namespace games::nubbick
