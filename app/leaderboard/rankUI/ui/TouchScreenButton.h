#pragma once
// A three-frame button on a skin: 1 at rest, 2 while pressed, 3 when disabled
// or selected (frame 1 where the skin has too few). `enabled` only freezes the
// frames: taps still reach "click" listeners.
#include "leaderboard/rankUI/ui/UIBase.h"

namespace leaderboard::rankUI::ui {

class TouchScreenButton : public UIBase {
 public:
  explicit TouchScreenButton(const Skin& skin = Skin());
  void setEnabled(bool v) override;
  void setSelected(bool v) override;
  void destory() override;

 protected:
  void up();    // the rest frame
  void over();  // the pressed frame
  rt::MovieClip* mc() const { return content.get(); }

 private:
  void show(int frame);
  rt::ListenerId down_ = 0, out_ = 0, release_ = 0;
};

}  // namespace leaderboard::rankUI::ui
