#pragma once
// The lottery wheel of fourteen events. A person starts the needle with a tap
// and brakes it with a second; for the computer the box does both. The drawn
// event type (11 to 24) goes to the callback given as the box's data, after
// the box has closed.
#include "framework/display/box/BoxBase.h"
#include "rt/events/MouseEvent.h"
#include "rt/tween/Tween.h"

namespace games::hoddrim::box {

class BoxLottery : public framework::display::box::BoxBase {
 public:
  static constexpr double SPEED = 48;
  static constexpr double MIN_SPEED = 6;
  static constexpr double SECTOR = 360.0 / 14;
  static constexpr int PC_START_DELAY = 1000;
  static constexpr int PC_BRAKE_DELAY = 2000;
  static constexpr int RESULT_DELAY = 2000;

  BoxLottery() : BoxBase("hdm.box_lottery") {}
  void build() override;
  void setData(const rt::Value& v) override;
  void show(bool useTween = true, std::function<void()> callBack = nullptr) override;
  void destory() override;

  rt::MovieClip* play_mc = nullptr;
  rt::DisplayObject* needle = nullptr;
  rt::MovieClip* star = nullptr;

  int status() const { return status_; }
  bool isPC() const { return isPC_; }
  double speed() const { return speed_; }
  double brake() const { return brake_; }
  void setBrake(double b) { brake_ = b; }

  // The angle the needle settles on from angle a: the nearest sector at or ahead of it.
  static double targetOf(double a);
  // The event type of a settled angle.
  static int typeOf(double angle);

 protected:
  void update() override;

 private:
  void onTap(rt::MouseEvent&);
  void spin();
  void slow();
  void settle();
  void stopped();

  int status_ = 0;
  bool isPC_ = false;
  double speed_ = SPEED;
  double brake_ = -1;
  double starRadius_ = 0;
  rt::Value callback_;
  rt::Weak<rt::tween::Tween> settle_;
};

}  // namespace games::hoddrim::box
