/*
 * Tracks whether the application is active or exiting and gives the Back key its default action.
 * Activation changes are logged, then sent to this object and, when a Runtime exists, to its
 * stage. An exit is only recorded in exitRequested_ and exitCode_; nothing here ends the process.
 * keyDown notes whether Back was prevented and keyUp acts on it, so the two calls belong together.
 */
#include "rt/native/NativeApplication.h"

#include <string>

#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/native/CallLog.h"
#include "rt/time/Runtime.h"

namespace rt::native {

namespace {
Ref<NativeApplication>& slot() {
  static Ref<NativeApplication> app;
  return app;
}
std::string keyName(unsigned code) {
  if (code == Keyboard::BACK) return "back";
  if (code == Keyboard::MENU) return "menu";
  return std::to_string(code);
}
}  // namespace

NativeApplication& NativeApplication::instance() {
  if (!slot()) slot() = make<NativeApplication>();
  return *slot();
}

void NativeApplication::reset() { slot().reset(); }

void NativeApplication::announce(const char* type) {
  // Holds the object while listeners run, since one of them may call reset.
  Ref<NativeApplication> self(this);
  dispatchEvent(make<Event>(type));
  if (Runtime::exists()) {
    Ref<Stage> st(&Runtime::current().stage());
    st->dispatchEvent(make<Event>(type));
  }
}

void NativeApplication::activate() {
  if (active_) return;
  active_ = true;
  CallLog::append("app.activate");
  announce(Event::ACTIVATE);
}

void NativeApplication::deactivate() {
  if (!active_) return;
  active_ = false;
  CallLog::append("app.deactivate");
  announce(Event::DEACTIVATE);
}

bool NativeApplication::close() {
  CallLog::append("app.exiting");
  Ref<NativeApplication> self(this);
  if (!dispatchEvent(make<Event>(Event::EXITING, false, true))) {
    CallLog::append("app.exiting refused");
    return false;
  }
  // An EXITING listener may have called exit with a code of its own, and that call stands.
  if (!exitRequested_) exit(0);
  return true;
}

void NativeApplication::exit(int code) {
  CallLog::append("app.exit " + std::to_string(code));
  if (exitRequested_) return;  // the first call decides the code
  exitRequested_ = true;
  exitCode_ = code;
}

void NativeApplication::keyDown(Stage& stage, unsigned keyCode, unsigned charCode) {
  Ref<Stage> keep(&stage);
  bool allowed = stage.keyDown(keyCode, charCode);
  if (keyCode == Keyboard::BACK) backPrevented_ = !allowed;
}

void NativeApplication::keyUp(Stage& stage, unsigned keyCode, unsigned charCode) {
  Ref<Stage> keep(&stage);
  bool allowed = stage.keyUp(keyCode, charCode);
  if (keyCode != Keyboard::BACK && keyCode != Keyboard::MENU) return;
  if (keyCode == Keyboard::MENU) {
    CallLog::append("key menu");
    return;
  }
  // Preventing either the press or the release is enough to stop the exit. The flag is then
  // cleared so it does not carry over to the next Back.
  bool prevented = backPrevented_ || !allowed;
  backPrevented_ = false;
  CallLog::append("key " + keyName(keyCode) + (prevented ? " prevented" : " default=exit"));
  if (!prevented) exit(0);
}

void NativeApplication::keyPress(Stage& stage, unsigned keyCode, unsigned charCode) {
  keyDown(stage, keyCode, charCode);
  keyUp(stage, keyCode, charCode);
}

void NativeApplication::gc() { CallLog::append("system.gc"); }

}  // namespace rt::native
