/*
 * Carries the tween choice and an optional callback, which BoxManager runs before it destroys the
 * hidden box.
 */
#pragma once
#include <functional>

#include "rt/core/Object.h"

namespace framework::event::vo {

// Data of "隐藏框".
class HideBoxVO : public rt::Object {
 public:
  explicit HideBoxVO(bool useTween = true, std::function<void()> callBack = nullptr)
      : useTween(useTween), callBack(std::move(callBack)) {}
  bool useTween;
  std::function<void()> callBack;
};

}  // namespace framework::event::vo
