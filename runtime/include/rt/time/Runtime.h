#pragma once
// The one runtime of an app run: stage, virtual millisecond clock, frame
// ticker, timers, tweens, and the queue of completions (files, HTTP, sound
// ends) delivered on the next frame.
//
// Order inside a frame:
//   1. queued input and completions, in the order they were posted
//   2. due timers (due time, then creation order)
//   3. clip playheads advance (pre-order walk of the stage)
//   4. tweens step
//   5. enterFrame to every registered dispatcher, in order of registration
//   6. render (the host's hook)
// The clock starts at 0; frame n (n = 1, 2, ...: frameCount() once it ran)
// starts at floor(n * 1000 / frameRate) ms, so every second holds exactly
// frameRate frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "rt/core/Object.h"
#include "rt/core/Scope.h"

namespace rt {

class Stage;
class EventDispatcher;
class TimerQueue;
namespace tween {
class Engine;
}

class Runtime {
 public:
  Runtime(int stageWidth = 1024, int stageHeight = 768, double frameRate = 24);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The live runtime (the latest made and not yet destroyed); aborts when there is none.
  static Runtime& current();
  static bool exists();

  Stage& stage() { return *stage_; }
  double frameRate() const;
  std::int64_t now() const { return now_; }  // virtual ms since start
  std::int64_t frameCount() const { return frame_; }
  std::int64_t nextFrameTime() const;  // start of the next frame, ms

  // Runs every frame whose start is at or before now + ms, then sets the clock to now + ms.
  void advance(std::int64_t ms);
  // Runs exactly one frame (the clock moves to its start time).
  void stepFrame();
  // Real-time hosts: run the frames due at real time t (ms since start).
  // After a long stall (more than a quarter second behind) it runs one frame
  // at t and counts on from there instead of catching up.
  void runUntil(std::int64_t t);

  // Delivered in phase 1 of the next frame (never during the current call),
  // inside the scope current when posted; dropped when that scope is closed.
  void post(std::function<void()> completion);
  // Input goes first within phase 1, before other completions of that frame.
  void postInput(std::function<void()> input);
  std::size_t pendingPosts() const { return posts_.size() + inputs_.size(); }

  TimerQueue& timers() { return *timers_; }
  tween::Engine& tweens() { return *tweens_; }

  // enterFrame registry (maintained by EventDispatcher). A dispatcher
  // registered during the broadcast is first called on the next frame.
  void registerEnterFrame(EventDispatcher* d);
  void unregisterEnterFrame(EventDispatcher* d);
  std::size_t enterFrameCount() const;

  // The host's render step (phase 6).
  std::function<void()> onRender;

  // One seedable random source for the whole app.
  void seed(std::uint64_t s) { rng_.seed(s); }
  double random();  // uniform in [0, 1)
  std::mt19937_64& rng() { return rng_; }

  // Wall-clock ms since 1970 (real, or fixed base + virtual time for tests).
  std::int64_t wallClockMs() const;
  void setWallClockBase(std::int64_t msSince1970) { wallBase_ = msSince1970; }

 private:
  struct Posted {
    std::function<void()> fn;
    scope::Id scope;
  };
  struct EnterFrameEntry {
    Weak<EventDispatcher> d;
    EventDispatcher* raw;  // identity, also once the object is being destroyed
    bool live;
  };
  void runFrame();
  void broadcastEnterFrame();
  void compactEnterFrame();
  void syncRate();
  void clearQueues();
  std::int64_t frameStart(std::int64_t n) const;

  std::unique_ptr<Stage, void (*)(Stage*)> stage_;
  std::unique_ptr<TimerQueue> timers_;
  std::unique_ptr<tween::Engine> tweens_;
  std::int64_t now_ = 0;
  std::int64_t frame_ = 0;      // frames run so far
  std::int64_t lastStart_ = 0;  // start of the latest frame run
  // Frame n starts at baseMs_ + floor((n - baseFrame_) * 1000 / rate_).
  std::int64_t baseFrame_ = 0, baseMs_ = 0;
  double rate_ = 24;
  std::vector<Posted> posts_, inputs_;
  std::vector<EnterFrameEntry> enterFrame_;
  bool enterFrameDirty_ = false;
  int broadcasting_ = 0;
  std::mt19937_64 rng_{12345};
  std::int64_t wallBase_ = -1;
  Runtime* previous_ = nullptr;
};

// Virtual ms since the runtime started.
std::int64_t getTimer();

}  // namespace rt
