#pragma once
// The base of modal boxes: opens and hides at once, optional close button.
#include <functional>

#include "framework/display/ui/UIGameBase.h"
#include "rt/events/MouseEvent.h"

namespace framework::display::box {

class BoxBase : public ui::UIGameBase {
 public:
  explicit BoxBase(ui::Skin skin = ui::Skin()) : UIGameBase(std::move(skin)) {}
  // Base build, then the skin's close_btn, whose click calls close().
  void build() override;

  rt::Ref<rt::MovieClip> close_btn;

  virtual void show(bool useTween = true, std::function<void()> callBack = nullptr);
  virtual void hide(bool useTween = true, std::function<void()> callBack = nullptr);

 protected:
  virtual void close();
  virtual void onShow();
  virtual void onHide();

 private:
  void onCloseClick(rt::MouseEvent&) { close(); }
  std::function<void()> showCallBack_;
  std::function<void()> hideCallBack_;
};

}  // namespace framework::display::box
