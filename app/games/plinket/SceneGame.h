#pragma once
#include "games/plinket/Config.h"
#include "games/plinket/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::plinket {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::plinket::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::plinket
