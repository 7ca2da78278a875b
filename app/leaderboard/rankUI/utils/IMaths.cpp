/*
 * Small stateless helpers for drawing, for finding and removing display children, and for limiting
 * numbers; those that take a display object do nothing on null.
 */
#include "leaderboard/rankUI/utils/IMaths.h"

#include <algorithm>

namespace leaderboard::rankUI::utils {

void IMaths::drawRectangle(rt::Sprite* sprite, double x, double y, double width, double height, double alpha,
                           std::uint32_t color) {
  if (!sprite) return;
  sprite->graphics().beginFill(color, alpha);
  sprite->graphics().drawRect(x, y, width, height);
  sprite->graphics().endFill();
}

std::vector<rt::DisplayObject*> IMaths::buildList(const rt::DisplayObjectContainer* container, const std::string& name,
                                                  int start, int end) {
  std::vector<rt::DisplayObject*> out;
  if (!container) return out;
  for (long i = start; i <= end; ++i) {
    rt::DisplayObject* c = container->getChildByName(name + std::to_string(i));
    // The first gap ends the list: item1, item2 and item4 give two entries.
    if (!c) break;
    out.push_back(c);
  }
  return out;
}

void IMaths::removeAllIn(rt::DisplayObjectContainer* container) {
  if (!container) return;
  // The starting count caps the number of removals, so the loop ends even if children are added
  // meanwhile.
  for (int n = container->numChildren(); n > 0 && container->numChildren() > 0; --n) container->removeChildAt(0);
}

void IMaths::remove(rt::DisplayObject* obj) {
  if (obj && obj->parent()) obj->parent()->removeChild(obj);
}

// 40 limited to 25..35 gives 35. If min is above max, max wins.
double IMaths::limitIn(double v, double min, double max) { return std::min(max, std::max(v, min)); }

}  // namespace leaderboard::rankUI::utils
