/*
 * Adds a shake of the content to the clock; the quake is made in build(), which must run before
 * startQuake() or stopQuake().
 */
#include "games/skarnow/HP.h"

namespace games::skarnow {

void HP::build() {
  Clock::build();
  quake = rt::make<framework::utils::Quake>(content.get());
}

void HP::startQuake() { quake->startQuake(3, 5); }

void HP::stopQuake() { quake->stopQuake(); }

void HP::destory() {
  if (destored) return;
  if (quake) quake->stopQuake();
  Clock::destory();
}

}  // namespace games::skarnow
