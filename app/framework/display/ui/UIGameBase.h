#pragma once
// A wrapper around one skin clip: the base of every scene, box, piece,
// effect and widget. Made with utils::create<T>(...), which runs build()
// after the constructor; overrides of build() call their base first.
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/ui/Skin.h"
#include "framework/event/GameEvent.h"
#include "framework/event/GameEventDispatcher.h"
#include "framework/utils/ChildLookup.h"
#include "framework/utils/Guarded.h"
#include "framework/utils/Listeners.h"
#include "rt/core/Scope.h"
#include "rt/core/Value.h"
#include "rt/display/MovieClip.h"
#include "rt/events/EventDispatcher.h"
#include "rt/time/TimerQueue.h"

namespace framework::display::ui {

class UIGameBase : public rt::EventDispatcher {
 public:
  explicit UIGameBase(Skin skin = Skin());
  ~UIGameBase() override;

  // The constructor's virtual part: setContent(skin).
  virtual void build();

  rt::Ref<rt::MovieClip> content;

  // 1. the skin
  virtual void setContent(const Skin& skin = Skin());
  // 2. per-frame step on the game's frame ticker
  bool useUpdate() const { return useUpdate_; }
  virtual void setUseUpdate(bool v);
  // 4. any value; overrides show it, calling the base first
  virtual const rt::Value& data() const { return data_; }
  virtual void setData(const rt::Value& v) { data_ = v; }

  // 5. the skin facade
  void stop();
  void play();
  void stopAtFrame(int frame);
  void stopAtFrame(const std::string& label);
  void playFromFrame(int frame);
  void playFromFrame(const std::string& label);
  void prevFrame();
  void nextFrame();
  rt::DisplayObject* addChild(rt::Ref<rt::DisplayObject> child);
  void setChildIndex(rt::DisplayObject* child, int index);
  rt::DisplayObject* addChildAt(rt::Ref<rt::DisplayObject> child, int index);
  rt::Ref<rt::DisplayObject> removeChild(rt::DisplayObject* child);
  rt::Ref<rt::DisplayObject> removeChildAt(int index);
  void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);
  bool hitTestObject(const rt::DisplayObject* obj) const;
  bool hitTestObject(const UIGameBase* obj) const;
  bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
  void startDrag(bool lockCenter = false, std::optional<rt::Rectangle> bounds = std::nullopt);
  void stopDrag();
  rt::DisplayObject* mask() const;
  void setMask(rt::DisplayObject* m);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  rt::DisplayObjectContainer* parent() const;
  double mouseX() const;
  double mouseY() const;
  double x() const;
  void setX(double v);
  double y() const;
  void setY(double v);
  double alpha() const;
  void setAlpha(double v);
  double scaleX() const;
  void setScaleX(double v);
  double scaleY() const;
  void setScaleY(double v);
  double width() const;
  void setWidth(double v);
  double height() const;
  void setHeight(double v);
  double rotation() const;
  void setRotation(double v);
  bool visible() const;
  void setVisible(bool v);
  std::string name() const;
  void setName(const std::string& n);
  int currentFrame() const;
  int totalFrames() const;
  rt::Point position() const;
  void setPosition(const rt::Point& p);
  int numChildren() const;
  bool buttonMode() const;
  void setButtonMode(bool v);
  bool cacheAsBitmap() const;
  void setCacheAsBitmap(bool v);
  std::vector<rt::Filter> filters() const;
  void setFilters(std::vector<rt::Filter> f);
  bool mouseChildren() const;
  void setMouseChildren(bool v);
  bool mouseEnabled() const;
  void setMouseEnabled(bool v);
  rt::DisplayObject* getChildAt(int index) const;
  rt::DisplayObject* getChildByName(const std::string& name) const;
  rt::MovieClip* getClipByName(const std::string& name) const;
  int getChildIndex(const rt::DisplayObject* child) const;
  // The skin's child of that name as a T, never null; a missing or mistyped
  // child is reported with the skin's asset name and T, and an empty stand-in
  // takes its place (utils::ChildLookup).
  template <class T>
  T* child(const std::string& name) const {
    return utils::ChildLookup::child<T>(content.get(), name);
  }
  // For a child some skins or frames leave out: null unless there is a T of that name.
  template <class T>
  T* optionalChild(const std::string& name) const {
    return utils::ChildLookup::optionalChild<T>(content.get(), name);
  }

