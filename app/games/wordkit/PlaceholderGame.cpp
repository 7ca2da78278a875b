/*
 * Clears the score and outcome when built, then hands over to the end scene through a zero-delay
 * timer, which leaves build() time to return first.
 */
#include "games/wordkit/PlaceholderGame.h"

#include "framework/manager/GameController.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/time/TimerQueue.h"

namespace games::wordkit {

PlaceholderGame::PlaceholderGame(const GameConfig& c, framework::utils::ClassRef end)
    : UISceneBase(), config(c), end_(std::move(end)) {}

void PlaceholderGame::build() {
  UISceneBase::build();
  GameState* state = config.state();
  state->gameScore = 0;
  state->win = false;
  // Not from inside build: the scene manager is still placing this scene.
  rt::Weak<PlaceholderGame> weak(this);
  delay = rt::setTimeout(
      [weak] {
        rt::Ref<PlaceholderGame> self = weak.lock();
        // The timer can fire after the scene was left: lock() gives null if the object is gone,
        // and isDestored() catches one that is still referenced. Otherwise self keeps it alive
        // through showScene().
        if (!self || self->isDestored()) return;
        self->delay = 0;
        framework::manager::GameController::I()->showScene(self->end_);
      },
      0);
}

void PlaceholderGame::destory() {
  if (destored) return;
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::wordkit
