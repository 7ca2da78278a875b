#pragma once
// The root of the shell's display tree: runs the start-up chain from its
// creation to the island map and owns the layer tree every shell view goes into.
#include <string>

#include "rt/display/Sprite.h"
#include "shell/com/event/MyEvent.h"
#include "shell/com/manager/KeyboardManager.h"
#include "shell/com/manager/ScreenManager.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::com::display {
class AppStartMovie;
}

namespace shell {

class Kelvara_Android : public rt::Sprite {
 public:
  SHELL_CLASS(Kelvara_Android)
  Kelvara_Android();
  ~Kelvara_Android() override;

  // Goes on once the configuration read has ended; jobPath is put before the resource root.
  void init(const std::string& jobPath = "");

  rt::Sprite* layerHolder() const { return holder_.get(); }
  rt::Sprite* debugLayer() const { return debug_.get(); }
  com::display::AppStartMovie* movie() const { return movie_.get(); }
  // "created", "config", "layers", "loading", "waiting", "running" or "stopped".
  const std::string& state() const { return state_; }

 private:
  void onAddedToStage(rt::Event&);
  void onScreenInit(com::event::MyEvent&);
  void onStartApp(com::event::MyEvent&);
  void onLoaded();
  void onLoadFailed();
  void afterDelay();

  rt::Ref<rt::Sprite> holder_, debug_;
  rt::Ref<com::display::AppStartMovie> movie_;
  rt::Ref<com::manager::KeyboardManager> keyboard_;
  rt::Ref<com::manager::ScreenManager> screen_;
  std::string state_ = "created";
  rt::TimerId delay_ = 0;
};

}  // namespace shell
