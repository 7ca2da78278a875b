#pragma once
// A class passed as a value: its name, its exact type, an instance test and a
// maker. Screens, boxes, effects and pooled objects travel as Class references.
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/DisplayObject.h"

// Declares a display class's name, used for class values and tree dumps.
#define SHELL_CLASS(Name)                    \
  static constexpr const char* NAME = #Name; \
  std::string className() const override { return NAME; }

namespace shell::qrm::myTools::pools {

// Constructor arguments; a skin travels as rt::Ref<rt::DisplayObject>.
using Args = std::vector<std::any>;

// An Object, so a class can travel inside a data value; never freed.
class Class : public rt::Object {
 public:
  using Maker = std::function<rt::Ref<rt::Object>(const Args&)>;
  using Test = bool (*)(const rt::Object*);

  Class(std::string name, std::type_index type, Maker make, Test test)
      : name_(std::move(name)), type_(type), make_(std::move(make)), test_(test) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  // True for an instance of this class or of a subclass.
  bool isInstance(const rt::Object* o) const { return o && test_(o); }
  rt::Ref<rt::Object> make(const Args& a) const { return make_ ? make_(a) : nullptr; }
  bool operator==(const Class& o) const { return type_ == o.type_; }

  template <class T>
  static const Class& of();
  // The class value made for an exact type, or null when none was made yet.
  static const Class* find(std::type_index type);
  // The exact class of an object, when its class value exists.
  static const Class* classOf(const rt::Object* o) { return o ? find(typeid(*o)) : nullptr; }
  static void enroll(const Class* c);

 private:
  std::string name_;
  std::type_index type_;
  Maker make_;
  Test test_;
};

namespace detail {
template <class T>
concept HasName = requires {
  T::NAME;
};

template <class T>
std::string nameOf() {
  if constexpr (HasName<T>) return T::NAME;
  else return typeid(T).name();
}

// The first argument as a skin, when it is one.
inline rt::Ref<rt::DisplayObject> skinArg(const Args& a) {
  if (a.empty()) return nullptr;
  if (auto* p = std::any_cast<rt::Ref<rt::DisplayObject>>(&a[0])) return *p;
  return nullptr;
}
}  // namespace detail

// Makes an object; a view (which pins itself while its constructors run,
// since a dispatch inside its skin pins the whole path) is unpinned here.
template <class T, class... A>
rt::Ref<T> create(A&&... a) {
  rt::Ref<T> r = rt::make<T>(std::forward<A>(a)...);
  if constexpr (requires(T & t) { t.unpin(); }) r->unpin();
  return r;
}

template <class T>
const Class& Class::of() {
  static const Class* c = new Class(
      detail::nameOf<T>(), typeid(T),
      [](const Args& a) -> rt::Ref<rt::Object> {
        if constexpr (std::is_abstract_v<T>) {
          (void)a;
          return nullptr;
        } else if constexpr (std::is_constructible_v<T, rt::Ref<rt::DisplayObject>>) {
          return create<T>(detail::skinArg(a));
        } else if constexpr (std::is_default_constructible_v<T>) {
          (void)a;
          return create<T>();
        } else {
          (void)a;
          return nullptr;
        }
      },
      [](const rt::Object* o) { return dynamic_cast<const T*>(o) != nullptr; });
  static const bool pinned = (c->retain(), enroll(c), true);
  (void)pinned;
  return *c;
}

// A new instance of cls made with args (0 to 10 of them); none with more.
rt::Ref<rt::Object> construct(const Class& cls, const Args& args = {});

}  // namespace shell::qrm::myTools::pools
