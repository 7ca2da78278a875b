/*
 * Moves the walker frame by frame as a small state machine, where the status names both the frame
 * shown and what update does. run starts a walk, which ends at the far side with END_RUN or at the
 * wrong bridge with a drop state; watchFall then follows the animation and sends END_DROP. The
 * direction changes only in reset, so that must come before a walk back.
 */
#include "games/plinket/Dudu.h"

#include "games/plinket/Bridge.h"
#include "games/plinket/Cloud.h"
#include "games/plinket/GameSingleton.h"

namespace games::plinket {

Dudu::Dudu(framework::display::ui::Skin skin, double l, double r) : UIGameBase(std::move(skin)), leftX(l), rightX(r) {}

void Dudu::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  setUseUpdate(true);
  reset(true);
}

// Every status frame holds its own animation under this name.
rt::MovieClip* Dudu::st_mc() const { return child<rt::MovieClip>("st_mc"); }

void Dudu::setStatus(const std::string& s) {
  status_ = s;
  // The frame is switched before st_mc() is used, since a lookup made earlier would find the
  // previous state's animation.
  stopAtFrame(s);
  bool left = s == "stop2" || s == "run2" || s == "drop2";
  setScaleX(left ? -1 : 1);
  // Each state brings its own animation, which starts playing; a pause holds it.
  if (pause_) st_mc()->stop();
}

void Dudu::reset(bool isLeft2Right) {
  isLeft2Right_ = isLeft2Right;
  bridges_.clear();
  step_ = -1;
  wrongStep_ = -1;
  sent_ = false;
  setX(isLeft2Right ? leftX : rightX);
  setStatus(isLeft2Right ? "stop" : "stop2");
}

void Dudu::run(std::vector<rt::Ref<Bridge>> bridgeList, int wrongStep) {
  bridges_ = std::move(bridgeList);
  wrongStep_ = wrongStep;
  sent_ = false;
  // The list stays in sentence order, so a walk to the left starts at its end: with 5 bridges
  // step_ begins at 4 and counts down.
  step_ = isLeft2Right_ ? 0 : static_cast<int>(bridges_.size()) - 1;
  setStatus(isLeft2Right_ ? "run" : "run2");
}

void Dudu::setPause(bool v) {
  pause_ = v;
  rt::MovieClip* a = st_mc();
  v ? a->stop() : a->play();
}

void Dudu::update() {
  if (pause_) return;
  if (status_ == "run" || status_ == "run2") walk();
  else if (status_ == "drop" || status_ == "drop2") watchFall();
}

void Dudu::walk() {
  double dir = isLeft2Right_ ? 1 : -1;
  setX(x() + SPEED * dir);
  if (wrongStep_ < 0) {
    bool there = isLeft2Right_ ? x() >= rightX : x() <= leftX;
    if (!there) return;
    // A step of 15 can overshoot the side, so he is put exactly on it.
    setX(isLeft2Right_ ? rightX : leftX);
    setStatus(isLeft2Right_ ? "stop2" : "stop");
    rt::Ref<Dudu> self(this);
    dispatch(GameSingleton::END_RUN, rt::Value(isLeft2Right_));
    return;  // the crossing may have ended the scene: nothing more here
  }
  if (step_ < 0 || step_ >= static_cast<int>(bridges_.size())) return;
  Bridge* b = bridges_[static_cast<std::size_t>(step_)].get();
  // With a bridge at 100 and steps to 90 and then 105, he is past it at 105. One bridge at most is
  // handled per frame.
  bool past = isLeft2Right_ ? x() > b->x() : x() < b->x();
  if (!past) return;
  if (step_ != wrongStep_) {
    step_ += isLeft2Right_ ? 1 : -1;
    return;
  }
  // Back to the bridge's own x, so that he falls through the gap left by the hidden piece.
  setX(b->x());
  b->setVisible(false);
  if (rt::Ref<Cloud> c = b->cloud.lock()) c->setVisible(false);
  setStatus(isLeft2Right_ ? "drop" : "drop2");
}

void Dudu::watchFall() {
  rt::MovieClip* a = st_mc();
  // In an animation of 20 frames the event goes out from frame 18 on. The status stays a drop
  // afterwards, so sent_ keeps it to one event per run.
  if (sent_ || a->currentFrame() < a->totalFrames() - 2) return;
  sent_ = true;
  rt::Ref<Dudu> self(this);
  dispatch(GameSingleton::END_DROP, rt::Value(isLeft2Right_));
}

void Dudu::destory() {
  if (destored) return;
  st_mc()->stop();
  bridges_.clear();
  UIGameBase::destory();
}

}  // namespace games::plinket
