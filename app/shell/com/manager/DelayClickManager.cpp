/*
 * Measures the time from start() to stop() on the millisecond clock and keeps the latest accepted
 * samples in data, whose mean delay() returns. stopOnNextPress() ties stop() to a one-time press
 * listener on the stage; start() has to come first, since stop() gives up while there is no stamp.
 * Each accepted sample triggers a save, and SaveLoadManager::build() reads data back from this
 * singleton.
 */
#include "shell/com/manager/DelayClickManager.h"

#include <memory>
#include <numeric>

#include "rt/core/Singletons.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/time/Runtime.h"
#include "shell/com/manager/SaveLoadManager.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shell::com::manager {

namespace {
std::unique_ptr<DelayClickManager>& slot() {
  // Allocated once and never deleted, so the slot outlives static destruction and late calls at
  // exit still find it.
  static auto* s = new std::unique_ptr<DelayClickManager>();
  return *s;
}
}  // namespace

DelayClickManager& DelayClickManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<DelayClickManager>(new DelayClickManager()); }, &DelayClickManager::reset, 0);
}

void DelayClickManager::start() {
  stamp_ = rt::getTimer();
  started_ = true;
}

void DelayClickManager::stop() {
  if (!started_) return;
  std::int64_t sample = rt::getTimer() - stamp_;
  if (sample < MIN_SAMPLE || sample > MAX_SAMPLE) return;
  if (!data) data.emplace();
  // With 11 samples stored, 11 > 10 drops the oldest and the push brings the count back to 11.
  if (data->size() > KEEP - 1) data->erase(data->begin());
  data->push_back(static_cast<int>(sample));
  SaveLoadManager::I().save();
  qrm::myTools::debug::DebugText::I().print("用户点击习惯：", delay(), "毫秒");
}

int DelayClickManager::delay() const {
  if (!data || data->size() < 5) return 1000;
  // Summed as long long; samples 200, 300, 400, 500 and 601 give 2001 / 5 = 400.
  long long sum = std::accumulate(data->begin(), data->end(), 0LL);
  return static_cast<int>(sum / static_cast<long long>(data->size()));
}

void DelayClickManager::stopOnNextPress(rt::Stage& stage) {
  if (pressListener_ && stage_.get() == &stage) return;
  if (rt::Stage* old = stage_.get(); old && pressListener_) old->removeEventListener(pressListener_);
  stage_ = &stage;
  pressListener_ = stage.addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) {
    DelayClickManager& d = I();
    if (rt::Stage* st = d.stage_.get()) st->removeEventListener(d.pressListener_);
    // Cleared before stop(), so waitingForPress() is already false while the sample is taken and
    // saved.
    d.pressListener_ = 0;
    d.stop();
  });
}

void DelayClickManager::reset() {
  if (!slot()) return;
  DelayClickManager& d = *slot();
  // The listener's lambda goes through I(), so one left behind would create a new manager on the
  // next press.
  if (rt::Stage* st = d.stage_.get(); st && d.pressListener_) st->removeEventListener(d.pressListener_);
  slot().reset();
}

}  // namespace shell::com::manager
