#pragma once
#include "games/gorrimay/Config.h"
#include "games/gorrimay/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::gorrimay {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::gorrimay::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::gorrimay
