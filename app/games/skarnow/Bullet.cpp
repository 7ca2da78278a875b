/*
 * Moves a shell frame by frame and dispatches ATTACK_FISH when it touches a fish it has not hit
 * before. init() starts a flight and enters the shell in the shared list; dispose() undoes both
 * and returns it to the pool. The shell itself neither harms the fish nor ends its flight on a
 * hit: that is left to the listener.
 */
#include "games/skarnow/Bullet.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/skarnow/Fish.h"
#include "games/skarnow/GameSingleton.h"

namespace games::skarnow {

using framework::utils::MyMaths;
using framework::vo::AppVO;

namespace {
// The root of an object's display tree; two objects can be compared in one space only if they
// share it.
const rt::DisplayObject* topOf(const rt::DisplayObject* o) {
  while (o->parent()) o = o->parent();
  return o;
}
}  // namespace

void Bullet::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
}

void Bullet::init(double p, double rota) {
  power = static_cast<int>(std::trunc(p));
  setRotation(rota);
  // A pooled shell still carries the hits of its last flight, and those fish would be passed over.
  hitFishList.clear();
  double r = MyMaths::aToR(rota);
  // Power 100 at rotation 0 gives speedX 40 and speedY 0; at -60 it gives 20 and about -34.6,
  // upwards.
  speedX = power / 2.5 * std::cos(r);
  speedY = power / 2.5 * std::sin(r);
  setUseUpdate(true);
  play();
  list.push_back(rt::Ref<Bullet>(this));
}

void Bullet::setPause(bool v) {
  pause_ = v;
  v ? stop() : play();
}

bool Bullet::touches(const Fish& fish) const {
  const rt::DisplayObject* space = topOf(content.get());
  if (!fish.hot_mc || topOf(fish.hot_mc.get()) != space) return false;
  return content->getBounds(space).intersects(fish.hot_mc->getBounds(space));
}

void Bullet::update() {
  if (pause_) return;
  double dir = MyMaths::rToA(std::atan2(speedY, speedX));
  // Turns half of the remaining way to the flight direction each frame: from -40 towards -30 it
  // goes to -35.
  setRotation(rotation() + (dir - rotation()) / 2);
  setX(x() + speedX);
  setY(y() + speedY);
  speedY += G;
  for (const rt::Ref<Fish>& f : Fish::list) {
    // Swimming and retreating fish can be hit; a destroyed one cannot.
    if (f->status() != 1 && f->status() != 2) continue;
    if (std::find(hitFishList.begin(), hitFishList.end(), f.get()) != hitFishList.end()) continue;
    if (!touches(*f)) continue;
    // Noted before the dispatch, so an overlap lasting several frames is reported once.
    hitFishList.push_back(f.get());
    rt::Ref<Bullet> self(this);
    rt::Value d = rt::Value::map();
    d.set("fish", rt::Value(f));
    d.set("bullet", rt::Value(self));
    dispatch(GameSingleton::ATTACK_FISH, d);
    return;  // the answer may have changed the list of fish
  }
  // The top edge is not tested, since gravity brings a shell above it down again.
  if (x() > AppVO::STAGE_WIDTH + 50 || y() > AppVO::STAGE_HEIGHT + 50) dispose();
}

void Bullet::dispose() {
  // The list may hold the last other reference, so this one keeps the shell alive until the pool
  // has it.
  rt::Ref<Bullet> self(this);
  MyMaths::deleteInAry(list, self);
  setUseUpdate(false);
  stop();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPool::disposeObject(self);
}

void Bullet::destory() {
  if (destored) return;
  if (content) stop();
  UIGameBase::destory();
}

}  // namespace games::skarnow
