/*
 * Converts the event's stage position into the local space of currentTarget, or of target when
 * there is none; a dispatcher that is no DisplayObject gets the stage position unchanged.
 */
#include "rt/events/MouseEvent.h"

#include "rt/display/DisplayObject.h"

namespace rt {

namespace {
Point localPoint(const MouseEvent& e) {
  EventDispatcher* d = e.currentTarget() ? e.currentTarget() : e.target();
  auto* o = dynamic_cast<DisplayObject*>(d);
  if (!o) return {e.stageX(), e.stageY()};
  return o->globalToLocal({e.stageX(), e.stageY()});
}
}  // namespace

double MouseEvent::localX() const { return localPoint(*this).x; }
double MouseEvent::localY() const { return localPoint(*this).y; }

}  // namespace rt
