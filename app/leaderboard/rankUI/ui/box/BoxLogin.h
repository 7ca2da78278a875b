#pragma once
// The login box: user name and (masked) password, login and register buttons.
#include "leaderboard/rankUI/ui/InputTxtItem.h"
#include "leaderboard/rankUI/ui/UIBoxBase.h"

namespace leaderboard::rankUI::ui::box {

class BoxLogin : public UIBoxBase {
 public:
  BoxLogin();
  void forgetSecrets() override { password_txt->setText(""); }

  rt::Ref<InputTxtItem> username_txt, password_txt;
  rt::Ref<TouchScreenButton> login_btn, register_btn;
};

}  // namespace leaderboard::rankUI::ui::box
