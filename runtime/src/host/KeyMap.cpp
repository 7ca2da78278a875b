/*
 * Translates SDL key codes into the runtime's key codes and character codes, with 0 for keys that
 * have none.
 */
#include "rt/host/KeyMap.h"

#include <SDL2/SDL_keycode.h>

#include "rt/events/MouseEvent.h"

namespace rt::host {

unsigned KeyMap::keyCode(int k) {
  if (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) return Keyboard::BACK;
  if (k == SDLK_F1 || k == SDLK_MENU) return Keyboard::MENU;
  // SDL letters are lowercase, key codes uppercase: SDLK_c gives 'A' + 2, or 67.
  if (k >= SDLK_a && k <= SDLK_z) return unsigned('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return unsigned('0' + (k - SDLK_0));
  // F1 already went to MENU, so the run starts at F2: F5 gives 116.
  if (k >= SDLK_F2 && k <= SDLK_F12) return 113 + unsigned(k - SDLK_F2);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Keyboard::ENTER;
    case SDLK_SPACE: return Keyboard::SPACE;
    case SDLK_TAB: return 9;
    case SDLK_LEFT: return Keyboard::LEFT;
    case SDLK_UP: return Keyboard::UP;
    case SDLK_RIGHT: return Keyboard::RIGHT;
    case SDLK_DOWN: return Keyboard::DOWN;
    case SDLK_DELETE: return 46;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    default: return 0;
  }
}

unsigned KeyMap::charCode(int k) {
  // Shift is not seen here, so letters stay lowercase.
  if (k >= SDLK_a && k <= SDLK_z) return unsigned(k);
  if (k >= SDLK_0 && k <= SDLK_9) return unsigned(k);
  if (k == SDLK_SPACE) return 32;
  // Keypad Enter has a key code but no character.
  if (k == SDLK_RETURN) return 13;
  return 0;
}

}  // namespace rt::host
