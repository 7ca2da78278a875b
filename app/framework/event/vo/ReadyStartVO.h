/*
 * Carries one optional callback, which BoxManager runs once the count-in overlay reports its end.
 */
#pragma once
#include <functional>

#include "rt/core/Object.h"

namespace framework::event::vo {

// Data of "开始准备".
class ReadyStartVO : public rt::Object {
 public:
  explicit ReadyStartVO(std::function<void()> callback = nullptr) : callback(std::move(callback)) {}
  std::function<void()> callback;
};

}  // namespace framework::event::vo
