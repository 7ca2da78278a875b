#pragma once
// The game root: its fixed stack of layers, the start of its frame ticker
// and its teardown. Every game's entry class derives from it.
#include <string>

#include "kva/IKvaGame.h"
#include "rt/core/Scope.h"
#include "rt/display/Sprite.h"

namespace framework::display {

class GameMain : public rt::Sprite, public kva::IKvaGame {
 public:
  explicit GameMain(std::string sound = "");
  ~GameMain() override;

  void init(const std::string& jobPath = "", const std::string& quePath = "",
            const rt::Value& data = rt::Value()) override;
  // The framework's teardown, then dropSingletons(); afterwards nothing the
  // game started (tween, timer, listener, frame hook) is called again.
  void destroy() override;

  // Everything the game registers runs in this scope; it closes at destroy().
  rt::scope::Id teardownScope() const { return scope_; }
  bool initialised() const { return inited_; }
  bool destroyed() const { return destroyed_; }
  rt::Sprite* layer() const { return gameLayer.get(); }

  std::string className() const override { return "GameMain"; }

 protected:
  virtual void importSound() {}
  virtual void startGame();
  // The game's own singletons (its GameSingleton and any other). They are
  // ended after the framework has torn down the scenes, boxes and pieces that
  // use them, so nothing makes them anew on the way out.
  virtual void dropSingletons() {}

  rt::Ref<rt::Sprite> gameLayer;

 private:
  void onAddedToStage(rt::Event&);
  std::string sound_;
  rt::scope::Id scope_;
  rt::ListenerId added_ = 0;
  bool inited_ = false;
  bool destroyed_ = false;
};

}  // namespace framework::display
