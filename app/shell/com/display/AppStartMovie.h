#pragma once
// The start movie: played once at launch; it stops on the frame before its
// last and then hands itself to its callback.
#include <functional>

#include "rt/time/TimerQueue.h"
#include "shell/com/display/ui/UISimpleBase.h"

namespace shell::com::display {

class AppStartMovie : public ui::UISimpleBase {
 public:
  SHELL_CLASS(AppStartMovie)
  using Callback = std::function<void(AppStartMovie*)>;
  AppStartMovie();

  // Plays from frame 1; at its end calls callback(this) after delay whole seconds.
  void run(Callback callback = nullptr, int delay = 0);
  // A white design-size backdrop under the movie, then the movie scaled to sw x sh.
  void autoSize(double sw, double sh);
  void destory() override;
  bool watching() const { return watch_ != 0; }

 private:
  void onFrame(rt::Event&);
  void finish();
  Callback callback_;
  int delayMs_ = 0;
  rt::ListenerId watch_ = 0;
  rt::TimerId delayTimer_ = 0;
};

}  // namespace shell::com::display
