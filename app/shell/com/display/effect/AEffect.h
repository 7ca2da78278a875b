#pragma once
// The base of short-lived effects; pointer input is off for it and its
// children. Every kind ends in dispose(), back into the shell pool.
#include "shell/com/display/ui/UIBase.h"
#include "shell/qrm/myTools/pools/EmptySprite.h"

namespace shell::com::display::effect {

class AEffect : public ui::UIBase {
 public:
  SHELL_CLASS(AEffect)
  explicit AEffect(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);

  // The blocking shade the effect manager may hand over; the effect releases it.
  rt::Ref<qrm::myTools::pools::EmptySprite> black;

  // 1 played clip, 2 pop and rise, 3 tip (2 s, then a 1 s fade).
  virtual void startEffect(int type = 1);
  void dispose() override;
  void destory() override;

 protected:
  void update() override;
  void releaseBlack();
};

}  // namespace shell::com::display::effect
