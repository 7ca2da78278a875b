/*
 * Carries one effect request to EffectManager, which takes the effect from the object pool by
 * class and starts it.
 */
#pragma once
#include <functional>
#include <optional>

#include "framework/utils/ClassRef.h"
#include "rt/core/Geom.h"
#include "rt/core/Value.h"

namespace framework::event::vo {

// Data of "显示效果".
class ShowEffectVO : public rt::Object {
 public:
  explicit ShowEffectVO(utils::ClassRef effectName, std::optional<rt::Point> position = std::nullopt,
                        rt::Value data = rt::Value(), int type = 1, std::function<void()> callBack = nullptr)
      : effectName(std::move(effectName)), position(position), data(std::move(data)), type(type),
        callBack(std::move(callBack)) {}
  utils::ClassRef effectName;
  std::optional<rt::Point> position;
  rt::Value data;
  // Handed unchanged to startEffect() together with callBack; EffectManager itself makes no choice
  // by it.
  int type;
  std::function<void()> callBack;
};

}  // namespace framework::event::vo
