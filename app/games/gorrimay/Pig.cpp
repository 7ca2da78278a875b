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
  if (!w1 || !w2 || timer_) return;
  if (wordVO) wordkit::SoundPlayer::I()->play(wordVO->soundUrl);
  rt::Weak<Pig> weak(this);
  timer_ = rt::make<framework::utils::Heartbeat>(TAKE_OFF, [weak] {
    if (rt::Ref<Pig> p = weak.lock(); p && !p->isDestored()) p->takeOff();
  });
  timer_->setPause(pause_);
}

void Pig::takeOff() {
  endTimer();
  framework::manager::GameManager::I()->startSound("grm.s_right");
  setStatus(3);
}

void Pig::endTimer() {
  if (!timer_) return;
  rt::Ref<framework::utils::Heartbeat> t = std::move(timer_);
  t->destory();
}

void Pig::setStatus(int v) {
  status_ = v;
  stopAtFrame(v);
  refresh();
  rt::MovieClip* st = st_mc();
  if (v == 1) {
    setUseUpdate(false);
  } else {
    if (st) st->gotoAndPlay(1);
    setUseUpdate(true);
  }
  // A frame's new animation starts playing; a paused pig holds it.
  if (st && pause_) st->stop();
}

// The children of the frame just shown: the character and the attached wings.
void Pig::refresh() {
  if (auto* t = dynamic_cast<rt::TextField*>(getChildByName("_txt"))) t->setText(wordVO ? wordVO->chinese : "");
  const rt::Ref<Wing>* wings[] = {&w1, &w2};
  for (int k = 0; k < 2; ++k) {
    rt::MovieClip* slot = getClipByName(k == 0 ? "wing1" : "wing2");
    if (!slot) continue;
    const rt::Ref<Wing>& w = *wings[k];
    slot->setVisible(static_cast<bool>(w));
    if (auto* t = dynamic_cast<rt::TextField*>(slot->getChildByName("_txt"))) t->setText(w ? w->word : "");
  }
}

void Pig::setPause(bool v) {
  pause_ = v;
  if (timer_) timer_->setPause(v);
  if (rt::MovieClip* st = st_mc()) v ? st->stop() : st->play();
}

void Pig::update() {
  if (GameSingleton::I()->pause) return;
  if (status_ == 2) {
    rt::MovieClip* st = st_mc();
    if (!st || st->currentFrame() >= st->totalFrames() - 2) setStatus(1);
  } else if (status_ == 3) {
    setY(y() - CLIMB);
    if (y() < TOP) {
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
  if (rt::MovieClip* st = st_mc()) st->stop();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPool::disposeObject(self);
}

void Pig::destory() {
  if (destored) return;
  endTimer();
  if (rt::MovieClip* st = st_mc()) st->stop();
  UIGameBase::destory();
}

}  // namespace games::gorrimay
