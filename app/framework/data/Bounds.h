#pragma once

namespace framework::data {

// A rectangle by its edges: left, right, top, bottom (y grows downwards).
struct Bounds {
  Bounds(double bLeft = 0, double bRight = 0, double bUp = 0, double bDown = 0)
      : bLeft(bLeft), bRight(bRight), bUp(bUp), bDown(bDown) {}
  double bLeft, bRight, bUp, bDown;
  double width() const { return bRight - bLeft; }
  double height() const { return bDown - bUp; }
  double centerX() const { return (bLeft + bRight) / 2; }
  double centerY() const { return (bUp + bDown) / 2; }
};

}  // namespace framework::data
