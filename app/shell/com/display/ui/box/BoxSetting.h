#pragma once
// The settings box (a first form): the leaderboard and more-apps buttons,
// enabled by the online parameters and half transparent when disabled, and
// the close button.
#include "shell/com/display/ui/box/BoxBase.h"
#include "shell/com/event/MyEvent.h"

namespace shell::com::display::ui::box {

class BoxSetting : public BoxBase {
 public:
  SHELL_CLASS(BoxSetting)
  explicit BoxSetting(rt::Ref<rt::DisplayObject> skin = nullptr);
  rt::Ref<qrm::myTools::ui::TouchScreenButton> board_btn;
  rt::Ref<qrm::myTools::ui::TouchScreenButton> more_btn;
  void destory() override;

 private:
  void setButtons();
  void onParams(event::MyEvent&);
  void onBoard(rt::Event&);
  void onMore(rt::Event&);
};

}  // namespace shell::com::display::ui::box
