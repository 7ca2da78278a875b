#pragma once
// The cow of the play scene: calm, or crying after a bite until its
// animation has played.
#include "framework/display/ui/UIGameBase.h"

namespace games::mizzard {

class Cow : public framework::display::ui::UIGameBase {
 public:
  enum Status { CALM = 1, CRYING = 2 };
  explicit Cow(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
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

}  // namespace games::mizzard
