/*
 * Carries the scene class that SceneManager instantiates, and data that reaches the scene only
 * when it is set.
 */
#pragma once
#include "framework/utils/ClassRef.h"
#include "rt/core/Value.h"

namespace framework::event::vo {

// Data of "切换场景".
class ShowSceneVO : public rt::Object {
 public:
  explicit ShowSceneVO(utils::ClassRef uiClass, rt::Value data = rt::Value())
      : uiClass(std::move(uiClass)), data(std::move(data)) {}
  utils::ClassRef uiClass;
  rt::Value data;
};

}  // namespace framework::event::vo
