/*
 * Starts and stops pointer drags of a sprite and tests points against its graphics. The drag state
 * lives in a Stage; the sprite supplies the grab offset in its parent's space and, on stopping,
 * notes what lies under the pointer.
 */
#include "rt/display/Sprite.h"

#include "rt/display/Stage.h"

namespace rt {

Sprite::~Sprite() {
  if (Stage* s = Stage::draggingStageOf(this)) s->endDrag(this);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
  Stage* s = stage();
  if (!s) return;
  Point p{s->pointerX(), s->pointerY()};
  if (parent()) p = parent()->globalToLocal(p);
  // A sprite at x 50 grabbed at 42 gets offset 8, which updateDrag adds to the pointer.
  Point offset = lockCenter ? Point{} : Point{x() - p.x, y() - p.y};
  s->setDrag(this, offset, lockCenter, bounds ? &*bounds : nullptr);
}

void Sprite::stopDrag() {
  Stage* s = Stage::draggingStageOf(this);
  if (!s) return;
  dropTarget_ = nullptr;
  for (DisplayObject* o : s->objectsUnderPoint(s->pointerX(), s->pointerY()))
    if (o != this && !contains(o)) {
      dropTarget_ = o;
      break;
    }
  s->endDrag(this);
}

bool Sprite::isDragging() const { return Stage::draggingStageOf(this) != nullptr; }

DisplayObject* Sprite::dropTarget() const { return dropTarget_.get(); }

bool Sprite::hitContent(double lx, double ly, bool shape) const {
  if (shape) return graphics_.hitTest(lx, ly);
  return graphics_.bounds(true).contains(lx, ly);
}

}  // namespace rt
