#pragma once
#include "games/glenquist/Config.h"
#include "games/glenquist/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::glenquist {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::glenquist::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::glenquist
