#pragma once
// A view that ignores the pointer, itself and its children.
#include "shell/com/display/ui/UIBase.h"

namespace shell::com::display::ui {

class UISimpleBase : public UIBase {
 public:
  SHELL_CLASS(UISimpleBase)
  explicit UISimpleBase(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true)
      : UIBase(std::move(skin), replace) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
};

}  // namespace shell::com::display::ui
