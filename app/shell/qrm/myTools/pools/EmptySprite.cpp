/*
 * Puts a sprite back to its default state, takes it off the display and files it in the pool for
 * reuse.
 */
#include "shell/qrm/myTools/pools/EmptySprite.h"

#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace shell::qrm::myTools::pools {

void EmptySprite::dispose() {
  // Holds a reference, since removeChild may drop the last other one before the pool takes its
  // own.
  rt::Ref<EmptySprite> self(this);
  removeChildren();
  graphics().clear();
  setMask(nullptr);
  setVisible(true);
  setX(0);
  setY(0);
  setScaleX(1);
  setScaleY(1);
  setRotation(0);
  setMouseEnabled(true);
  setMouseChildren(true);
  if (parent()) parent()->removeChild(this);
  ObjectPool::disposeObject(this, &Class::of<EmptySprite>());
}

}  // namespace shell::qrm::myTools::pools
