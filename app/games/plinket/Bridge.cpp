/*
 * A piece that ignores the mouse and keeps a weak link to its cloud.
 */
#include "games/plinket/Bridge.h"

#include "games/plinket/Cloud.h"

namespace games::plinket {

void Bridge::build() {
  UIGameBase::build();
  setAlpha(0.7);
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
}

void Bridge::init() {
  setVisible(true);
  cloud = nullptr;
}

void Bridge::dispose() {
  rt::Ref<Bridge> self(this);
  // The cloud's link is cleared only if it still names this bridge, not a newer one.
  if (rt::Ref<Cloud> c = cloud.lock(); c && c->bridge.get() == this) c->bridge = nullptr;
  cloud = nullptr;
  UIGameBase::dispose();
}

}  // namespace games::plinket
