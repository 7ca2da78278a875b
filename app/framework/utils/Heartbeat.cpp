#include "framework/utils/Heartbeat.h"

#include <cmath>

#include "framework/utils/Process.h"
#include "framework/vo/AppVO.h"

namespace framework::utils {

Heartbeat::Heartbeat(double second, std::function<void()> handle, bool autoStart, bool stopProcessWhenDestory)
    : second(second), handle(std::move(handle)), stopProcessWhenDestory_(stopProcessWhenDestory) {
  // Registered without a pin: the owner keeps the heartbeat, the ticker only calls it.
  Process::I()->addHandler(this, [this] { tick(); });
  if (autoStart) Process::I()->start();
}

Heartbeat::~Heartbeat() {
  if (Process* p = Process::peek()) p->removeHandler(this);
}

void Heartbeat::destory() {
  if (destoryed_) return;
  destoryed_ = true;
  if (Process* p = Process::peek()) {
    p->removeHandler(this);
    if (stopProcessWhenDestory_) p->stop();
  }
}

void Heartbeat::tick() {
  if (pause_ || destoryed_) return;
  // The handler may end this heartbeat (and drop its owner's reference).
  rt::Ref<Heartbeat> keep(this);
  if (second == 0) {
    if (handle) handle();
  } else {
    auto period = static_cast<std::uint64_t>(std::floor(vo::AppVO::FPS * second));
    // A period under one frame never calls (and must not divide by zero).
    if (period > 0 && count_ % period == 0 && handle) handle();
  }
  ++count_;
}

}  // namespace framework::utils
