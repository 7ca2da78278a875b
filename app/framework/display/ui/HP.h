#pragma once
// A row of marks hp1, hp2, ...: frame 1 full, frame 2 empty.
#include <vector>

#include "framework/display/ui/UIGameBase.h"

namespace framework::display::ui {

class HP : public UIGameBase {
 public:
  explicit HP(Skin skin = Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;

  int value() const { return value_; }
  void setValue(int v);
  int maxHp() const { return static_cast<int>(marks_.size()); }
  // The last full mark, or null when the value is 0.
  rt::MovieClip* curMC() const;

 private:
  std::vector<rt::MovieClip*> marks_;
  int value_ = -1;
};

}  // namespace framework::display::ui
