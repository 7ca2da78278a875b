#pragma once
// A wrapper around one skin clip: the skin, not the wrapper, stands on the
// display list, and listeners added through the wrapper go onto the skin.
// The skin is none (an empty clip), a class name looked up in the asset
// library (an empty clip when the library lacks it), or a clip wrapped in place.
#include <climits>
#include <string>

#include "rt/core/Value.h"
#include "rt/display/MovieClip.h"
#include "rt/events/EventDispatcher.h"
#include "rt/time/TimerQueue.h"

namespace leaderboard::rankUI::ui {

struct Skin {
  Skin() = default;
  Skin(const char* name) : className(name ? name : "") {}
  Skin(std::string name) : className(std::move(name)) {}
  Skin(rt::Ref<rt::MovieClip> c) : clip(std::move(c)) {}
  Skin(rt::MovieClip* c) : clip(c) {}
  std::string className;
  rt::Ref<rt::MovieClip> clip;
};

class UIBase : public rt::EventDispatcher {
 public:
  explicit UIBase(const Skin& skin = Skin());
  ~UIBase() override;

  rt::Ref<rt::MovieClip> content;

  void setContent(const Skin& skin);
  bool useUpdate() const { return useUpdate_; }
  void setUseUpdate(bool v);
  const rt::Value& data() const { return data_; }
  virtual void setData(const rt::Value& v) { data_ = v; }
  bool selected() const { return selected_; }
  virtual void setSelected(bool v) { selected_ = v; }
  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool v) { enabled_ = v; }

  // The skin facade (the members this module uses).
  void stop() { content->stop(); }
  void play() { content->play(); }
  void stopAtFrame(int frame) { content->gotoAndStop(frame); }
  void playFromFrame(int frame) { content->gotoAndPlay(frame); }
  rt::DisplayObject* addChild(rt::Ref<rt::DisplayObject> c) { return content->addChild(std::move(c)); }
  rt::DisplayObject* getChildByName(const std::string& n) const { return content->getChildByName(n); }
  double x() const { return content->x(); }
  double y() const { return content->y(); }
  void setX(double v) { content->setX(v); }
  void setY(double v) { content->setY(v); }
  double alpha() const { return content->alpha(); }
  void setAlpha(double v) { content->setAlpha(v); }
  bool visible() const { return content->visible(); }
  void setVisible(bool v) { content->setVisible(v); }
  double width() const { return content->width(); }
  double height() const { return content->height(); }
  void setScale(double s) {
    content->setScaleX(s);
    content->setScaleY(s);
  }
  rt::DisplayObjectContainer* parent() const { return content->parent(); }
  double mouseX() const { return content->mouseX(); }
  double mouseY() const { return content->mouseY(); }
  int currentFrame() const { return content->currentFrame(); }
  int totalFrames() const { return content->totalFrames(); }
  rt::ListenerId addEventListener(const std::string& type, rt::Listener fn, bool capture = false, int priority = 0) {
    return content->addEventListener(type, std::move(fn), capture, priority);
  }
  void removeEventListener(rt::ListenerId id) { content->removeEventListener(id); }
  bool dispatchEvent(rt::Ref<rt::Event> e) { return content->dispatchEvent(std::move(e)); }

  // Off the display and back to the pool of its own class, unchanged.
  virtual void dispose();
  void clearDelay();
  // The one-time teardown; nothing in the app calls it.
  virtual void destory();

 protected:
  virtual void update() {}
  rt::TimerId delay = 0;
  bool destored = false;

 private:
  void runUpdate();
  rt::Value data_;
  bool selected_ = false;
  bool enabled_ = true;
  bool useUpdate_ = false;
};

}  // namespace leaderboard::rankUI::ui
