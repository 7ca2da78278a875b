#pragma once
// The register box: user name, nickname, password and its repetition (both
// masked), register and login buttons.
#include "leaderboard/rankUI/ui/InputTxtItem.h"
#include "leaderboard/rankUI/ui/UIBoxBase.h"

namespace leaderboard::rankUI::ui::box {

class BoxRegister : public UIBoxBase {
 public:
  BoxRegister();
  void forgetSecrets() override {
    password_txt->setText("");
    passwordAgain_txt->setText("");
  }

  rt::Ref<InputTxtItem> username_txt, playername_txt, password_txt, passwordAgain_txt;
  rt::Ref<TouchScreenButton> register_btn, login_btn;
};

}  // namespace leaderboard::rankUI::ui::box
