/*
 * Counts up towards totalTime while started and announces TIME_OVER when a completed second finds
 * it used up.
 */
#pragma once
// A count-up clock: the skin's frames show the share of time used.
#include "framework/display/ui/UIGameBase.h"

namespace framework::display::ui {

class Clock : public UIGameBase {
 public:
  explicit Clock(Skin skin = Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;

  // Setting this does not redraw; the frame follows at the next setCurTime().
  unsigned totalTime = 0;

  double curTime() const { return curTime_; }
  void setCurTime(double v);
  void startTimer() { setUseUpdate(true); }
  void stopTimer() { setUseUpdate(false); }
  void resetTimer() { setCurTime(0); }
  // Gives time back by lowering the time used: at 30, addTime(10) leaves 20.
  void addTime(int n);
  bool isOver() const { return curTime_ >= totalTime; }
  void destory() override;
  unsigned ticks() const { return count_; }

 protected:
  void update() override;

 private:
  double curTime_ = 0;
  unsigned count_ = 0;
};

}  // namespace framework::display::ui
