#pragma once
// A touch button that is drawn half transparent while disabled.
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

namespace shell::com::display::ui::box::setting {

class MenuButton : public qrm::myTools::ui::TouchScreenButton {
 public:
  SHELL_CLASS(MenuButton)
  explicit MenuButton(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);
  void setEnabled(bool v) override;
};

}  // namespace shell::com::display::ui::box::setting
