#pragma once
// The count-in overlay: grows in with an overshoot, plays, calls back.
#include <functional>

#include "framework/display/ui/UIGameBase.h"
#include "rt/tween/Tween.h"

namespace framework::display::ui {

class ReadyStart : public UIGameBase {
 public:
  ReadyStart() : UIGameBase("b_ready") {}
  void show(std::function<void()> callback = nullptr);
  void dispose() override;
  void destory() override;

 protected:
  void update() override;

 private:
  void endTween();
  std::function<void()> callback_;
  rt::Ref<rt::tween::Tween> tween_;
};

}  // namespace framework::display::ui
