#pragma once
#include "games/mizzard/Config.h"
#include "games/mizzard/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::mizzard {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::mizzard::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::mizzard
