#pragma once
// Tweens on the virtual clock (seconds), stepped once per frame after the
// playheads. A new tween of a target's property takes that property from any
// running tween of the same target. onComplete runs after the tween has left
// the active set, so it may start or kill tweens freely.
//
// A tween starts (reads its start values, takes its properties from older
// running tweens) at its creation time plus its delay; one made during a step
// is first stepped on the next frame. Tweens and sequences run inside the
// scope current when they were made and are dropped without callbacks once
// it is closed. A running tween pins its target (or the owner of its fields).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "rt/core/Object.h"
#include "rt/core/Scope.h"

namespace rt {
class DisplayObject;
}

namespace rt::tween {

enum class Ease { QuadOut, QuadIn, QuadInOut, Linear, CircOut, CircIn, BackInOut, BackOut, BackIn };
double applyEase(Ease e, double t);  // t in 0..1

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

// Every member has an initializer, so designated initializers may name any
// subset: {.props = {{Prop::X, 10}}, .onComplete = f}.
struct Vars {
  std::vector<std::pair<Prop, double>> props{};      // display properties of the target
  std::vector<std::pair<double*, double>> fields{};  // plain numeric fields
  double delay = 0;                                  // seconds
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete{};
  std::function<void()> onUpdate{};
};

class Engine;
class Sequence;

class Tween : public Object {
 public:
  ~Tween() override;
  // Pause and resume keep the remaining time: the end moves by the pause.
  void pause();
  void resume();
  // Stops where it stands; onComplete is not called.
  void kill();
  // Jumps to the end values (onUpdate runs once more) and completes (onComplete runs).
  void complete();
  bool active() const { return active_; }
  bool paused() const { return paused_; }
  double duration() const { return duration_; }
  Object* pin() const { return pin_.get(); }
  DisplayObject* target() const { return target_; }
  // Clock seconds at which it starts (after the delay) and ends.
  double startTime() const { return startTime_; }
  double endTime() const { return startTime_ + duration_; }

  // Engine internals.
  struct Channel {
    Prop prop{};
    double* field = nullptr;
    double start = 0, end = 0;
    bool started = false;
    bool live = true;
  };
  Tween(DisplayObject* target, Ref<Object> pin, double seconds, Vars vars, bool from);
  // Reads the start values (sets them for a from tween) and takes the
  // properties from older running tweens of the same target.
  void begin(double now);
  // Returns true when it reached the end (the caller finishes it).
  bool step(double now);
  std::vector<Channel>& channels() { return channels_; }
  scope::Id scope() const { return scope_; }
  // Leaves the active set, then runs onComplete and lets the target go.
  void finishInternal();

 private:
  friend class Engine;
  friend class Sequence;
  void arm(Engine* engine, double createdAt);
  double read(const Channel& c) const;
  void write(const Channel& c, double v);
  void stop();  // leave the active set without callbacks
  void letGo();
  double clock() const;
  bool touches(const void* p) const;
  // o is p, seen through any of its bases.
  static bool same(const Object* o, const void* p);

  DisplayObject* target_;
  Ref<Object> pin_;  // keeps the target (or the owner of the fields) alive
  double duration_;
  Vars vars_;
  bool from_;
  std::vector<Channel> channels_;
  double startTime_ = -1;  // seconds on the clock when it starts (after the delay)
  double pausedAt_ = -1;
  bool active_ = false;
  bool paused_ = false;
  bool begun_ = false;
  scope::Id scope_;
  std::uint64_t serial_;  // creation order, for "older"
  Engine* engine_ = nullptr;
};

// A chain of steps run one after another: tweens, waits and calls.
class Sequence : public Object {
 public:
  Sequence();
  ~Sequence() override;
  Sequence& to(DisplayObject* target, double seconds, Vars vars);
  Sequence& toFields(Ref<Object> owner, double seconds, Vars vars);
  Sequence& wait(double seconds);
  Sequence& call(std::function<void()> fn);
  Sequence& onComplete(std::function<void()> fn);
  // Starts on the next step of the engine; called once.
  Ref<Sequence> start();
  void pause();
  void resume();
  void kill();
  bool active() const { return active_; }
  bool paused() const { return paused_; }

  // Engine internals.
  bool step(double now);

 private:
  friend class Engine;
  struct Step {
    enum class Kind { Tween, Wait, Call } kind;
    DisplayObject* target = nullptr;
    Ref<Object> pin;
    double seconds = 0;
    Vars vars;  // for a call, the function is vars.onComplete
  };
  // Runs the call step at index_ and moves past it.
  void runCallStep();
  void startStep(double now);
  void completeAll();  // the remaining steps at once, then onComplete
  void finish();
  void letGo();
  bool touches(const void* p) const;
  double clock() const;

  std::vector<Step> steps_;
  std::size_t index_ = 0;
  Ref<Tween> running_;
  double stepStart_ = 0, pausedAt_ = -1;
  std::function<void()> onComplete_;
  bool active_ = false, paused_ = false, begun_ = false;
  int inStep_ = 0;
  scope::Id scope_;
  Engine* engine_ = nullptr;
};

// Tween a display object's properties to the given values.
Ref<Tween> to(DisplayObject* target, double seconds, Vars vars);
// From the given values to the present ones.
Ref<Tween> from(DisplayObject* target, double seconds, Vars vars);
// Tween plain numeric fields (vars.fields); owner is kept alive while it runs.
Ref<Tween> toFields(Ref<Object> owner, double seconds, Vars vars);
Ref<Sequence> sequence();
// Stops every tween and sequence on the target; complete: jump to the end values first.
void killTweensOf(const void* target, bool complete = false);
bool isTweening(const void* target);

class Engine {
 public:
  // clock: the runtime's ms clock, for the creation time of new tweens;
  // without it, the time of the latest step.
  explicit Engine(const std::int64_t* clockMs = nullptr) : clock_(clockMs) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  void add(Ref<Tween> t);
  void add(Ref<Sequence> s);
  void remove(Tween* t);
  void remove(Sequence* s);
  void step(std::int64_t nowMs);
  void killTweensOf(const void* target, bool complete);
  bool isTweening(const void* target) const;
  std::size_t activeCount() const { return tweens_.size() + sequences_.size(); }
  double nowSeconds() const { return now_; }
  // The clock in seconds now (between steps too).
  double clockSeconds() const { return clock_ ? *clock_ / 1000.0 : now_; }
  // Drops everything without callbacks.
  void clear();

 private:
  friend class Tween;
  void overwrite(Tween* t);
  std::vector<Ref<Tween>> tweens_;
  std::vector<Ref<Sequence>> sequences_;
  double now_ = 0;
  const std::int64_t* clock_;
};

}  // namespace rt::tween
