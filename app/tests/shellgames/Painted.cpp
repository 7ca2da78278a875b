/*
 * Picks one object's pieces out of the stage's whole paint order and writes objects and boxes as
 * text for failure messages.
 */
#include "Painted.h"

#include <sstream>

namespace shellgames {

std::vector<Painted> painted(rt::DisplayObject& root, rt::Stage& stage) {
  std::vector<Painted> out;
  for (const Painted& p : testkit::paintOrder(stage))
    if (testkit::within(p.object, &root)) out.push_back(p);
  return out;
}

std::string pathOf(const rt::DisplayObject* o) {
  std::string s;
  // The topmost object has no parent and is left out; a nameless one shows its class.
  for (; o && o->parent(); o = o->parent()) s = "/" + (o->name().empty() ? o->className() : o->name()) + s;
  return s;
}

std::string text(const rt::Rectangle& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return s.str();
}

}  // namespace shellgames
