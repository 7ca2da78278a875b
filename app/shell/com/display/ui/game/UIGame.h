#pragma once
// The game host screen: runs one mini-game fitted into the design size and
// masked, turns the game's requests into shell actions, shows the share
// overlay at the game's result and ends the game when the child leaves it.
#include "kva/IKvaGame.h"
#include "kva/KvaGameEvent.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/time/TimerQueue.h"
#include "shell/com/display/ui/UISubLevel.h"
#include "shell/com/display/ui/game/GameFit.h"
#include "shell/com/display/ui/game/UIShare.h"

namespace shell::com::display::ui::game {

class UIGame : public UISubLevel {
 public:
  SHELL_CLASS(UIGame)
  static constexpr const char* SKIN = "ui_game";
  static constexpr int SHARE_DELAY = 100;
  explicit UIGame(rt::Ref<rt::DisplayObject> skin = nullptr);

  rt::Weak<rt::DisplayObject> gameBg;
  rt::Ref<rt::Shape> maskShape;
  rt::Ref<rt::Sprite> containerGame;

  // [none, game root, job path, logical width, logical height]: starts the game.
  void setData(const rt::Value& v) override;
  // Leaving the game: ends it, hands back the overlay, into the screen cache.
  void dispose() override;
  void destory() override;

  rt::DisplayObject* gameRoot() const { return root_.get(); }
  UIShare* share() const { return share_.get(); }
  const GameFit& fit() const { return fit_; }
  bool sharePending() const { return shareTimer_ != 0; }

 private:
  void listen(bool on);
  void endGame();
  void cancelShare();
  void handBackShare();
  void showShare(int score);
  void onEvent(kva::KvaGameEvent& e);
  void onExit();
  void onShowShare(int score);

  rt::Ref<rt::DisplayObject> root_;
  rt::Ref<UIShare> share_;
  GameFit fit_;
  rt::TimerId shareTimer_ = 0;
};

}  // namespace shell::com::display::ui::game
