#pragma once
// The hardware keys: the menu key is swallowed; the back key shows
// "再按一次将退出应用" and a second release within 2000 ms ends the app. It
// never moves between screens.
#include <cstdint>

#include "rt/display/Stage.h"
#include "rt/time/TimerQueue.h"

namespace shell::com::manager {

class KeyboardManager : public rt::Object {
 public:
  static constexpr std::int64_t EXIT_WINDOW_MS = 2000;
  explicit KeyboardManager(rt::Stage* stage);
  ~KeyboardManager() override;
  bool windowOpen() const;

 private:
  void onKeyDown(rt::Event& e);
  void onKeyUp(rt::Event& e);
  rt::Weak<rt::Stage> stage_;
  rt::TimerId window_ = 0;
  std::int64_t openedAt_ = 0;
};

}  // namespace shell::com::manager
