/*
 * Builds the register box from its skin and sends a filled-in form to RankConnectManager, while
 * the login button asks RankManager to go back.
 */
#include "leaderboard/rankUI/ui/box/BoxRegister.h"

#include "leaderboard/rankUI/Message.h"
#include "leaderboard/rankUI/RankConnectManager.h"
#include "leaderboard/rankUI/RankManager.h"
#include "rt/events/MouseEvent.h"

namespace leaderboard::rankUI::ui::box {

BoxRegister::BoxRegister() : UIBoxBase(Skin("rank_box_register")) {
  username_txt = rt::make<InputTxtItem>(Skin(part("username_txt")));
  playername_txt = rt::make<InputTxtItem>(Skin(part("playername_txt")));
  password_txt = rt::make<InputTxtItem>(Skin(part("password_txt")), true);
  passwordAgain_txt = rt::make<InputTxtItem>(Skin(part("passwordAgain_txt")), true);
  register_btn = rt::make<TouchScreenButton>(Skin(part("register_btn")));
  login_btn = rt::make<TouchScreenButton>(Skin(part("login_btn")));
  register_btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    auto& m = RankManager::I();
    std::string user = username_txt->text(), nick = playername_txt->text();
    std::string pass = password_txt->text(), again = passwordAgain_txt->text();
    // The checks run one by one and stop at the first failure, so a click shows at most one tip.
    if (user.empty()) return m.showTips(Message::INPUT_USERNAME);
    if (nick.empty()) return m.showTips(Message::INPUT_PLAYERNAME);
    if (pass.empty()) return m.showTips(Message::INPUT_PASSWORD);
    if (again.empty()) return m.showTips(Message::INPUT_PASSWORD_AGAIN);
    // Compared only once both are filled, so a missing repetition gets its own tip and not the
    // mismatch one.
    if (pass != again) return m.showTips(Message::INPUT_PASSWORD_CONFIRM);
    // The nickname goes last here, after the password, unlike the order of the checks.
    RankConnectManager::I().register_(user, pass, nick);
  });
  login_btn->addEventListener(rt::MouseEvent::CLICK, [](rt::Event&) { RankManager::I().showLogin(); });
}

}  // namespace leaderboard::rankUI::ui::box
