#pragma once
#include <optional>

#include "rt/core/Geom.h"
#include "rt/core/Value.h"

namespace framework::event::vo {

// Data of "显示加载进度": in practice [loaded, total].
class ShowLoadingVO : public rt::Object {
 public:
  explicit ShowLoadingVO(rt::Value data = rt::Value(), std::optional<rt::Point> position = std::nullopt)
      : data(std::move(data)), position(position) {}
  rt::Value data;
  std::optional<rt::Point> position;
};

}  // namespace framework::event::vo
