#pragma once
// A box request: the box class, its data, where its centre goes (none: the
// centre of the design area) and whether a half-dark shade lies behind it.
#include <optional>

#include "rt/core/Geom.h"
#include "rt/core/Value.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::com::event::vo {

class ShowBoxEventVO : public rt::Object {
 public:
  explicit ShowBoxEventVO(const qrm::myTools::pools::Class* boxClass = nullptr, rt::Value data = {},
                          std::optional<rt::Point> point = std::nullopt, bool black = true)
      : boxClass(boxClass), data(std::move(data)), point(point), black(black) {}
  const qrm::myTools::pools::Class* boxClass;
  rt::Value data;
  std::optional<rt::Point> point;
  bool black;
};

}  // namespace shell::com::event::vo
