/*
 * Ties a menu button's opacity to its enabled state: 1 when enabled, 0.5 when disabled, on top of
 * the base behaviour.
 */
#include "shell/com/display/ui/box/setting/MenuButton.h"

namespace shell::com::display::ui::box::setting {

MenuButton::MenuButton(rt::Ref<rt::DisplayObject> skin, bool replace) : TouchScreenButton(std::move(skin), replace) {}

void MenuButton::setEnabled(bool v) {
  TouchScreenButton::setEnabled(v);
  setAlpha(v ? 1 : 0.5);
}

}  // namespace shell::com::display::ui::box::setting
