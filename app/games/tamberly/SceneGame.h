#pragma once
#include "games/tamberly/Config.h"
#include "games/tamberly/SceneEnd.h"
#include "games/wordkit/PlaceholderGame.h"

namespace games::tamberly {

// The play scene; for now it ends at once with score 0.
class SceneGame : public wordkit::PlaceholderGame {
 public:
  SceneGame() : wordkit::PlaceholderGame(::games::tamberly::config(), framework::utils::classOf<SceneEnd>()) {}
};

}  // namespace games::tamberly
