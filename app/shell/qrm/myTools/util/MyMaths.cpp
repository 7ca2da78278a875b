/*
 * Detaches display objects, gathers numbered children, draws a percentage chance and scales
 * content to a screen. It keeps no state; the chance comes from the current runtime's random
 * source.
 */
#include "shell/qrm/myTools/util/MyMaths.h"

#include "rt/time/Runtime.h"

namespace shell::qrm::myTools::util {

void MyMaths::remove(rt::DisplayObject* o) {
  if (o && o->parent()) o->parent()->removeChild(o);
}

std::vector<rt::DisplayObject*> MyMaths::buildList(const rt::DisplayObjectContainer* c, const std::string& name,
                                                   int start, int end) {
  std::vector<rt::DisplayObject*> out;
  if (!c) return out;
  // The counter is wider than int because end defaults to INT_MAX, where an int would overflow on
  // the last ++i.
  for (long long i = start; i <= end; ++i) {
    rt::DisplayObject* p = c->getChildByName(name + std::to_string(i));
    if (!p) break;
    out.push_back(p);
  }
  return out;
}

bool MyMaths::probability(double n) {
  double u = rt::Runtime::current().random();
  // The comparison is strict: a draw of 0.25 gives 25, which fails for n = 25 and passes for n =
  // 26.
  return u * 100 < n;
}

void MyMaths::autoFixSize(rt::DisplayObject* content, double screenWidth, double screenHeight, double uiWidth,
                          double uiHeight, double x0, double y0, bool pullUp) {
  if (!content || uiWidth <= 0 || uiHeight <= 0) return;
  double sx = screenWidth / uiWidth, sy = screenHeight / uiHeight;
  if (!pullUp) sx = sy = std::min(sx, sy);  // uniform; the shell never asks for it
  content->setScaleX(sx);
  content->setScaleY(sy);
  content->setX(x0);
  content->setY(y0);
}

}  // namespace shell::qrm::myTools::util
