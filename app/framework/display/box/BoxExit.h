#pragma once
// The exit confirmation: yes leaves the game, no resumes it.
#include "framework/display/box/BoxBase.h"

namespace framework::display::box {

class BoxExit : public BoxBase {
 public:
  BoxExit() : BoxBase("box_exit") {}
  void build() override;

  rt::Ref<rt::MovieClip> yes_btn;
  rt::Ref<rt::MovieClip> no_btn;

  // Opens as every box does, then "主动暂停游戏" on the stage.
  void show(bool useTween = true, std::function<void()> callBack = nullptr) override;

 private:
  void onYes(rt::MouseEvent&);
  void onNo(rt::MouseEvent&);
  // The way out: the host's exit, or the root's own destroy() standing alone.
  static void exitStep();
};

}  // namespace framework::display::box
