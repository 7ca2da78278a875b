#pragma once
// The result screen of a word game: the final score, the win or lose sound,
// the host's share overlay, and a button back to a new cover.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "games/wordkit/GameConfig.h"
#include "rt/events/MouseEvent.h"

namespace games::wordkit {

class SceneEnd : public framework::display::ui::UISceneBase {
 public:
  explicit SceneEnd(const GameConfig& config);
  void build() override;
  // Asks the host to hide the share overlay, however the scene is left.
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> cover_btn;
  rt::Ref<framework::display::ui::UIScore> uiScore;

 protected:
  const GameConfig& config;

 private:
  void onCover(rt::MouseEvent&);
};

}  // namespace games::wordkit
