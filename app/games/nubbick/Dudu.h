#pragma once
// The cat: stands (frame 1), runs left (2) or right (3) with its "st_mc"
// animation; drops by tweens and runs sideways 20 px a frame.
#include <functional>

#include "framework/display/ui/UIGameBase.h"
#include "rt/tween/Tween.h"

namespace games::nubbick {

class Dudu : public framework::display::ui::UIGameBase {
 public:
  static constexpr double SPEED = 20;   // px a frame
  static constexpr double ARRIVE = 12;  // closer than this counts as there

  Dudu() : UIGameBase("nbk.dudu") {}

  int row = 0;
  int col = 0;

  void init(int row, int col);
  void onIndex(int row, int col);
  int status() const { return status_; }
  void setStatus(int v);
  // Tweens to p in `second` seconds (0: 0.3 s), then calls callback.
  void move(const rt::Point& p, double second = 0, std::function<void()> callback = nullptr);
  // Runs along x to p.x, then calls callback.
  void run(const rt::Point& p, std::function<void()> callback = nullptr);
  bool running() const { return useUpdate(); }
  void dispose() override;
  void destory() override;

 protected:
  void update() override;

 private:
  void endMotion();
  void stopAnimation();
  int status_ = 1;
  double target_ = 0;
  double speed_ = 0;
  rt::Ref<rt::tween::Tween> tween_;
  std::function<void()> callback_;
};

}  // namespace games::nubbick
