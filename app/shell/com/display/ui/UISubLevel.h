#pragma once
// The base of full screens, shown one at a time by the screen stack.
#include <functional>

#include "shell/com/display/ui/UIBase.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

namespace shell::com::display::ui {

class UISubLevel : public UIBase {
 public:
  SHELL_CLASS(UISubLevel)
  using CallBack = std::function<void()>;
  explicit UISubLevel(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);

  // Optional; a click sends "返回上一个界面".
  rt::Ref<qrm::myTools::ui::TouchScreenButton> back_btn;

  // In place at once (no slide, whatever showType says), then create().
  virtual void show(int showType = 0, CallBack callBack = nullptr);
  // Closes pointer input; the screen stays on display until disposed.
  virtual void hide();
  virtual void doHide(int hideType = 0);
  // Back into the screen stack's view cache, not the shell pool.
  void dispose() override;
  void destory() override;

 protected:
  // Opens pointer input and calls the kept callback once.
  virtual void create();

 private:
  void onBack(rt::Event&);
  CallBack callBack_;
};

}  // namespace shell::com::display::ui
