/*
 * Solves the lens geometry one axis at a time and converts a lens position back to picture units.
 */
#include "games/frondel/LensMath.h"

namespace games::frondel {

namespace {
double axis(double l, double p, double size, double scale) {
  // With p 0, size 400 and scale 1.3, l 100 gives 100 - 130 = -30, within the limits -120 and 0; l
  // -10 gives 3, held at 0.
  double c = l - scale * (l - p);
  if (c > p) c = p;
  if (c < p + size - scale * size) c = p + size - scale * size;
  return c;
}
}  // namespace

rt::Point LensMath::align(rt::Point L, const rt::Rectangle& P, double scale) {
  return {axis(L.x, P.x, P.width, scale), axis(L.y, P.y, P.height, scale)};
}

rt::Point LensMath::pictureUnder(rt::Point L, rt::Point C, double scale) {
  return {(L.x - C.x) / scale, (L.y - C.y) / scale};
}

}  // namespace games::frondel
