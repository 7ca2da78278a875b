#pragma once
// The skin binder: a display object that shows one skin, either a linked
// clip made anew or a child already placed inside another skin, whose place,
// depth and transform the view then takes. Views find the skin's parts by
// instance name, carry a data value, a position setter, enabled and selected
// flags (a disabled view takes no pointer input) and a one-time teardown.
#include <string>

#include "rt/core/Value.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::qrm::myTools::ui {

class SkinView : public rt::Sprite {
 public:
  explicit SkinView(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);
  ~SkinView() override;

  // A new instance of a linked class (null when the library has none).
  static rt::Ref<rt::DisplayObject> linked(const std::string& className);

  rt::DisplayObject* skin() const { return skin_.get(); }
  // The skin as a frame-animated clip (null when it is not one).
  rt::MovieClip* skinClip() const { return dynamic_cast<rt::MovieClip*>(skin_.get()); }
  // A direct child of the skin by instance name, or null.
  rt::DisplayObject* part(const std::string& name) const;
  // Wraps the skin's part `name` in a view of class T, which takes its place.
  template <class T>
  rt::Ref<T> wrap(const std::string& name) {
    rt::DisplayObject* p = part(name);
    return p ? pools::create<T>(rt::Ref<rt::DisplayObject>(p)) : nullptr;
  }

  const rt::Value& data() const { return data_; }
  virtual void setData(const rt::Value& v) { data_ = v; }
  void setPoint(double px, double py) {
    setX(px);
    setY(py);
  }

  bool enabled() const { return enabled_; }
  virtual void setEnabled(bool v);
  bool selected() const { return selected_; }
  virtual void setSelected(bool v) { selected_ = v; }

  // Lets go of the pin the constructor took; pools::create calls it once.
  void unpin() {
    if (!pinned_) return;
    pinned_ = false;
    release();
  }

  bool destroyed() const { return destroyed_; }
  // Once: takes the view off the display and lets the skin go.
  virtual void destory();

  std::string className() const override { return "SkinView"; }

 private:
  rt::Ref<rt::DisplayObject> skin_;
  rt::Value data_;
  bool enabled_ = true, selected_ = false, destroyed_ = false;
  bool childrenBefore_ = true;
  bool pinned_ = true;  // mouseChildren while enabled
};

}  // namespace shell::qrm::myTools::ui
