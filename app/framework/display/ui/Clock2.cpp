/*
 * Counts down one second for every AppVO::FPS updates and draws the rest through UIScore digits.
 * Each change of time goes through setCurTime(), which clamps it and redraws; update() sends
 * TIME_OVER once zero is reached.
 */
#include "framework/display/ui/Clock2.h"

#include <algorithm>
#include <cmath>

#include "framework/vo/AppVO.h"

namespace framework::display::ui {

void Clock2::build() {
  UIGameBase::build();
  auto place = [this](const char* child) {
    auto* c = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName(child));
    auto s = rt::make<UIScore>(c, numType_);
    s->spacing = spacing_;
    return s;
  };
  secUIScore = place("sec");
  if (!onlySecond_) minUIScore = place("min");
  // Must come last, because it draws at once into the scores made above.
  setTotalTime(100);
}

void Clock2::setTotalTime(unsigned v) {
  totalTime_ = v;
  setCurTime(v);
}

void Clock2::setCurTime(double v) {
  curTime_ = std::clamp(v, 0.0, static_cast<double>(totalTime_));
  if (onlySecond_) {
    secUIScore->setScore(static_cast<int>(std::floor(curTime_)));
  } else {
    minUIScore->setScore(static_cast<int>(std::floor(curTime_ / 60)));
    // 125 seconds show as 2 and 05.
    secUIScore->setScore(static_cast<int>(std::floor(std::fmod(curTime_, 60))), 2);
  }
}

void Clock2::update() {
  ++count_;
  if (count_ % static_cast<unsigned>(vo::AppVO::FPS) == 0) {
    count_ = 0;
    // The clamp in setCurTime() keeps a fractional remainder such as 0.5 from going below zero.
    setCurTime(curTime_ - 1);
    if (curTime_ <= 0) {
      stopTimer();
      dispatch(event::GameEvent::TIME_OVER);
    }
  }
}

void Clock2::destory() {
  if (destored) return;
  stopTimer();
  if (secUIScore) secUIScore->destory();
  if (minUIScore) minUIScore->destory();
  UIGameBase::destory();
}

}  // namespace framework::display::ui
