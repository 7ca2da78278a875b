#include "framework/display/ui/Clock.h"

#include <algorithm>
#include <cmath>

#include "framework/vo/AppVO.h"

namespace framework::display::ui {

void Clock::build() {
  UIGameBase::build();
  stopAtFrame(1);
}

void Clock::setCurTime(double v) {
  curTime_ = std::clamp(v, 0.0, static_cast<double>(totalTime));
  int total = totalFrames();
  // With no total time there is no share to show: frame 1.
  int f = totalTime == 0 ? 1 : static_cast<int>(std::floor(curTime_ / totalTime * total));
  stopAtFrame(std::clamp(f, 1, std::max(total, 1)));
}

void Clock::addTime(int n) { setCurTime(std::trunc(curTime_ - n)); }

void Clock::update() {
  ++count_;
  if (count_ % static_cast<unsigned>(vo::AppVO::FPS) == 0) {
    count_ = 0;
    setCurTime(curTime_ + 1);
    // Checked as each second completes, so a clock used up by addTime
    // announces when its running second ends.
    if (isOver()) {
      stopTimer();
      dispatch(event::GameEvent::TIME_OVER);
    }
  }
}

void Clock::destory() {
  if (destored) return;
  stopTimer();
  UIGameBase::destory();
}

}  // namespace framework::display::ui
