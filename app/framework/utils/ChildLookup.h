#pragma once
// Named parts of a skin, by type. A part that is missing, or is not of the
// type asked for, is a fault of the asset library: it is reported (stderr and
// the app's trace) with the asset, the part's name and the expected type, and
// play goes on with an empty stand-in, as it does for a missing linked class.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/MovieClip.h"

namespace framework::utils {

class ChildLookup {
 public:
  // The child of parent named name, as a T; never null. Missing or of another
  // type: reported once, and an empty T of that name is added to parent and
  // returned (found again by the next lookup).
  template <class T>
  static T* child(rt::DisplayObjectContainer* parent, const std::string& name) {
    static_assert(std::is_base_of_v<rt::DisplayObject, T>);
    rt::DisplayObject* named = nullptr;
    if (T* c = find<T>(parent, name, named)) return c;
    report(parent, name, typeid(T), named);
    rt::Ref<T> standIn = makeStandIn<T>();
    standIn->setName(name);
    T* raw = standIn.get();
    if (parent) parent->addChild(standIn);
    else keepStandIn(rt::Ref<rt::DisplayObject>(standIn));
    return raw;
  }

  // For a part that some skins (or some frames) leave out or hold as another
  // kind of object: the child of that name if it is a T, else null; nothing is reported.
  template <class T>
  static T* optionalChild(rt::DisplayObjectContainer* parent, const std::string& name) {
    static_assert(std::is_base_of_v<rt::DisplayObject, T>);
    rt::DisplayObject* named = nullptr;
    return find<T>(parent, name, named);
  }

  // The report line for a part (found: the child of that name of another type, or null).
  static std::string describe(const rt::DisplayObjectContainer* parent, const std::string& name,
                              const std::type_info& expected, const rt::DisplayObject* found);

 private:
  // The first child named name that is a T; named: the first child of that name.
  template <class T>
  static T* find(rt::DisplayObjectContainer* parent, const std::string& name, rt::DisplayObject*& named) {
    if (!parent) return nullptr;
    for (int i = 0, n = parent->numChildren(); i < n; ++i) {
      rt::DisplayObject* c = parent->getChildAt(i);
      if (!c || c->name() != name) continue;
      if (!named) named = c;
      if (T* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
  }
  template <class T>
  static rt::Ref<T> makeStandIn() {
    // A clip stands in for any container or display object: it holds children and frames.
    if constexpr (std::is_base_of_v<T, rt::MovieClip>) return rt::make<rt::MovieClip>();
    else return rt::make<T>();
  }
  static void report(const rt::DisplayObjectContainer* parent, const std::string& name, const std::type_info& expected,
                     const rt::DisplayObject* found);
  static void keepStandIn(rt::Ref<rt::DisplayObject> o);
};

}  // namespace framework::utils
