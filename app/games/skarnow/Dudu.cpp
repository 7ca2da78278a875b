/*
 * Runs the warrior as a small state machine driven by presses and frame updates. A press inside
 * the throwing arc leads to status 2, a full meter to 3, a release to 4, and the end of the throw
 * clip back to 1. setStatus() is the one place that sets the clips for a status, and in status 4
 * it dispatches SHOOT with the angle and power.
 */
#include "games/skarnow/Dudu.h"

#include <cmath>

#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/skarnow/GameSingleton.h"

namespace games::skarnow {

using framework::utils::MyMaths;

// The tap area is held weakly, so the warrior does not keep it alive.
Dudu::Dudu(framework::display::ui::Skin skin, rt::DisplayObject* scene) : UIGameBase(std::move(skin)), hot_(scene) {}

void Dudu::build() {
  UIGameBase::build();
  st_mc = child<rt::MovieClip>("st_mc");
  power_mc = child<rt::MovieClip>("power_mc");
  power_mc->gotoAndStop(1);
  addListener(hot_.get(), rt::MouseEvent::MOUSE_DOWN, &Dudu::onPress);
  setStatus(1);
}

// Upwards is negative: a point 100 to the right and 100 above gives -45.
double Dudu::angleTo(rt::Point p) const { return MyMaths::rToA(std::atan2(p.y - y(), p.x - x())); }

// Frame 20 of 40 gives 50. Frames count from 1, so even the shortest press throws with a little
// power.
double Dudu::power() const { return static_cast<double>(power_mc->currentFrame()) / power_mc->totalFrames() * 100; }

rt::Point Dudu::pointer() const {
  if (rt::DisplayObjectContainer* p = parent()) return {p->mouseX(), p->mouseY()};
  return {mouseX() + x(), mouseY() + y()};
}

void Dudu::onPress(rt::MouseEvent& e) {
  if (!framework::manager::GameManager::I()->canClick || pressing_ || pause_) return;
  rt::Point p{e.stageX(), e.stageY()};
  if (rt::DisplayObjectContainer* par = parent()) p = par->globalToLocal(p);
  double a = angleTo(p);
  // A press outside the arc is ignored, whereas aim() limits the angle once a charge is running.
  if (a < MIN_ANGLE || a > MAX_ANGLE) return;
  pressing_ = true;
  st_mc->setRotation(a);
  setStatus(2);
  // Listens on the stage, because the pointer may have left the tap area by the time it is let go.
  listenRelease(true);
}

void Dudu::onRelease(rt::MouseEvent&) {
  // A pause freezes the warrior: the release of the tap that closes a box waits.
  if (!framework::manager::GameManager::I()->canClick || !pressing_ || pause_) return;
  pressing_ = false;
  listenRelease(false);
  setStatus(4);
}

void Dudu::listenRelease(bool on) {
  if (on) {
    rt::Stage* s = content->stage();
    if (!s) s = framework::vo::AppVO::STAGE.get();
    // Remembered so that the listener is later removed from the same stage it was added to.
    stage_ = s;
    addListener(s, rt::MouseEvent::MOUSE_UP, &Dudu::onRelease);
  } else if (rt::Ref<rt::Stage> s = stage_.lock()) {
    removeListener(s, rt::MouseEvent::MOUSE_UP, &Dudu::onRelease);
    stage_ = nullptr;
  }
}

void Dudu::setStatus(int v) {
  status_ = v;
  if (v == 1) {
    pressing_ = false;
    listenRelease(false);
    power_mc->gotoAndStop(1);
    st_mc->gotoAndStop(1);
    setUseUpdate(false);
  } else if (v == 2) {
    power_mc->gotoAndPlay(1);
    st_mc->gotoAndStop(1);
    setUseUpdate(true);
  } else if (v == 3) {
    power_mc->gotoAndStop(power_mc->totalFrames());
  } else if (v == 4) {
    // Keeps the warrior alive through the dispatch, whose listeners may let go of it.
    rt::Ref<Dudu> self(this);
    rt::Value d = rt::Value::map();
    d.set("rotation", rt::Value(st_mc->rotation()));
    d.set("power", rt::Value(power()));
    dispatch(GameSingleton::SHOOT, d);
    // A listener may have destroyed the warrior or changed its status; the throw must not then
    // start over that.
    if (destored || status_ != 4) return;
    // Rewound only after power() was read for the event.
    power_mc->gotoAndStop(1);
    st_mc->gotoAndPlay(2);
    setUseUpdate(true);
  }
}

void Dudu::setPause(bool v) {
  pause_ = v;
  // The meter of a running charge and the throw stand still with the rest.
  if (status_ == 4) v ? st_mc->stop() : st_mc->play();
  // Status 3 needs nothing here, as its meter already stands on the last frame.
  if (status_ == 2) v ? power_mc->stop() : power_mc->play();
}

void Dudu::aim() { st_mc->setRotation(MyMaths::limitIn(angleTo(pointer()), MIN_ANGLE, MAX_ANGLE)); }

void Dudu::update() {
  if (pause_) return;
  if (status_ == 2) {
    if (power_mc->currentFrame() >= power_mc->totalFrames()) setStatus(3);
    // Still runs in the frame the meter fills, so the aim does not skip a beat.
    aim();
  } else if (status_ == 3) {
    aim();
  } else if (status_ == 4) {
    if (st_mc->currentFrame() >= st_mc->totalFrames()) setStatus(1);
  }
}

void Dudu::destory() {
  if (destored) return;
  power_mc->stop();
  st_mc->stop();
  UIGameBase::destory();
}

}  // namespace games::skarnow
