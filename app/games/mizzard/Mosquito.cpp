/*
 * Runs one mosquito as a state machine, with setStatus() as the single place where frame, word
 * box, animation, flight and updates change together. A tap is only reported as an event; the
 * scene decides what follows and calls flyTo() or sets DYING. Flights move on when their tween
 * completes, while bites and deaths move on from update() when the animation nears its end.
 */
#include "games/mizzard/Mosquito.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPool.h"
#include "games/mizzard/GameSingleton.h"

namespace games::mizzard {

using framework::display::ui::Skin;
using framework::manager::GameManager;

void Mosquito::build() {
  UIGameBase::build();
  content->stop();
  wordBox = child<rt::MovieClip>("wordBox");
  word_txt = framework::utils::create<framework::display::text::OneLineTxtItemCenter>(
      Skin(framework::utils::ChildLookup::child<rt::DisplayObject>(wordBox.get(), "word_txt")));
  chosen_ = child<rt::MovieClip>("chosen");
  setChosen(false);
  addListener(content, rt::MouseEvent::CLICK, &Mosquito::onClick);
}

void Mosquito::init(rt::Ref<wordkit::word::WordVO> w) {
  wordVO = std::move(w);
  // Remembered as the place that RETURNING flies back to, so the position must be set before
  // init().
  spawn = position();
  word_txt->setText(wordVO ? wordVO->english : "");
  setStatus(WAITING);
}

void Mosquito::onClick(rt::MouseEvent&) {
  // Only a waiting mosquito answers a tap; one that flies, bites or dies ignores it.
  if (!GameManager::I()->canClick || status_ != WAITING) return;
  rt::Ref<Mosquito> self(this);
  dispatch(GameSingleton::SELECT_MOSQUITO, rt::Value(self));
}

void Mosquito::flyTo(rt::Point target, std::function<void()> arrived, std::function<void()> back) {
  target_ = target;
  arrived_ = std::move(arrived);
  back_ = std::move(back);
  setStatus(FLYING);
}

void Mosquito::setChosen(bool v) {
  chosen_->setVisible(v);
  if (v && !pause_) chosen_->gotoAndPlay(1);  // it pops up anew
  else chosen_->gotoAndStop(1);
}

void Mosquito::setStatus(int v) {
  status_ = v;
  setChosen(false);
  // Indexed by status, with entry 0 as filler: FLYING (2) and RETURNING (4) both show frame 2.
  // DEAD keeps the frame that DYING chose.
  static constexpr int frameOf[] = {1, 1, 2, 3, 2, 4, 4};
  if (v < WAITING || v > DEAD) return;
  if (v != DEAD) stopAtFrame(frameOf[v]);
  wordBox->setVisible(v == WAITING);
  // Looked up after the frame change, because each frame may show a different st_mc.
  rt::MovieClip* st = st_mc();
  if (v == DEAD) {
    st->gotoAndStop(st->totalFrames());
  } else {
    st->gotoAndPlay(1);  // also when the frame did not change
    if (pause_) st->stop();
  }
  // Only these two statuses end with their animation, so only they need update().
  setUseUpdate(v == BITING || v == DYING);
  if (v == WAITING || v == DYING || v == DEAD) endMove();
  if (v == FLYING) {
    GameManager::I()->startSound("mzd.s_mos");
    moveTo(target_, [this] {
      // Ignores an arrival if the status has changed since the flight began.
      if (status_ != FLYING) return;
      setStatus(BITING);
      // Moved out before the call, so it runs once and may itself start another flight.
      std::function<void()> cb = std::move(arrived_);
      arrived_ = nullptr;
      if (cb) cb();
    });
  } else if (v == RETURNING) {
    moveTo(spawn, [this] {
      if (status_ != RETURNING) return;
      setStatus(WAITING);
      std::function<void()> cb = std::move(back_);
      back_ = nullptr;
      if (cb) cb();  // nothing of the mosquito is touched after it
    });
  }
}

void Mosquito::moveTo(rt::Point p, std::function<void()> done) {
  endMove();
  rt::tween::Vars vars;
  vars.props = {{rt::tween::Prop::X, p.x}, {rt::tween::Prop::Y, p.y}};
  vars.onComplete = guard(this, [this, done = std::move(done)] {
    // Cleared first, so that the status change in done() finds no finished tween to kill.
    move_.reset();
    done();
  });
  move_ = rt::tween::to(content.get(), FLIGHT_SECONDS, std::move(vars));
  // A flight begun during a pause stays at its start until setPause(false) resumes it.
  if (pause_) move_->pause();
}

void Mosquito::endMove() {
  if (move_) {
    rt::Ref<rt::tween::Tween> t = std::move(move_);
    t->kill();
  }
}

void Mosquito::setPause(bool v) {
  pause_ = v;
  if (chosen()) {
    // A mark that has already reached its last frame is left there rather than played again.
    if (v) chosen_->stop();
    else if (chosen_->currentFrame() < chosen_->totalFrames()) chosen_->play();
  }
  if (rt::MovieClip* st = st_mc(); status_ != DEAD) v ? st->stop() : st->play();
  if (move_) v ? move_->pause() : move_->resume();
}

void Mosquito::update() {
  if (pause_) return;
  rt::MovieClip* st = st_mc();
  // With 20 frames, a bite or a death ends at frame 18.
  if (st->currentFrame() < st->totalFrames() - 2) return;
  if (status_ == BITING) setStatus(RETURNING);
  else if (status_ == DYING) setStatus(DEAD);
}

void Mosquito::dispose() {
  // Holds the mosquito until the end of this method, even if the base class drops the last other
  // reference.
  rt::Ref<Mosquito> self(this);
  endMove();
  arrived_ = nullptr;
  back_ = nullptr;
  setUseUpdate(false);
  st_mc()->stop();
  UIGameBase::dispose();
}

void Mosquito::destory() {
  if (destored) return;
  endMove();
  arrived_ = nullptr;
  back_ = nullptr;
  st_mc()->stop();
  word_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::mizzard
