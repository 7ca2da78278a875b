/*
 * Takes the picture off its parent, then returns it to the pool keyed by its id.
 */
#include "games/glenquist/Picture.h"

#include "framework/utils/GameObjectPoor2.h"

namespace games::glenquist {

void Picture::dispose() {
  rt::Ref<Picture> self(this);
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(self, rt::Value(id));
}

}  // namespace games::glenquist
