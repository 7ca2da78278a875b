#pragma once
// The one-time switch to full-screen landscape 1000 ms after creation, the
// stretch of the root, the start movie, the refusal of unwanted orientation
// changes, and the app's activation, deactivation and exit notices.
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"
#include "rt/time/TimerQueue.h"

namespace shell::com::manager {

class ScreenManager : public rt::Object {
 public:
  ScreenManager(rt::Stage* stage, rt::DisplayObjectContainer* uiLayer, rt::DisplayObject* root);
  ~ScreenManager() override;

  bool firstStart() const { return firstStart_; }
  bool active() const { return active_; }
  // Whether a change to `after` is refused, by the landscape flag.
  static bool refuses(const std::string& after);

 private:
  void onLife(rt::Event& e);
  void onOrientation(rt::Event& e);
  void fullScreen();
  rt::Weak<rt::Stage> stage_;
  rt::Weak<rt::DisplayObjectContainer> uiLayer_;
  rt::Weak<rt::DisplayObject> root_;
  bool firstStart_ = true;
  bool active_ = true;  // the app starts active
  rt::TimerId timer_ = 0;
};

}  // namespace shell::com::manager
