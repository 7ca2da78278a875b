/*
 * Plays the hit animation when setStatus(2) is called and lets update() return it to rest; a pause
 * halts both the clip and that check.
 */
#include "games/zintar/Target.h"

namespace games::zintar {

void Target::build() {
  UIGameBase::build();
  setStatus(1);
}

void Target::setStatus(int v) {
  status_ = v;
  if (v == 2) {
    playFromFrame(1);
    setUseUpdate(true);
  } else {
    stopAtFrame(1);
    setUseUpdate(false);
  }
}

void Target::setPause(bool v) {
  pause_ = v;
  if (status_ == 2) v ? stop() : play();
}

void Target::update() {
  if (pause_ || status_ != 2) return;
  // With 20 frames, rest comes at frame 19.
  if (currentFrame() > totalFrames() - 2) setStatus(1);
}

}  // namespace games::zintar
