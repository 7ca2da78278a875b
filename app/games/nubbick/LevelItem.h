#pragma once
// One level of the level choice: its number, or a lock.
#include "framework/display/ui/UIGameBase.h"
#include "framework/display/ui/UIScore.h"

namespace games::nubbick {

class LevelItem : public framework::display::ui::UIGameBase {
 public:
  explicit LevelItem(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  int id = 0;
  rt::Ref<rt::DisplayObject> lock_mc;
  // Made the first time the item is shown open.
  rt::Ref<framework::display::ui::UIScore> uiLevel;

  bool lock() const { return lock_; }
  void setLock(bool v);

 private:
  bool lock_ = false;
};

}  // namespace games::nubbick
