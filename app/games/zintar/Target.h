#pragma once
// The target behind a bubble: at rest on frame 1 (status 1), or playing its
// hit animation from frame 1 and coming back to rest by itself (status 2).
#include "framework/display/ui/UIGameBase.h"

namespace games::zintar {

class Target : public framework::display::ui::UIGameBase {
 public:
  explicit Target(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);

 protected:
  void update() override;

 private:
  int status_ = 0;
  bool pause_ = false;
};

}  // namespace games::zintar
