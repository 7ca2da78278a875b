#pragma once
// A class as a value: how a request names the scene, box or effect to make,
// how pools tell their stacks apart, and how construct() makes instances.
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace framework::utils {

// Demangled C++ name of a type ("framework::display::effect::EffectRight").
std::string qualifiedName(const std::type_info& t);

namespace detail {
template <class T, class = void>
struct HasBuild : std::false_type {};
template <class T>
struct HasBuild<T, std::void_t<decltype(std::declval<T&>().build())>> : std::true_type {};
}  // namespace detail

// Makes an object and runs its build step: a constructor cannot reach
// overrides, so the constructor's body that calls virtual operations lives in
// build(), and every override calls its base's build() first.
template <class T, class... A>
rt::Ref<T> create(A&&... a) {
  rt::Ref<T> p = rt::make<T>(std::forward<A>(a)...);
  if constexpr (detail::HasBuild<T>::value) p->build();
  return p;
}

struct ClassRef {
  using Maker = std::function<rt::Ref<rt::Object>(const rt::ValueList&)>;
  std::string key;   // qualified name, or "asset:" + linked class name
  std::string name;  // qualified name, or the linked class name
  Maker make;
  bool isAsset = false;

  explicit operator bool() const { return static_cast<bool>(make); }
  bool operator==(const ClassRef& o) const { return key == o.key; }
  rt::Ref<rt::Object> newInstance(const rt::ValueList& args = {}) const {
    return make ? make(args) : rt::Ref<rt::Object>();
  }

  // A linked class of the asset library, made by its name.
  static ClassRef asset(const std::string& linkedName);
};

namespace detail {
template <class T>
ClassRef makeClassOf() {
  ClassRef c;
  c.name = qualifiedName(typeid(T));
  c.key = c.name;
  c.make = [](const rt::ValueList& args) -> rt::Ref<rt::Object> {
    if constexpr (std::is_constructible_v<T, const rt::ValueList&>) {
      return create<T>(args);
    } else if constexpr (std::is_default_constructible_v<T>) {
      if (!args.empty()) return nullptr;
      return create<T>();
    } else {
      return nullptr;
    }
  };
  return c;
}
}  // namespace detail

// The class of T, made once. T is made without arguments, or with the
// argument list when it has a constructor taking one.
template <class T>
const ClassRef& classOf() {
  static const ClassRef c = detail::makeClassOf<T>();
  return c;
}

// The class of T made with the given constructor arguments (copied); pools
// still key it by T alone.
template <class T, class... A>
ClassRef classWith(A... args) {
  ClassRef c;
  c.name = qualifiedName(typeid(T));
  c.key = c.name;
  c.make = [args...](const rt::ValueList&) -> rt::Ref<rt::Object> { return create<T>(args...); };
  return c;
}

// The class of an existing object (its most derived class).
ClassRef classOfObject(const rt::Object& o);

}  // namespace framework::utils
