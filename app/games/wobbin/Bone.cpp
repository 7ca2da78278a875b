/*
 * Moves each bone through its states: update advances the position and detects the limits, and
 * setStatus does the work of entering a state. The static list is shared by all bones in play, and
 * reselect scans it to choose the one to answer. A bone leaves the list in dispose, reached at the
 * end of its fade.
 */
#include "games/wobbin/Bone.h"

#include <cmath>

#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"

namespace games::wobbin {

using framework::display::ui::Skin;

void Bone::build() {
  UIGameBase::build();
  num_txt = framework::utils::create<framework::display::text::OneLineTxtItemCenter>(
      Skin(child<rt::DisplayObject>("num_txt")));
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
}

void Bone::init(const QueVO& q, const framework::data::Bounds& b) {
  queVO = q;
  bounds_ = b;
  setSelected(false);
  // The sway is measured from this x, cut toward zero: 120.7 becomes 120.
  spawnX_ = static_cast<int>(x());
  num_txt->setText(queVO.question);
  // An earlier use of this pooled bone may have ended faded to alpha 0.
  setAlpha(1);
  // Entered before setStatus(1), whose reselect looks for candidates in the list.
  list.push_back(rt::Ref<Bone>(this));
  setStatus(1);
}

Bone* Bone::lowestAnswerable() {
  Bone* best = nullptr;
  // A bone at y -1000 or higher up is not picked.
  double bestY = -1000;
  for (auto& b : list)
    if (b->status_ == 1 && b->y() > bestY) {
      best = b.get();
      bestY = b->y();
    }
  return best;
}

void Bone::reselect() {
  rt::Ref<Bone> best(lowestAnswerable());
  // With no bone within reach no glow is changed here; a bone leaving state 1 has cleared its own
  // beforehand.
  if (best)
    for (auto& b : list)
      if (b->status_ == 1) b->setSelected(b == best);
  framework::event::GameEventDispatcher::send(GameSingleton::SELECT_BONE, best ? rt::Value(best) : rt::Value());
}

void Bone::setStatus(int v) {
  rt::Ref<Bone> self(this);
  // Written before the switch, so that reselect already counts this bone in or out by its new
  // state.
  status_ = v;
  switch (v) {
    case 1:
      stopAtFrame(1);
      st_mc_ = nullptr;
      setUseUpdate(true);
      reselect();
      break;
    case 2:
      setSelected(false);
      setUseUpdate(true);
      reselect();
      break;
    case 3:
      setSelected(false);
      setUseUpdate(false);
      fadeOut();
      reselect();
      break;
    case 4:
      setSelected(false);
      // The frame goes first, since st_mc is a child of frame 2.
      stopAtFrame(2);
      num_txt->setText("");
      st_mc_ = child<rt::MovieClip>("st_mc");
      st_mc_->gotoAndPlay(1);
      if (pause_) st_mc_->stop();
      setUseUpdate(true);
      reselect();
      break;
    case 5:
      // Held on its last frame, not where the test fired.
      if (st_mc_) st_mc_->gotoAndStop(st_mc_->totalFrames());
      setUseUpdate(true);
      break;
    case 6:
      // No reselect here: the bone stopped being a candidate when it entered 4.
      setUseUpdate(false);
      fadeOut();
      break;
    case 7:
      framework::manager::GameManager::I()->startSound("wbn.s_miss");
      setUseUpdate(false);
      fadeOut();
      reselect();
      break;
    default: setUseUpdate(false); break;
  }
}

void Bone::setSelected(bool v) {
  selected_ = v;
  if (v) setFilters({rt::Filter::makeGlow({.color = 0xFFFF00, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 7})});
  else setFilters({});
}

void Bone::setPause(bool v) {
  pause_ = v;
  if (fade_) v ? fade_->pause() : fade_->resume();
  if (status_ == 4 && st_mc_) v ? st_mc_->stop() : st_mc_->play();
}

void Bone::fall() {
  setY(y() + FALL);
  // x follows from the new y, so y moves first. With spawn x 100, y near 31.4 gives a sine of
  // about 1 and x near 140.
  setX(swayX(spawnX_, y()));
}

void Bone::update() {
  if (pause_) return;
  switch (status_) {
    case 1:
      fall();
      if (y() > bounds_.bUp) setStatus(2);
      break;
    case 2:
      fall();
      if (y() > bounds_.bDown) setStatus(7);
      break;
    case 4:
      setY(y() + FALL_RIGHT);
      // With 20 frames this fires from frame 18 on.
      if (st_mc_->currentFrame() >= st_mc_->totalFrames() - 2) setStatus(5);
      break;
    case 5:
      setY(y() + FALL_RIGHT);
      if (y() > bounds_.bDown) setStatus(6);
      break;
    default: break;
  }
}

void Bone::fadeOut() {
  endFade();
  fade_ = rt::tween::to(content.get(), FADE, {.props = {{rt::tween::Prop::Alpha, 0}}, .onComplete = guard(this, [this] {
                                                                                        // Dropped before dispose, whose endFade then finds
                                                                                        // no tween to kill.
                                                                                        fade_.reset();
                                                                                        // Back in the pool: nothing of
                                                                                        // the bone is used after.
                                                                                        dispose();
                                                                                      })});
  // A fade begun during a pause waits for setPause(false).
  if (pause_) fade_->pause();
}

void Bone::endFade() {
  if (!fade_) return;
  // Moved out first, so fade_ is already null while kill runs.
  rt::Ref<rt::tween::Tween> t = std::move(fade_);
  fade_.reset();
  t->kill();
}

void Bone::dispose() {
  // deleteInAry drops the list's reference; this one keeps the bone alive for the rest.
  rt::Ref<Bone> self(this);
  framework::utils::MyMaths::deleteInAry(list, self);
  endFade();
  if (st_mc_) st_mc_->stop();
  st_mc_ = nullptr;
  setUseUpdate(false);
  // init does not touch pause_, so it is cleared here or the reused bone would stand still.
  pause_ = false;
  UIGameBase::dispose();
}

void Bone::destory() {
  if (destored) return;
  endFade();
  if (st_mc_) st_mc_->stop();
  st_mc_ = nullptr;
  num_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::wobbin
