#pragma once
// SDL key symbols to the key codes the app sees: Escape and Backspace are
// the device back key, F1 the menu key; letters, digits, arrows, Enter,
// Space and Tab get their usual display-list key codes. 0: not mapped.
namespace rt::host {

class KeyMap {
 public:
  static unsigned keyCode(int sdlKeycode);
  // The character of a key without modifiers (0 when none).
  static unsigned charCode(int sdlKeycode);
};

}  // namespace rt::host