  // 6-8. the game event bus
  void dispatch(const std::string& type, const rt::Value& data = rt::Value());
  // Listeners registered here are removed by destory() (and when the object
  // goes); removeListener is only for one that must stop earlier.
  template <class C, class E>
  void addListener(const std::string& type, void (C::*hand)(E&)) {
    listeners_.add(event::GameEventDispatcher::I().get(), type, handlerObject<C>(), hand);
  }
  template <class C, class E>
  void removeListener(const std::string& type, void (C::*hand)(E&)) {
    listeners_.remove(event::GameEventDispatcher::peek(), type, handlerObject<C>(), hand);
  }
  // The same on any dispatcher: the stage, a skin's child, a channel. A
  // wrapper as target means its skin (a click on back_btn is one on its
  // content). A null target adds nothing.
  template <class D, class C, class E>
  void addListener(D* target, const std::string& type, void (C::*hand)(E&), bool useCapture = false, int priority = 0) {
    listeners_.add(dispatcherOf(target), type, handlerObject<C>(), hand, useCapture, priority);
  }
  template <class D, class C, class E>
  void addListener(const rt::Ref<D>& target, const std::string& type, void (C::*hand)(E&), bool useCapture = false,
                   int priority = 0) {
    addListener(target.get(), type, hand, useCapture, priority);
  }
  template <class D, class C, class E>
  void removeListener(D* target, const std::string& type, void (C::*hand)(E&), bool useCapture = false) {
    listeners_.remove(dispatcherOf(target), type, handlerObject<C>(), hand, useCapture);
  }
  template <class D, class C, class E>
  void removeListener(const rt::Ref<D>& target, const std::string& type, void (C::*hand)(E&), bool useCapture = false) {
    removeListener(target.get(), type, hand, useCapture);
  }

  // 9. back to GameObjectPool under its own class; tears nothing down
  virtual void dispose();
  // 10. cancels the pending one-shot timer in delay
  void clearDelay();
  // Calls fn once after ms, unless clearDelay() or the teardown comes first;
  // delay holds the timer until it fires. A pending delay is cancelled first.
  void startDelay(std::int64_t ms, std::function<void()> fn);
  // 11. one-time teardown
  virtual void destory();

  bool isDestored() const { return destored; }
  // The teardown scope current when the object was made (its game's).
  rt::scope::Id gameScope() const { return scope_; }
  // The wrapper whose skin this is (the skin's back-reference), or null.
  static UIGameBase* selfOf(const rt::DisplayObject* skin);

 protected:
  // 3. per-frame work
  virtual void update() {}
  // Removes every listener registered through addListener, at once.
  void removeAllListeners() { listeners_.removeAll(); }
  // guard(this, fn): fn that does nothing once this object is gone or torn
  // down (utils/Guarded.h), for timers, tweens' and sounds' ends, file reads.
  template <class T, class F>
  static auto guard(T* owner, F&& fn) {
    return utils::guard(owner, std::forward<F>(fn));
  }

  bool destored = false;
  rt::TimerId delay = 0;

 private:
  template <class C>
  C* handlerObject() {
    static_assert(std::is_base_of_v<UIGameBase, C>, "the handler must be a member of this object's class");
    return static_cast<C*>(this);
  }
  template <class D>
  static rt::EventDispatcher* dispatcherOf(D* target) {
    if constexpr (std::is_base_of_v<UIGameBase, D>) return target ? target->content.get() : nullptr;
    else return target;
  }
  void runUpdate() { update(); }
  Skin skin_;
  bool useUpdate_ = false;
  bool enabled_ = true;
  rt::Value data_;
  rt::scope::Id scope_;
  utils::Listeners listeners_;
};

}  // namespace framework::display::ui
