/*
 * Moves a piece along the road of GameVO's board. run() fixes the target cell, headForNext() aims
 * at the neighbouring cell, and update() walks there, repeating this until the target is reached.
 * arrive() then puts the piece at rest and sends END_RUN, also for a move of no cells, so whoever
 * waits for the end of a move gets its event either way.
 */
#include "games/hoddrim/display/Player.h"

#include <cmath>
#include <cstdlib>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/DisplayUtil.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/vo/GameVO.h"

namespace games::hoddrim::display {

using framework::manager::GameManager;
using vo::GameVO;

namespace {
const std::string RUN_SOUND = "hdm.s_run";

// Null when no board is chosen; callers test for it.
const std::vector<rt::Ref<vo::NodeVO>>* road() {
  const rt::Ref<vo::MapVO>& m = GameVO::I()->mapVO;
  return m ? &m->road : nullptr;
}
}  // namespace

void Player::build() {
  UIGameBase::build();
  setScaleX(1.2);
  setScaleY(1.2);
  setDirection(DIR_DOWN);
  setStatus(1);
}

void Player::init() {
  setSelected(false);
  step = 0;
  diceCount = 0;
  setDirection(DIR_DOWN);
  setStatus(1);
  if (auto* r = road(); r && !r->empty()) setPosition(r->front()->position);
}

const std::string& Player::facingOf(double a) {
  // The shared limits go to the first match: 45 and -45 face right, 135 faces down and -135 up.
  // What remains, beyond 135 either way, is left.
  if (a >= -45 && a <= 45) return DIR_RIGHT;
  if (a >= 45 && a <= 135) return DIR_DOWN;
  if (a >= -135 && a <= -45) return DIR_UP;
  return DIR_LEFT;
}

void Player::run(int count) {
  auto* r = road();
  if (!r || r->empty()) return;
  dir_ = count > 0 ? 1 : -1;
  int last = static_cast<int>(r->size()) - 1;
  // On a road of 30 cells, a piece on step 27 with count 5 stops at step 29.
  targetStep_ = framework::utils::MyMaths::limitIn(step + count, 0, last);
  // Holds the cells really walked, 2 in that example and not 5; DiceGameManager reads it to repeat
  // the move after a right answer.
  diceCount = std::abs(targetStep_ - step);
  if (targetStep_ == step) {
    // Nowhere to go: the move is over before it began.
    arrive();
    return;
  }
  // Started after the test above, since the sound is stopped in update(), which a move of no cells
  // doesn't reach.
  GameManager::I()->startSound(RUN_SOUND, 999);
  headForNext();
  setStatus(2);
}

void Player::headForNext() {
  auto* r = road();
  if (!r) return;
  int next = framework::utils::MyMaths::limitIn(step + dir_, 0, static_cast<int>(r->size()) - 1);
  target_ = (*r)[static_cast<std::size_t>(next)]->position;
  heading_ = std::atan2(target_.y - y(), target_.x - x());
  setDirection(facingOf(framework::utils::MyMaths::rToA(heading_)));
}

void Player::update() {
  double d = std::hypot(target_.x - x(), target_.y - y());
  // Closer than one stride, the piece snaps to the cell, so it can't overshoot and rounding
  // doesn't build up. From 25 units away it goes to 15, then 5, then onto the cell.
  if (d < speed) {
    setPosition(target_);
    step += dir_;
    if (step == targetStep_) {
      GameManager::I()->stopSound(RUN_SOUND);
      arrive();
    } else {
      headForNext();
    }
    return;
  }
  setX(x() + std::cos(heading_) * speed);
  setY(y() + std::sin(heading_) * speed);
}

// Comes to rest before sending, because a listener may call run() at once; a setStatus(1) after
// the event would halt that new move.
void Player::arrive() {
  rt::Ref<Player> keep(this);
  setDirection(DIR_DOWN);
  setStatus(1);
  framework::event::GameEventDispatcher::send(GameSingleton::END_RUN, rt::Value(keep));
}

void Player::setSelected(bool v) {
  selected_ = v;
  if (v) framework::utils::DisplayUtil::Highlight(content.get(), 0xFFFF00);
  else framework::utils::DisplayUtil::unHighlight(content.get());
}

void Player::setDirection(const std::string& d) {
  direction_ = d;
  // The frame change comes first, as the walk clip looked up below has to be the one on the new
  // frame.
  stopAtFrame(d);
  // A facing frame may bring its own walk clip: show the present status on it.
  if (status_ == 2) walk()->play();
  else walk()->gotoAndStop(1);
}

void Player::setStatus(int s) {
  status_ = s;
  if (s == 2) walk()->play();
  else walk()->gotoAndStop(1);
  // update() runs while walking and is off at rest, so a standing piece doesn't chase an old
  // target.
  setUseUpdate(s == 2);
}

// Stops updates and animation before pooling, so a piece in the pool doesn't go on walking; the id
// picks the pool variant.
void Player::dispose() {
  setUseUpdate(false);
  walk()->stop();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(rt::Ref<rt::Object>(this), rt::Value(id));
}

void Player::destory() {
  if (destored) return;
  walk()->stop();
  UIGameBase::destory();
}

}  // namespace games::hoddrim::display
