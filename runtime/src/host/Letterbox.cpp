/*
 * Centres a stage in a window at one scale and maps window points back.
 */
#include "rt/host/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace rt::host {

Letterbox::Letterbox(int sw, int sh, int ww, int wh) {
  if (sw <= 0 || sh <= 0 || ww <= 0 || wh <= 0) {
    // Scale 1 keeps toStage from dividing by zero.
    scale_ = 1;
    target_ = {0, 0, double(std::max(sw, 0)), double(std::max(sh, 0))};
    return;
  }
  // A 100x50 stage in a 300x200 window gets scale 3: 300x150 at y 25.
  scale_ = std::min(double(ww) / sw, double(wh) / sh);
  double w = std::round(sw * scale_), h = std::round(sh * scale_);
  target_ = {std::floor((ww - w) / 2), std::floor((wh - h) / 2), w, h};
}

Point Letterbox::toStage(double wx, double wy) const { return {(wx - target_.x) / scale_, (wy - target_.y) / scale_}; }

}  // namespace rt::host
