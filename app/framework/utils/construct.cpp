/*
 * Creates an instance through a class reference, refusing argument lists above the pool kit's
 * limit beforehand.
 */
#include "framework/utils/construct.h"

#include "poolkit/FreeLists.h"

namespace framework::utils {

rt::Ref<rt::Object> construct(const ClassRef& type, const rt::ValueList& parameters) {
  if (parameters.size() > poolkit::MAX_ARGUMENTS) return nullptr;
  return type.newInstance(parameters);
}

}  // namespace framework::utils
