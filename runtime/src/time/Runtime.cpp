#include "rt/time/Runtime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rt/display/Playheads.h"
#include "rt/display/Stage.h"
#include "rt/events/EventDispatcher.h"
#include "rt/time/TimerQueue.h"
#include "rt/tween/Tween.h"

namespace rt {

namespace {
Runtime* top = nullptr;

// A stall longer than this is not caught up frame by frame.
constexpr std::int64_t kMaxLagMs = 250;

void releaseStage(Stage* s) {
  if (s) s->release();
}
}  // namespace

Runtime::Runtime(int stageWidth, int stageHeight, double frameRate)
    : stage_(nullptr, &releaseStage), timers_(std::make_unique<TimerQueue>(&now_)),
      tweens_(std::make_unique<tween::Engine>(&now_)), rate_(frameRate > 0 ? frameRate : 24) {
  // Current before the stage exists, so anything the stage makes finds us.
  previous_ = top;
  top = this;
  Stage* s = new Stage(stageWidth, stageHeight, rate_);
  s->endConstruction();
  s->trackLive(typeid(Stage));
  s->retain();
  stage_.reset(s);
}

Runtime::~Runtime() {
  // Callbacks go first (they pin display objects), then the tree; whatever
  // the tree's teardown queues is dropped too.
  clearQueues();
  stage_.reset();
  clearQueues();
  enterFrame_.clear();
  if (top == this) {
    top = previous_;
  } else {
    for (Runtime* r = top; r; r = r->previous_)
      if (r->previous_ == this) {
        r->previous_ = previous_;
        break;
      }
  }
}

void Runtime::clearQueues() {
  tweens_->clear();
  timers_->clearAll();
  auto posts = std::move(posts_);
  auto inputs = std::move(inputs_);
  posts_.clear();
  inputs_.clear();
}

Runtime& Runtime::current() {
  if (!top) {
    std::fputs("rt::Runtime::current(): no runtime exists\n", stderr);
    std::abort();
  }
  return *top;
}

bool Runtime::exists() { return top != nullptr; }

double Runtime::frameRate() const {
  double f = stage_ ? stage_->frameRate() : rate_;
  return f > 0 ? f : rate_;
}

std::int64_t Runtime::frameStart(std::int64_t n) const {
  double rate = frameRate();
  if (rate != rate_)  // changed since the last frame: count on from it
    return lastStart_ + static_cast<std::int64_t>(std::floor((n - frame_) * 1000.0 / rate));
  return baseMs_ + static_cast<std::int64_t>(std::floor((n - baseFrame_) * 1000.0 / rate_));
}

std::int64_t Runtime::nextFrameTime() const { return frameStart(frame_ + 1); }

void Runtime::syncRate() {
  double rate = frameRate();
  if (rate == rate_) return;
  baseFrame_ = frame_;
  baseMs_ = lastStart_;
  rate_ = rate;
}

void Runtime::advance(std::int64_t ms) {
  std::int64_t target = now_ + (ms > 0 ? ms : 0);
  for (;;) {
    syncRate();
    std::int64_t next = nextFrameTime();
    if (next > target) break;
    now_ = next;
    runFrame();
  }
  now_ = target;
}

void Runtime::stepFrame() {
  syncRate();
  std::int64_t next = nextFrameTime();
  if (next > now_) now_ = next;
  runFrame();
}

void Runtime::runUntil(std::int64_t t) {
  if (t <= now_) return;
  syncRate();
  if (t - nextFrameTime() > kMaxLagMs) {
    baseFrame_ = frame_ + 1;
    baseMs_ = t;
  }
  advance(t - now_);
}

void Runtime::runFrame() {
  ++frame_;
  lastStart_ = now_;

  // 1. Input, then completions; whatever they post waits for the next frame.
  auto inputs = std::move(inputs_);
  auto posts = std::move(posts_);
  inputs_.clear();
  posts_.clear();
  for (auto* list : {&inputs, &posts})
    for (auto& p : *list) {
      if (!scope::alive(p.scope)) continue;
      scope::Guard g(p.scope);
      p.fn();
    }
  inputs.clear();
  posts.clear();

  // 2. Timers.
  timers_->fireDue(now_);
  // 3. Playheads.
  advanceAllPlayheads(*stage_);
  // 4. Tweens.
  tweens_->step(now_);
  // 5. enterFrame.
  broadcastEnterFrame();
  // 6. Render.
  if (onRender) onRender();
}

void Runtime::post(std::function<void()> completion) {
  if (completion) posts_.push_back({std::move(completion), scope::current()});
}

void Runtime::postInput(std::function<void()> input) {
  if (input) inputs_.push_back({std::move(input), scope::current()});
}

void Runtime::registerEnterFrame(EventDispatcher* d) {
  if (!d) return;
  for (auto& e : enterFrame_)
    if (e.live && e.raw == d) return;
  enterFrame_.push_back({Weak<EventDispatcher>(d), d, true});
}

void Runtime::unregisterEnterFrame(EventDispatcher* d) {
  for (auto& e : enterFrame_)
    if (e.live && e.raw == d) {
      e.live = false;
      enterFrameDirty_ = true;
    }
  // Compacted after the next broadcast, not here: this runs inside d's
  // destructor, where dropping the last Weak to d would free its weak block
  // under ~Object.
}

std::size_t Runtime::enterFrameCount() const {
  std::size_t n = 0;
  for (auto& e : enterFrame_)
    if (e.live && e.d) ++n;
  return n;
}

void Runtime::compactEnterFrame() {
  if (!enterFrameDirty_) return;
  enterFrameDirty_ = false;
  std::erase_if(enterFrame_, [](const EnterFrameEntry& e) { return !e.live || !e.d; });
}

void Runtime::broadcastEnterFrame() {
  // Only those registered before the broadcast; indices stay put because
  // removal only marks entries until the broadcast ends.
  std::size_t n = enterFrame_.size();
  ++broadcasting_;
  for (std::size_t i = 0; i < n; ++i) {
    if (!enterFrame_[i].live) continue;
    Ref<EventDispatcher> d = enterFrame_[i].d.lock();
    if (!d) {
      enterFrameDirty_ = true;
      continue;
    }
    d->dispatchAtTarget(make<Event>(Event::ENTER_FRAME));
  }
  --broadcasting_;
  if (!broadcasting_) compactEnterFrame();
}

double Runtime::random() {
  // 53 random bits: uniform in [0, 1), the same on every platform.
  return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

std::int64_t Runtime::wallClockMs() const {
  if (wallBase_ >= 0) return wallBase_ + now_;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t getTimer() { return Runtime::current().now(); }

}  // namespace rt
