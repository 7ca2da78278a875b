#pragma once
#include "games/skarnow/Config.h"
#include "games/skarnow/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::skarnow {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::skarnow::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::skarnow
