#pragma once
// The figure beside the cannon: 1 idle, 2 cheering after a right answer,
// 3 sad after a wrong one; a reaction's st_mc plays once, then back to idle.
#include "framework/display/ui/UIGameBase.h"

namespace games::zintar {

class Dudu : public framework::display::ui::UIGameBase {
 public:
  explicit Dudu(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<rt::MovieClip> st_mc;

  int status() const { return status_; }
  void setStatus(int v);
  void setPause(bool v);
  void destory() override;

 protected:
  void update() override;

 private:
  int status_ = 0;
};

}  // namespace games::zintar
