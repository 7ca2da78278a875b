/*
 * Builds the login box from its skin and wires its two buttons: a login click checks both fields
 * and hands them to RankConnectManager, a register click asks RankManager for the register box.
 */
#include "leaderboard/rankUI/ui/box/BoxLogin.h"

#include "leaderboard/rankUI/Message.h"
#include "leaderboard/rankUI/RankConnectManager.h"
#include "leaderboard/rankUI/RankManager.h"
#include "rt/events/MouseEvent.h"

namespace leaderboard::rankUI::ui::box {

BoxLogin::BoxLogin() : UIBoxBase(Skin("rank_box_login")) {
  username_txt = rt::make<InputTxtItem>(Skin(part("username_txt")));
  password_txt = rt::make<InputTxtItem>(Skin(part("password_txt")), true);
  login_btn = rt::make<TouchScreenButton>(Skin(part("login_btn")));
  register_btn = rt::make<TouchScreenButton>(Skin(part("register_btn")));
  login_btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    std::string user = username_txt->text(), pass = password_txt->text();
    // The first empty field ends the click with its own tip, so login() is never called with an
    // empty name or password.
    if (user.empty()) return RankManager::I().showTips(Message::INPUT_USERNAME);
    if (pass.empty()) return RankManager::I().showTips(Message::INPUT_PASSWORD);
    RankConnectManager::I().login(user, pass);
  });
  register_btn->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { RankManager::I().showRegister(); });
}

}  // namespace leaderboard::rankUI::ui::box
