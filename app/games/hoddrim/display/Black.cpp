/*
 * Draws its rectangle once in the constructor, so a backdrop taken from the pool again needs no
 * redraw; dispose() takes it off its parent and returns it.
 */
#include "games/hoddrim/display/Black.h"

#include "framework/utils/DrawShape.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"

namespace games::hoddrim::display {

Black::Black() {
  framework::utils::DrawShape::drawRectangle(graphics(), 0, 0, framework::vo::AppVO::STAGE_WIDTH,
                                             framework::vo::AppVO::STAGE_HEIGHT, 0.5, 0x000000);
}

void Black::dispose() {
  // Without this reference, removeChild could free the object before the pool receives it.
  rt::Ref<Black> keep(this);
  if (parent()) parent()->removeChild(this);
  framework::utils::GameObjectPool::disposeObject(keep);
}

}  // namespace games::hoddrim::display
