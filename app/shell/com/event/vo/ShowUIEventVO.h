#pragma once
// A screen request: the screen class and the data handed to the new screen.
#include "rt/core/Value.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::com::event::vo {

class ShowUIEventVO : public rt::Object {
 public:
  explicit ShowUIEventVO(const qrm::myTools::pools::Class* uiClass = nullptr, rt::Value data = {})
      : uiClass(uiClass), data(std::move(data)) {}
  const qrm::myTools::pools::Class* uiClass;
  rt::Value data;
};

}  // namespace shell::com::event::vo
