#pragma once
// Effects, score flights and count-ins while they run. A running one is kept
// alive here (nothing else need hold it) and is destroyed by the game's
// teardown, so no tween or hook of it reaches a game that has gone.
#include <vector>

#include "rt/core/Object.h"

namespace framework::display::ui {
class UIGameBase;
}

namespace framework::utils {

class Transients {
 public:
  static void hold(display::ui::UIGameBase* o);
  static void release(display::ui::UIGameBase* o);
  static std::size_t count();
  // Destroys every one still running.
  static void destoryAll();
};

}  // namespace framework::utils
