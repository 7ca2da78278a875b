/*
 * Plays a drag as stage pointer calls, running a frame after the press and the midpoint.
 */
#include "QuillopTest.h"

namespace qlptest {

void QuillopTest::drag(rt::Point from, rt::Point to) {
  stage().pointerDown(from.x, from.y);
  frames(1);
  stage().pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
  frames(1);
  stage().pointerMove(to.x, to.y);
  stage().pointerUp(to.x, to.y);
}

}  // namespace qlptest
