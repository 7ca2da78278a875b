#pragma once
// Shows effects at once and in any number; it keeps no list of them.
#include <memory>

#include "rt/display/DisplayObjectContainer.h"
#include "shell/com/event/MyEvent.h"

namespace shell::com::manager {

class EffectManager {
 public:
  static EffectManager& I();
  static bool exists();
  static void destory();
  ~EffectManager();

  rt::Weak<rt::DisplayObjectContainer> container;   // the shell effect layer
  rt::Weak<rt::DisplayObjectContainer> blackLayer;  // the effect shade layer

 private:
  EffectManager();
  void onShowEffect(event::MyEvent& e);
};

}  // namespace shell::com::manager
