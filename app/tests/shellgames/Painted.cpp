#include "Painted.h"

#include <sstream>

#include "rt/display/DisplayObjectContainer.h"

namespace shellgames {

namespace {
void collect(rt::DisplayObject& o, rt::Stage& stage, double alpha, std::vector<Painted>& out) {
  if (!o.visible() || o.maskedBy()) return;
  alpha *= o.alpha();
  if (alpha <= 0) return;
  auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o);
  if (!c || c->numChildren() == 0) {
    rt::Rectangle b = o.getBounds(&stage);
    if (!b.isEmpty()) out.push_back({&o, b});
    return;
  }
  for (auto& child : c->children()) collect(*child, stage, alpha, out);
}
}  // namespace

std::vector<Painted> painted(rt::DisplayObject& root, rt::Stage& stage) {
  std::vector<Painted> out;
  double alpha = 1;
  bool shown = true;
  for (rt::DisplayObject* p = root.parent(); p; p = p->parent()) {
    alpha *= p->alpha();
    shown = shown && p->visible();
  }
  if (shown) collect(root, stage, alpha, out);
  return out;
}

rt::Rectangle shownBox(rt::DisplayObject& o, rt::Stage& stage) {
  rt::Rectangle r;
  for (auto& p : painted(o, stage)) r = r.unite(p.box);
  return r;
}

bool within(const rt::DisplayObject* d, const rt::DisplayObject* o) {
  for (; d; d = d->parent())
    if (d == o) return true;
  return false;
}

std::string pathOf(const rt::DisplayObject* o) {
  std::string s;
  for (; o && o->parent(); o = o->parent()) s = "/" + (o->name().empty() ? o->className() : o->name()) + s;
  return s;
}

std::string text(const rt::Rectangle& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return s.str();
}

}  // namespace shellgames
