/*
 * Gives classes a comparable identity, taken either from a live object or from a linked asset
 * name. A plain MovieClip with a symbol name is keyed as "asset:" plus that name, while other
 * objects are keyed by their demangled dynamic type.
 */
#include "framework/utils/ClassRef.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "rt/assets/Library.h"
#include "rt/display/MovieClip.h"

namespace framework::utils {

std::string qualifiedName(const std::type_info& t) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(t.name());
}

ClassRef ClassRef::asset(const std::string& linkedName) {
  ClassRef c;
  c.name = linkedName;
  c.key = "asset:" + linkedName;
  c.isAsset = true;
  c.make = [linkedName](const rt::ValueList&) -> rt::Ref<rt::Object> {
    return rt::Ref<rt::Object>(rt::assets::Library::create(linkedName).get());
  };
  return c;
}

ClassRef classOfObject(const rt::Object& o) {
  if (auto* d = dynamic_cast<const rt::DisplayObject*>(&o)) {
    // A plain clip of the asset library belongs to its linked class.
    if (!d->symbolName().empty() && typeid(o) == typeid(rt::MovieClip)) return ClassRef::asset(d->symbolName());
  }
  // No maker is set here, so this result serves as a key but newInstance() on it returns null.
  ClassRef c;
  c.name = qualifiedName(typeid(o));
  c.key = c.name;
  return c;
}

}  // namespace framework::utils
