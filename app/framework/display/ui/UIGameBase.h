#pragma once
// A wrapper around one skin clip: the base of every scene, box, piece,
// effect and widget. Made with utils::create<T>(...), which runs build()
// after the constructor; overrides of build() call their base first.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/ui/Skin.h"
#include "framework/event/GameEvent.h"
#include "framework/event/GameEventDispatcher.h"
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

  // 6-8. the game event bus
  void dispatch(const std::string& type, const rt::Value& data = rt::Value());
  template <class C, class E>
  void addListener(const std::string& type, void (C::*hand)(E&)) {
    event::GameEventDispatcher::I()->addEventListener(type, static_cast<C*>(this), hand);
  }
  template <class C, class E>
  void removeListener(const std::string& type, void (C::*hand)(E&)) {
    if (auto* bus = event::GameEventDispatcher::peek()) bus->removeEventListener(type, static_cast<C*>(this), hand);
  }

  // 9. back to GameObjectPool under its own class; tears nothing down
  virtual void dispose();
  // 10. cancels the pending one-shot timer in delay
  void clearDelay();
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

  bool destored = false;
  rt::TimerId delay = 0;

 private:
  void runUpdate() { update(); }
  Skin skin_;
  bool useUpdate_ = false;
  bool enabled_ = true;
  rt::Value data_;
  rt::scope::Id scope_;
};

}  // namespace framework::display::ui
