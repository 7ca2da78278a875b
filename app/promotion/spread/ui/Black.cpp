/*
 * Hands out pooled touch-blocking rectangles: take() draws one to size and dispose() gives it
 * back.
 */
#include "promotion/spread/ui/Black.h"

#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace promotion::spread::ui {

using shell::qrm::myTools::pools::ObjectPool;

rt::Ref<Black> Black::take(int w, int h) {
  rt::Ref<Black> b = ObjectPool::get<Black>();
  b->draw(w, h);
  return b;
}

void Black::draw(int w, int h) {
  // A pooled rectangle keeps its drawing, so the same size needs no redraw.
  if (w == w_ && h == h_) return;
  w_ = w;
  h_ = h;
  graphics().clear();
  graphics().beginFill(0x000000, 0);
  graphics().drawRect(0, 0, w, h);
  graphics().endFill();
}

void Black::dispose() {
  // Keeps the object alive after its parent lets go of it.
  rt::Ref<Black> self(this);
  if (parent()) parent()->removeChild(this);
  ObjectPool::disposeObject(this);
}

}  // namespace promotion::spread::ui
