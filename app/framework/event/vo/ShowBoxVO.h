/*
 * Carries what BoxManager needs to build and show one box: the class to instantiate, its place,
 * its data and a callback.
 */
#pragma once
#include <functional>
#include <optional>

#include "framework/utils/ClassRef.h"
#include "rt/core/Geom.h"
#include "rt/core/Value.h"

namespace framework::event::vo {

// Data of "弹出框".
class ShowBoxVO : public rt::Object {
 public:
  explicit ShowBoxVO(utils::ClassRef boxName, std::optional<rt::Point> position = std::nullopt, bool useTween = true,
                     rt::Value data = rt::Value(), std::function<void()> callBack = nullptr)
      : boxName(std::move(boxName)), position(position), useTween(useTween), data(std::move(data)),
        callBack(std::move(callBack)) {}
  utils::ClassRef boxName;
  // Empty means the stage centre; a set point, even (0, 0), is used as given.
  std::optional<rt::Point> position;
  bool useTween;
  rt::Value data;
  std::function<void()> callBack;
};

}  // namespace framework::event::vo
