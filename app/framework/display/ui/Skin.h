#pragma once
// What a wrapper shows: nothing (a new empty clip), a class, the name of a
// linked asset class, or a clip placed inside another skin.
#include <string>

#include "framework/utils/ClassRef.h"
#include "rt/display/MovieClip.h"

namespace framework::display::ui {

class Skin {
 public:
  enum class Kind { None, Class, Name, Object };
  Skin() = default;
  Skin(std::nullptr_t) {}
  Skin(const char* name) : kind_(name ? Kind::Name : Kind::None), name_(name ? name : "") {}
  Skin(std::string name) : kind_(Kind::Name), name_(std::move(name)) {}
  Skin(utils::ClassRef cls) : kind_(Kind::Class), cls_(std::move(cls)) {}
  Skin(rt::DisplayObject* o) : kind_(o ? Kind::Object : Kind::None), obj_(o) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<rt::DisplayObject, T>>>
  Skin(const rt::Ref<T>& o) : Skin(static_cast<rt::DisplayObject*>(o.get())) {}

  Kind kind() const { return kind_; }
  // The clip to use. A display object that is not a clip is put into a new
  // clip that takes its place and depth in its parent.
  rt::Ref<rt::MovieClip> makeClip() const;

 private:
  Kind kind_ = Kind::None;
  std::string name_;
  utils::ClassRef cls_;
  rt::Ref<rt::DisplayObject> obj_;
};

}  // namespace framework::display::ui
