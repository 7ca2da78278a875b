/*
 * Holds a countdown's total, remaining time and digit displays; subclasses can hook in through
 * update().
 */
#pragma once
// A countdown clock: minutes and two-digit seconds, or the seconds alone.
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "framework/display/ui/UIScore.h"

namespace framework::display::ui {

class Clock2 : public UIGameBase {
 public:
  explicit Clock2(Skin skin = Skin(), std::string numType = "b_num", int spacing = 25, bool onlySecond = false)
      : UIGameBase(std::move(skin)), numType_(std::move(numType)), spacing_(spacing), onlySecond_(onlySecond) {}
  void build() override;

  rt::Ref<UIScore> secUIScore;
  // Null when the clock shows seconds alone.
  rt::Ref<UIScore> minUIScore;

  void startTimer() { setUseUpdate(true); }
  void stopTimer() { setUseUpdate(false); }
  void resetTimer() { setCurTime(totalTime_); }
  unsigned totalTime() const { return totalTime_; }
  // Also refills the clock, so calling it in mid-run starts the count again from v.
  void setTotalTime(unsigned v);
  double curTime() const { return curTime_; }
  void setCurTime(double v);
  void destory() override;

 protected:
  void update() override;

 private:
  std::string numType_;
  int spacing_;
  bool onlySecond_;
  unsigned totalTime_ = 0;
  double curTime_ = 0;
  // Updates since the last full second. stopTimer() and resetTimer() leave it, so a part-second
  // already run still counts after a restart.
  unsigned count_ = 0;
};

}  // namespace framework::display::ui
