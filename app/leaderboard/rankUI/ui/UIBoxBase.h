#pragma once
// The base of the three boxes: scaled to fit at construction; a close_btn,
// when the skin has one, drops the deferred calls and hides the box and the
// loading indicator.
#include "leaderboard/rankUI/ui/TouchScreenButton.h"

namespace leaderboard::rankUI::ui {

class UIBoxBase : public UIBase {
 public:
  explicit UIBoxBase(const Skin& skin);
  // Clears what must not stay in memory (the password fields).
  virtual void forgetSecrets() {}

  rt::Ref<TouchScreenButton> close_btn;

 protected:
  // A named child clip of the skin, wrapped in place.
  rt::MovieClip* part(const std::string& name) const;
};

}  // namespace leaderboard::rankUI::ui
