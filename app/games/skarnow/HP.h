#pragma once
// The damage gauge: a clock that is never started, whose time is the damage
// taken; it shakes when hurt.
#include "framework/display/ui/Clock.h"
#include "framework/utils/Quake.h"

namespace games::skarnow {

class HP : public framework::display::ui::Clock {
 public:
  explicit HP(framework::display::ui::Skin skin) : Clock(std::move(skin)) {}
  void build() override;

  rt::Ref<framework::utils::Quake> quake;

  void startQuake();
  void stopQuake();
  void destory() override;
};

}  // namespace games::skarnow
