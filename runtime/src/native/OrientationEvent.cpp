/*
 * Accepts an orientation string only when it exactly equals one of five constants.
 */
#include "rt/native/OrientationEvent.h"

namespace rt::native::StageOrientation {

bool valid(const std::string& o) {
  return o == DEFAULT || o == UPSIDE_DOWN || o == ROTATED_LEFT || o == ROTATED_RIGHT || o == UNKNOWN;
}

}  // namespace rt::native::StageOrientation
