#pragma once
// Where the enlarged copy stands for a lens position, and which picture point
// the lens centre reads. All points are in one space (the play scene's); the
// plain picture P is the frame, the copy is P enlarged by `scale`.
#include "rt/core/Geom.h"

namespace games::frondel {

class LensMath {
 public:
  // Picture units within which a number counts as under the lens centre.
  static constexpr double READ_RADIUS = 50;

  // The copy's top-left for the lens centre L: the picture point under L shows
  // at L, then the copy is held so that it always covers the whole frame P.
  static rt::Point align(rt::Point L, const rt::Rectangle& P, double scale);
  // The copy point under the lens centre, in picture units from the copy's top-left C.
  static rt::Point pictureUnder(rt::Point L, rt::Point C, double scale);
};

}  // namespace games::frondel
