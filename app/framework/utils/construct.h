#pragma once
#include "framework/utils/ClassRef.h"

namespace framework::utils {

// A new instance of type with the list as constructor arguments; null for
// more than 10 arguments or when the class takes no such arguments.
rt::Ref<rt::Object> construct(const ClassRef& type, const rt::ValueList& parameters = {});

}  // namespace framework::utils
