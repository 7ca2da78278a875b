/*
 * Tests points against a shape's graphics or just their bounds.
 */
#include "rt/display/Shape.h"

namespace rt {

bool Shape::hitContent(double lx, double ly, bool shape) const {
  if (shape) return graphics_.hitTest(lx, ly);
  return graphics_.bounds(true).contains(lx, ly);
}

}  // namespace rt
