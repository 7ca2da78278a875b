#pragma once
// The root of the shell's screens, boxes, effects and map views: a skin view
// with a per-frame hook, shortcuts to the shell event bus and pooling.
#include <string>

#include "shell/com/event/MyEventDispatcher.h"
#include "shell/qrm/myTools/ui/SkinView.h"

namespace shell::com::display::ui {

class UIBase : public qrm::myTools::ui::SkinView {
 public:
  SHELL_CLASS(UIBase)
  explicit UIBase(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);
  ~UIBase() override;

  bool useUpdate() const { return useUpdate_; }
  // While true, update() runs once per frame from the shell frame ticker.
  void setUseUpdate(bool v);

  void dispatch(const std::string& type, const rt::Value& data = {});
  template <class C, class E>
  void addListener(const std::string& type, C* obj, void (C::*m)(E&), bool useCapture = false, int priority = 0) {
    event::MyEventDispatcher::I().addEventListener(type, obj, m, useCapture, priority);
  }
  template <class C, class E>
  void removeListener(const std::string& type, C* obj, void (C::*m)(E&), bool useCapture = false) {
    event::MyEventDispatcher::I().removeEventListener(type, obj, m, useCapture);
  }

  rt::MovieClip* mc() const { return skinClip(); }
  // Off the display and back into the shell pool under its own class.
  virtual void dispose();
  void destory() override;

 protected:
  virtual void update() {}

 private:
  bool useUpdate_ = false;
};

}  // namespace shell::com::display::ui
