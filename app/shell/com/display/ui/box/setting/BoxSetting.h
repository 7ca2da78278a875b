#pragma once
// The settings box: the leaderboard and more-apps buttons, enabled by the
// online parameters (half transparent when disabled), and the close button.
#include "shell/com/display/ui/box/BoxBase.h"
#include "shell/com/display/ui/box/setting/MenuButton.h"
#include "shell/com/event/MyEvent.h"

namespace shell::com::display::ui::box::setting {

class BoxSetting : public BoxBase {
 public:
  SHELL_CLASS(BoxSetting)
  explicit BoxSetting(rt::Ref<rt::DisplayObject> skin = nullptr);
  rt::Ref<MenuButton> board_btn;
  rt::Ref<MenuButton> more_btn;
  void destory() override;

 private:
  void setButtons();
  void onParams(event::MyEvent&);
  void onBoard(rt::Event&);
  void onMore(rt::Event&);
};

}  // namespace shell::com::display::ui::box::setting
