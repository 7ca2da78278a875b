/*
 * Shakes a target by moving it each frame to a random diagonal offset from its rest position, with
 * an amplitude that shrinks by a fixed step. The rest position is read once, in the constructor,
 * so the target must already stand where it should return to. While a shake runs, its handler in
 * the frame ticker holds a reference to this object.
 */
#include "framework/utils/Quake.h"

#include "framework/utils/MyMaths.h"
#include "framework/utils/Process.h"
#include "rt/display/DisplayObject.h"

namespace framework::utils {

Quake::Quake(rt::DisplayObject* target) : target_(target) {
  if (target) {
    restX_ = target->x();
    restY_ = target->y();
  }
}

Quake::~Quake() {
  if (running_)
    if (Process* p = Process::peek()) p->removeHandler(this);
}

void Quake::startQuake(double amp, double time, std::function<void(const rt::ValueList&)> callBack,
                       rt::ValueList args) {
  // Ends any earlier shake first, so one object never has two handlers and the target starts from
  // rest. The earlier shake's callback is not called.
  stopQuake();
  amp0_ = amp_ = amp;
  // With amp 10 and time 0 the time becomes 10 and the step 1: offsets run 10, 9, ... 0 over
  // eleven frames, and the twelfth tick ends the shake.
  time_ = time == 0 ? amp : time;
  callBack_ = std::move(callBack);
  args_ = std::move(args);
  running_ = true;
  Process::I()->addHandler(
      this, [this] { tick(); }, rt::Ref<rt::Object>(this));
}

void Quake::stopQuake() {
  if (running_) {
    running_ = false;
    if (Process* p = Process::peek()) p->removeHandler(this);
  }
  toRest();
}

void Quake::toRest() {
  if (rt::DisplayObject* t = target_.get()) {
    t->setX(restX_);
    t->setY(restY_);
  }
}

void Quake::tick() {
  if (!running_) return;
  // amp0 / time is 0/0 for (0, 0): NaN compares false, so it ends at once.
  double step = time_ != 0 ? amp0_ / time_ : 0;
  if (amp_ >= 0 && time_ != 0) {
    double sx = MyMaths::getRandom(0, 1, true) == 0 ? 1 : -1;
    double sy = MyMaths::getRandom(0, 1, true) == 0 ? 1 : -1;
    if (rt::DisplayObject* t = target_.get()) {
      t->setX(restX_ + sx * amp_);
      t->setY(restY_ + sy * amp_);
    }
    amp_ -= step;
    return;
  }
  // Removing the handler drops the reference it held, which may be the last one; members are still
  // used below.
  rt::Ref<Quake> keep(this);
  running_ = false;
  if (Process* p = Process::peek()) p->removeHandler(this);
  // A shake that ends leaves its target at rest.
  toRest();
  if (callBack_) {
    // Calling a copy lets the callback start a new shake, which replaces callBack_, without
    // destroying the function being executed.
    auto cb = callBack_;
    cb(args_);
  }
}

}  // namespace framework::utils
