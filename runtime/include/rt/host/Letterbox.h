#pragma once
// Where the stage goes in a window: scaled to fit, aspect kept, centred,
// with bands on the two other sides; and the way back from window to stage.
#include "rt/core/Geom.h"

namespace rt::host {

class Letterbox {
 public:
  Letterbox(int stageWidth, int stageHeight, int windowWidth, int windowHeight);
  // The stage's rectangle in window pixels (rounded to whole pixels).
  const Rectangle& target() const { return target_; }
  double scale() const { return scale_; }
  // A window point in stage pixels (outside the stage when in a band).
  Point toStage(double wx, double wy) const;

 private:
  Rectangle target_;
  double scale_;
};

}  // namespace rt::host
