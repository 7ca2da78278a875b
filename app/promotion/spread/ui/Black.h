#pragma once
// A full-stage rectangle filled black at opacity 0: it shows nothing and takes
// every touch over its area while a promotion is up. Pooled.
#include "rt/display/Sprite.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace promotion::spread::ui {

class Black : public rt::Sprite {
 public:
  SHELL_CLASS(Black)
  Black() = default;
  // From the pool, drawn w x h.
  static rt::Ref<Black> take(int w, int h);
  void draw(int w, int h);
  // Off the stage and back to the pool.
  void dispose();

 private:
  int w_ = -1, h_ = -1;
};

}  // namespace promotion::spread::ui
