#pragma once
// Starts pooled effects in the effect layer.
#include "framework/event/GameEvent.h"
#include "rt/display/Sprite.h"

namespace framework::manager {

class EffectManager : public rt::Object {
 public:
  static rt::Ref<EffectManager> I();
  static void destory();

  rt::Ref<rt::Sprite> container;

  EffectManager();

 private:
  void onShowEffect(event::GameEvent& e);
  void teardown();
};

}  // namespace framework::manager
