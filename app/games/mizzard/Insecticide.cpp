/*
 * Runs one spray per init(), then returns itself to the pool and only afterwards tells its owner.
 */
#include "games/mizzard/Insecticide.h"

namespace games::mizzard {

void Insecticide::build() {
  UIGameBase::build();
  content->stop();
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Insecticide::init(std::function<void()> callback) {
  callback_ = std::move(callback);
  playFromFrame(1);
  if (pause_) stop();
  setUseUpdate(true);
}

void Insecticide::setPause(bool v) {
  pause_ = v;
  // Between sprays only the flag is stored; init() reads it when the next one starts.
  if (!useUpdate()) return;
  v ? stop() : play();
}

void Insecticide::update() {
  if (pause_ || currentFrame() < totalFrames() - 2) return;
  // Keeps the object alive through dispose(), which may drop other references.
  rt::Ref<Insecticide> self(this);
  // Taken out first, since dispose() clears callback_.
  std::function<void()> cb = std::move(callback_);
  callback_ = nullptr;
  dispose();
  if (cb) cb();  // back in the pool already: nothing of it is touched after
}

void Insecticide::dispose() {
  callback_ = nullptr;
  setUseUpdate(false);
  stop();
  UIGameBase::dispose();
}

}  // namespace games::mizzard
