#include "framework/utils/construct.h"

namespace framework::utils {

rt::Ref<rt::Object> construct(const ClassRef& type, const rt::ValueList& parameters) {
  if (parameters.size() > 10) return nullptr;
  return type.newInstance(parameters);
}

}  // namespace framework::utils
