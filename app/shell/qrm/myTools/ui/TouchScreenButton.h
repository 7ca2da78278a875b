#pragma once
// A three-frame touch button: 1 rest, 2 pressed, 3 disabled or selected
// (frame 1 stands in for a frame the clip lacks). It sends nothing of its
// own; its owner listens for clicks, which a disabled button never lets through.
#include "shell/qrm/myTools/ui/SkinView.h"

namespace shell::qrm::myTools::ui {

class TouchScreenButton : public SkinView {
 public:
  SHELL_CLASS(TouchScreenButton)
  explicit TouchScreenButton(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);

  void setEnabled(bool v) override;
  void setSelected(bool v) override;
  virtual void up();
  virtual void over();
  rt::MovieClip* mc() const { return skinClip(); }
  void destory() override;

 private:
  void onDown(rt::Event&);
  void onUpOrOut(rt::Event&);
  void show(int frame);
};

}  // namespace shell::qrm::myTools::ui
