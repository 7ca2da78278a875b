#pragma once
// The base of every scene: opens the input gate and listens for pause and
// resume on the bus and for the host's screen events on the stage.
#include "framework/display/ui/UIGameBase.h"

namespace framework::display::ui {

class UISceneBase : public UIGameBase {
 public:
  explicit UISceneBase(Skin skin = Skin()) : UIGameBase(std::move(skin)) {}
  // Base build, then canClick = true, then addListeners().
  void build() override;
  void destory() override;

 protected:
  // Register through addListener (bus or any dispatcher): removeListeners()
  // then removes them all, so an override only adds.
  virtual void addListeners();
  virtual void removeListeners();
  virtual void pauseGame() {}
  virtual void resumeGame() {}
  virtual void activateGame();
  virtual void deactivateGame();

 private:
  void onPause(rt::Event&) { pauseGame(); }
  void onResume(rt::Event&) { resumeGame(); }
  void onActivate(rt::Event&) { activateGame(); }
  void onDeactivate(rt::Event&) { deactivateGame(); }
};

}  // namespace framework::display::ui
