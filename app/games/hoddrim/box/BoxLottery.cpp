/*
 * Drives the wheel through status_: 1 waits for a start, 2 spins at constant speed, 3 brakes, 4
 * glides to a sector and 5 shows the result. Taps or, for the computer, delays lead into 2 and 3;
 * update turns the needle, and a tween finishes the movement. The type is read from the final
 * angle and handed to the callback after the box has been told to hide.
 */
#include "games/hoddrim/box/BoxLottery.h"

#include <cmath>

#include "framework/event/GameEvent.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/vo/NodeVO.h"

namespace games::hoddrim::box {

using framework::manager::GameManager;
using framework::utils::MyMaths;

namespace {
const std::string TURN_SOUND = "hdm.s_turn";
// Halves upwards, as the wheel counts sectors.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
}  // namespace

double BoxLottery::targetOf(double a) {
  double k = roundHalfUp(a / SECTOR);
  // Rounding may land behind the needle, so one sector is added and it never turns back. At 30
  // degrees the rounded sector is 1, at about 25.7, so the target becomes sector 2, at about 51.4.
  if (k * SECTOR < a) k += 1;
  return k * SECTOR;
}

int BoxLottery::typeOf(double angle) {
  int k = static_cast<int>(roundHalfUp(angle / SECTOR));
  // A rotation may be negative: about -25.7 degrees gives -1, which becomes 13 and so the last of
  // the fourteen types.
  if (k < 0) k += 14;
  return vo::NodeVO::TYPE_GO2 + k % 14;
}

void BoxLottery::build() {
  BoxBase::build();
  play_mc = child<rt::MovieClip>("play_mc");
  needle = child<rt::DisplayObject>("needle");
  star = child<rt::MovieClip>("star");
  // Measured before stopped() first moves the star, so it keeps the distance laid out in the skin.
  starRadius_ = std::hypot(star->x() - needle->x(), star->y() - needle->y());
  play_mc->setMouseChildren(false);
  addListener(play_mc, rt::MouseEvent::CLICK, &BoxLottery::onTap);
}

void BoxLottery::setData(const rt::Value& v) {
  BoxBase::setData(v);
  callback_ = v;
}

void BoxLottery::show(bool useTween, std::function<void()> callBack) {
  vo::PlayerVO* p = manager::DiceGameManager::I()->current();
  isPC_ = p && p->type == vo::PlayerVO::TYPE_PC;
  status_ = 1;
  speed_ = SPEED;
  // The brake must be negative or the needle would never settle. From 48, a brake of -2 takes 22
  // updates to fall below 6, and -0.5 takes 85.
  brake_ = MyMaths::getRandom(-2, -0.5);
  // The computer's turn offers no button, so a person cannot tap into it.
  play_mc->setVisible(!isPC_);
  play_mc->gotoAndStop(1);
  needle->setRotation(0);
  star->gotoAndStop(1);
  star->setVisible(false);
  setUseUpdate(false);
  if (isPC_) startDelay(PC_START_DELAY, [this] { spin(); });
  BoxBase::show(useTween, std::move(callBack));
}

void BoxLottery::onTap(rt::MouseEvent&) {
  if (status_ == 1) {
    GameManager::I()->startBoxSound("click2");
    spin();
  } else if (status_ == 2) {
    GameManager::I()->startBoxSound("click2");
    slow();
  }
}

void BoxLottery::spin() {
  status_ = 2;
  // The sound is repeated for the whole turn; stopped() ends it, or destory() if the box goes
  // earlier.
  GameManager::I()->startSound(TURN_SOUND, 999);
  play_mc->gotoAndStop(2);
  setUseUpdate(true);
  if (isPC_) startDelay(PC_BRAKE_DELAY, [this] { slow(); });
}

void BoxLottery::slow() {
  status_ = 3;
  play_mc->setVisible(false);
}

void BoxLottery::update() {
  if (status_ == 2) {
    needle->setRotation(needle->rotation() + speed_);
  } else if (status_ == 3) {
    needle->setRotation(needle->rotation() + speed_);
    speed_ += brake_;
    if (speed_ < MIN_SPEED) settle();
  }
}

void BoxLottery::settle() {
  status_ = 4;
  // Updates stop first, so that only the tween writes the rotation.
  setUseUpdate(false);
  settle_ = rt::tween::to(needle, 0.3,
                          {.props = {{rt::tween::Prop::Rotation, targetOf(needle->rotation())}},
                           .ease = rt::tween::Ease::QuadOut,
                           .onComplete = guard(this, [this] { stopped(); })});
}

void BoxLottery::stopped() {
  status_ = 5;
  GameManager::I()->stopSound(TURN_SOUND);
  GameManager::I()->startSound("hdm.s_stop");
  int type = typeOf(needle->rotation());
  // The quarter turn back makes rotation 0 place the star straight above the needle.
  double a = MyMaths::aToR(needle->rotation() - 90);
  star->setX(needle->x() + std::cos(a) * starRadius_);
  star->setY(needle->y() + std::sin(a) * starRadius_);
  star->setVisible(true);
  star->gotoAndPlay(1);
  startDelay(RESULT_DELAY, [this, type] {
    rt::Ref<BoxLottery> keep(this);
    // The box is gone once "隐藏框" returns: the callback is taken first.
    rt::Value cb = callback_;
    dispatch(framework::event::GameEvent::HIDE_BOX);
    cb.call(rt::Value(type));
  });
}

void BoxLottery::destory() {
  if (destored) return;
  // These are the states in which the turning sound is still running.
  if (status_ >= 2 && status_ <= 4) GameManager::I()->stopSound(TURN_SOUND);
  // settle_ is a weak reference, so a glide that has already finished may leave nothing to kill.
  if (rt::Ref<rt::tween::Tween> t = settle_.lock()) t->kill();
  star->stop();
  callback_ = rt::Value();
  BoxBase::destory();
}

}  // namespace games::hoddrim::box
