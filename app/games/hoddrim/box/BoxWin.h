#pragma once
// The winner's box over the dimmed race: the winning figure cheering, and
// after three seconds a button back to the cover; asks the host for the
// share overlay without a score.
#include "framework/display/box/BoxBase.h"
#include "games/hoddrim/display/Black.h"
#include "rt/events/MouseEvent.h"

namespace games::hoddrim::box {

class BoxWin : public framework::display::box::BoxBase {
 public:
  static constexpr int BUTTON_DELAY = 3000;

  BoxWin() : BoxBase("hdm.box_win") {}
  void build() override;
  void show(bool useTween = true, std::function<void()> callBack = nullptr) override;
  void destory() override;

  rt::MovieClip* cover_btn = nullptr;
  rt::MovieClip* icon = nullptr;
  rt::MovieClip* cheer() const;

 private:
  void onCover(rt::MouseEvent&);
  rt::Ref<display::Black> black_;
};

}  // namespace games::hoddrim::box
