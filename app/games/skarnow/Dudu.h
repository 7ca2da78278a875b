#pragma once
// The warrior: a press on the tap area aims, holding charges the power
// meter, a release anywhere throws ("Skarnow_发射").
#include "framework/display/ui/UIGameBase.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"

namespace games::skarnow {

class Dudu : public framework::display::ui::UIGameBase {
 public:
  static constexpr double MIN_ANGLE = -85;
  static constexpr double MAX_ANGLE = 5;

  // scene: the tap area on which presses start a charge.
  Dudu(framework::display::ui::Skin skin, rt::DisplayObject* scene);
  void build() override;

  rt::Ref<rt::MovieClip> st_mc;
  rt::Ref<rt::MovieClip> power_mc;

  // 1 idle, 2 charging, 3 fully charged, 4 throwing.
  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  bool pressing() const { return pressing_; }
  void destory() override;

  // Degrees from the warrior to a point of its parent's space, y downwards.
  double angleTo(rt::Point p) const;
  // The power a release would throw with now: meter frame / frames * 100.
  double power() const;

 protected:
  void update() override;

 private:
  void onPress(rt::MouseEvent& e);
  void onRelease(rt::MouseEvent& e);
  void listenRelease(bool on);
  rt::Point pointer() const;
  void aim();

  rt::Weak<rt::DisplayObject> hot_;
  rt::Weak<rt::Stage> stage_;
  int status_ = 0;
  bool pause_ = false;
  bool pressing_ = false;
};

}  // namespace games::skarnow
