#pragma once
// The app's life cycle: activate / deactivate / exiting notices, the exit
// call, and the device keys. Hosts feed it; the app listens on instance()
// (and, for activate and deactivate, on the stage, which hears them too).
#include <cstdint>

#include "rt/events/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace rt::native {

class NativeApplication : public EventDispatcher {
 public:
  static NativeApplication& instance();
  static void reset();

  // From the host: focus gained or lost. Only a change is announced, first
  // here, then on the current stage. The app starts active.
  void activate();
  void deactivate();
  bool active() const { return active_; }

  // From the host when the user closes the window: "exiting" (cancellable)
  // here; unless refused, exit(0). Returns true when the app is to end.
  bool close();
  // Asks the host to end its loop with this exit code.
  void exit(int code = 0);
  bool exitRequested() const { return exitRequested_; }
  int exitCode() const { return exitCode_; }

  // Device keys as the host saw them (Keyboard::BACK, Keyboard::MENU or any
  // other code): keyDown / keyUp on the stage. The back key's default
  // action, exit(0) after its release, runs unless the app prevented the
  // default of its keyDown or keyUp. The menu key has no default action.
  void keyDown(Stage& stage, unsigned keyCode, unsigned charCode = 0);
  void keyUp(Stage& stage, unsigned keyCode, unsigned charCode = 0);
  // Down then up.
  void keyPress(Stage& stage, unsigned keyCode, unsigned charCode = 0);

  // Memory reclaim request: nothing to do here, logged only.
  void gc();

  // Use instance(); public for make<>.
  NativeApplication() = default;

 private:
  void announce(const char* type);
  bool active_ = true;
  bool exitRequested_ = false;
  int exitCode_ = 0;
  bool backPrevented_ = false;
};

}  // namespace rt::native
