/*
 * Turns any kind of skin into a movie clip, so wrappers have one type to work with. A name or a
 * class makes a new instance on each call, while an object skin gives back the same clip when it
 * already is one. Anything that yields no object ends as an empty clip, never null.
 */
#include "framework/display/ui/Skin.h"

#include <cstdio>

#include "rt/assets/Library.h"

namespace framework::display::ui {

namespace {
rt::Ref<rt::MovieClip> adopt(rt::Ref<rt::DisplayObject> o) {
  if (!o) return rt::make<rt::MovieClip>();
  if (auto clip = rt::cast<rt::MovieClip>(o)) return clip;
  auto holder = rt::make<rt::MovieClip>();
  holder->setName(o->name());
  holder->setX(o->x());
  holder->setY(o->y());
  if (rt::DisplayObjectContainer* p = o->parent()) {
    // The index must be read before the removal; o keeps the object alive while it has no parent.
    int at = p->getChildIndex(o.get());
    p->removeChild(o.get());
    p->addChildAt(holder, at);
  }
  // The holder now carries the position: an object at 40,10 sits at 0,0 inside a holder at 40,10.
  o->setX(0);
  o->setY(0);
  holder->addChild(o);
  return holder;
}
}  // namespace

rt::Ref<rt::MovieClip> Skin::makeClip() const {
  switch (kind_) {
    case Kind::Name: {
      rt::Ref<rt::DisplayObject> o = rt::assets::Library::create(name_);
      if (!o) std::fprintf(stderr, "framework: no linked class \"%s\"\n", name_.c_str());
      return adopt(o);
    }
    case Kind::Class: return adopt(rt::cast<rt::DisplayObject>(cls_.newInstance()));
    case Kind::Object: return adopt(obj_);
    default: return rt::make<rt::MovieClip>();
  }
}

}  // namespace framework::display::ui
