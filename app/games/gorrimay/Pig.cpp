/*
 * Moves a pig through its states. init and addWing put it at rest, setStatus switches the skin's
 * frame and its animation, and update, switched on outside state 1, ends the wrong animation or
 * lifts the flying pig. The second wing starts the timer that leads to takeOff. Once above the
 * top, the pig disposes of itself and then announces FLY_OUT.
 */
#include "games/gorrimay/Pig.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPool.h"
#include "games/gorrimay/GameSingleton.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::gorrimay {

void Pig::init(rt::Ref<wordkit::character::WordVO> w) {
  wordVO = std::move(w);
  w1.reset();
  w2.reset();
  endTimer();
  pause_ = false;
  content->setMouseChildren(false);
  content->setMouseEnabled(false);
  setStatus(1);
}

void Pig::addWing(const rt::Ref<Wing>& wing) {
  if (!wing) return;
  (wing->id == 2 ? w2 : w1) = wing;
  setStatus(1);
  // While a take-off is counting down, no second timer or recording starts.
  if (!w1 || !w2 || timer_) return;
  if (wordVO) wordkit::SoundPlayer::I()->play(wordVO->soundUrl);
  timer_ = rt::make<framework::utils::Heartbeat>(TAKE_OFF, guard(this, [this] { takeOff(); }));
  timer_->setPause(pause_);
}

void Pig::takeOff() {
  endTimer();
  framework::manager::GameManager::I()->startSound("grm.s_right");
  setStatus(3);
}

void Pig::endTimer() {
  if (!timer_) return;
  // timer_ is emptied first, so takingOff() is already false while the timer is torn down.
  rt::Ref<framework::utils::Heartbeat> t = std::move(timer_);
  t->destory();
}

void Pig::setStatus(int v) {
  status_ = v;
  // The frame must change before refresh and st_mc, which look up children of the frame now shown.
  stopAtFrame(v);
  refresh();
  rt::MovieClip* st = st_mc();
  if (v == 1) {
    setUseUpdate(false);
  } else {
    st->gotoAndPlay(1);
    setUseUpdate(true);
  }
  // A frame's new animation starts playing; a paused pig holds it.
  if (pause_) st->stop();
}

// The children of the frame just shown: the character and the attached wings.
void Pig::refresh() {
  child<rt::TextField>("_txt")->setText(wordVO ? wordVO->chinese : "");
  const rt::Ref<Wing>* wings[] = {&w1, &w2};
  for (int k = 0; k < 2; ++k) {
    rt::MovieClip* slot = child<rt::MovieClip>(k == 0 ? "wing1" : "wing2");
    const rt::Ref<Wing>& w = *wings[k];
    slot->setVisible(static_cast<bool>(w));
    framework::utils::ChildLookup::child<rt::TextField>(slot, "_txt")->setText(w ? w->word : "");
  }
}

void Pig::setPause(bool v) {
  pause_ = v;
  if (timer_) timer_->setPause(v);
  rt::MovieClip* st = st_mc();
  v ? st->stop() : st->play();
}

void Pig::update() {
  if (GameSingleton::I()->pause) return;
  if (status_ == 2) {
    rt::MovieClip* st = st_mc();
    // A 20-frame animation returns the pig to rest from frame 18.
    if (st->currentFrame() >= st->totalFrames() - 2) setStatus(1);
  } else if (status_ == 3) {
    setY(y() - CLIMB);
    // From y 220 the 32nd step gives -100, which is not yet enough; the 33rd gives -110 and ends
    // the flight.
    if (y() < TOP) {
      // Listeners get a pig that is already off the display and back in its pool; self keeps it
      // valid through both calls.
      rt::Ref<Pig> self(this);
      dispose();
      dispatch(GameSingleton::FLY_OUT, rt::Value(self));
    }
  }
}

void Pig::dispose() {
  rt::Ref<Pig> self(this);
  endTimer();
  setUseUpdate(false);
  st_mc()->stop();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPool::disposeObject(self);
}

void Pig::destory() {
  if (destored) return;
  endTimer();
  st_mc()->stop();
  UIGameBase::destory();
}

}  // namespace games::gorrimay
