/*
 * Takes the tile's content off the board, then pools the tile under its id, so getting that id
 * back gives the same picture.
 */
#include "games/hoddrim/display/Grid.h"

#include "framework/utils/GameObjectPoor2.h"

namespace games::hoddrim::display {

void Grid::dispose() {
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(rt::Ref<rt::Object>(this), rt::Value(id));
}

}  // namespace games::hoddrim::display
