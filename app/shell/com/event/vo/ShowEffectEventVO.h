#pragma once
// An effect request: the effect class, where it goes (none: the pointer in
// the target layer), a clear input-blocking shade, the target layer (none:
// the shell effect layer), its kind 1 to 3 and its data (a tip's text).
#include <optional>

#include "rt/core/Geom.h"
#include "rt/core/Value.h"
#include "rt/display/DisplayObjectContainer.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::com::event::vo {

class ShowEffectEventVO : public rt::Object {
 public:
  explicit ShowEffectEventVO(const qrm::myTools::pools::Class* effectClass = nullptr,
                             std::optional<rt::Point> point = std::nullopt, bool black = false,
                             rt::DisplayObjectContainer* container = nullptr, int effectType = 1, rt::Value data = {})
      : effectClass(effectClass), point(point), black(black), container(container), effectType(effectType),
        data(std::move(data)) {}
  const qrm::myTools::pools::Class* effectClass;
  std::optional<rt::Point> point;
  bool black;
  rt::Weak<rt::DisplayObjectContainer> container;
  int effectType;
  rt::Value data;
};

}  // namespace shell::com::event::vo
