/*
 * Scales a box to the stage and wires its optional close button to RankManager.
 */
#include "leaderboard/rankUI/ui/UIBoxBase.h"

#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/UIManager.h"
#include "rt/events/MouseEvent.h"

namespace leaderboard::rankUI::ui {

UIBoxBase::UIBoxBase(const Skin& skin) : UIBase(skin) {
  setScale(UIManager::fitScale());
  if (rt::MovieClip* c = part("close_btn")) {
    close_btn = rt::make<TouchScreenButton>(Skin(c));
    close_btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
      // Runs before the box is hidden, because a box goes to the pool with its fields as they
      // stand and would carry the secrets into its next use.
      forgetSecrets();
      auto& m = RankManager::I();
      m.clearQueue();
      m.hideBox();
      m.hideLoading();
    });
  }
}

rt::MovieClip* UIBoxBase::part(const std::string& name) const {
  return dynamic_cast<rt::MovieClip*>(content->getChildByName(name));
}

}  // namespace leaderboard::rankUI::ui
