#pragma once
// A label that pops up at a point and rises while fading, then goes back to its pool.
#include <functional>

#include "framework/display/ui/UIGameBase.h"
#include "rt/tween/Tween.h"

namespace framework::display::effect {

class FlyBase : public ui::UIGameBase {
 public:
  explicit FlyBase(ui::Skin skin = ui::Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;

  virtual void run(rt::Point position, double upY = 100, std::function<void()> callBack = nullptr);
  // Ends the flight now as its end would: back to the pool, then the callback.
  void finish();
  // Ends every label flying in container, for a game whose labels would
  // outstay what they are about.
  static void finishAll(rt::DisplayObjectContainer* container);
  void dispose() override;
  void destory() override;

 private:
  void stopMotion();
  std::function<void()> callBack_;
  rt::Weak<rt::tween::Sequence> seq_;
};

}  // namespace framework::display::effect
