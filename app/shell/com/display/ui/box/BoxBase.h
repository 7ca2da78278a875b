#pragma once
// The base of the shell's pop-up boxes. A box opens and closes without
// animation; when it is disposed it sends "关闭窗口" on itself.
#include "shell/com/display/ui/UIBase.h"
#include "shell/qrm/myTools/pools/EmptySprite.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

namespace shell::com::display::ui::box {

class BoxBase : public UIBase {
 public:
  SHELL_CLASS(BoxBase)
  static constexpr const char* CLOSE_BOX = "关闭窗口";
  explicit BoxBase(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);

  // Optional; a click closes the box.
  rt::Ref<qrm::myTools::ui::TouchScreenButton> close_btn;
  // The shade the box manager hands over; the box releases it.
  rt::Ref<qrm::myTools::pools::EmptySprite> black;

  virtual void reset();
  virtual void showBoxEffect(bool tween = true);
  virtual void close(bool tween = true);
  // Releases the shade, goes back into the box cache, then sends "关闭窗口" on itself.
  void dispose() override;
  void destory() override;

 protected:
  // Hands the shade back to the pool; a second call does nothing.
  void releaseBlack();

 private:
  void onClose(rt::Event&);
};

}  // namespace shell::com::display::ui::box
