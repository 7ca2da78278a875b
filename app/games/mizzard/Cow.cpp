/*
 * Plays the crying animation through once and then returns to calm by itself.
 */
#include "games/mizzard/Cow.h"

namespace games::mizzard {

void Cow::build() {
  UIGameBase::build();
  setMouseEnabled(false);
  setMouseChildren(false);
  setStatus(CALM);
}

void Cow::setStatus(int v) {
  status_ = v;
  if (v == CRYING) {
    playFromFrame(1);
    // Crying that starts during a pause waits at frame 1 until setPause(false) plays it.
    if (pause_) stop();
    setUseUpdate(true);
  } else {
    stopAtFrame(1);
    setUseUpdate(false);
  }
}

void Cow::setPause(bool v) {
  pause_ = v;
  if (status_ == CRYING) v ? stop() : play();
}

void Cow::update() {
  if (pause_ || status_ != CRYING) return;
  // With 30 frames, calm returns at frame 28.
  if (currentFrame() >= totalFrames() - 2) setStatus(CALM);
}

}  // namespace games::mizzard
