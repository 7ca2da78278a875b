#pragma once
// Tweens on the virtual clock (seconds), stepped once per frame after the
// playheads. A new tween of a target's property takes that property from any
// running tween of the same target. onComplete runs after the tween has left
// the active set, so it may start or kill tweens freely.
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

struct Vars {
  std::vector<std::pair<Prop, double>> props;     // display properties of the target
  std::vector<std::pair<double*, double>> fields;  // plain numeric fields
  double delay = 0;  // seconds
  Ease ease = Ease::QuadOut;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
};

class Tween : public Object {
 public:
  ~Tween() override;
  void pause();
  void resume();
  // Stops where it stands; onComplete is not called.
  void kill();
  // Jumps to the end values and completes (onComplete runs).
  void complete();
  bool active() const { return active_; }
  bool paused() const { return paused_; }
  double duration() const { return duration_; }
  Object* pin() const { return pin_.get(); }
  DisplayObject* target() const { return target_; }

  // Engine internals.
  struct Channel {
    Prop prop{};
    double* field = nullptr;
    double start = 0, end = 0;
    bool started = false;
    bool live = true;
  };
  Tween(DisplayObject* target, Ref<Object> pin, double seconds, Vars vars, bool from);
  void begin(double now);
  // Returns true when finished.
  bool step(double now);
  std::vector<Channel>& channels() { return channels_; }
  scope::Id scope() const { return scope_; }
  void finishInternal();

 private:
  friend class Engine;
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
  scope::Id scope_;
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
  struct Step {
    enum class Kind { Tween, Wait, Call } kind;
    DisplayObject* target = nullptr;
    Ref<Object> pin;
    double seconds = 0;
    Vars vars;
  };
  void startStep(double now);
  std::vector<Step> steps_;
  std::size_t index_ = 0;
  Ref<Tween> running_;
  double waitEnd_ = -1, pausedAt_ = -1;
  std::function<void()> onComplete_;
  bool active_ = false, paused_ = false, begun_ = false;
  scope::Id scope_;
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
  ~Engine();
  void add(Ref<Tween> t);
  void add(Ref<Sequence> s);
  void remove(Tween* t);
  void remove(Sequence* s);
  void step(std::int64_t nowMs);
  void killTweensOf(const void* target, bool complete);
  bool isTweening(const void* target) const;
  std::size_t activeCount() const { return tweens_.size() + sequences_.size(); }
  double nowSeconds() const { return now_; }
  void clear();

 private:
  std::vector<Ref<Tween>> tweens_;
  std::vector<Ref<Sequence>> sequences_;
  double now_ = 0;
};

}  // namespace rt::tween
