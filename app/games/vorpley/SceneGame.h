#pragma once
#include "games/vorpley/Config.h"
#include "games/vorpley/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::vorpley {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::vorpley::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::vorpley
