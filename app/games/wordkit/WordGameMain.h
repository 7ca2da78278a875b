#pragma once
// The game root of a word game: its title sound, the book a host passes,
// the cover at start, and the teardown of its state and recording player.
#include "framework/display/GameMain.h"
#include "games/wordkit/GameConfig.h"

namespace games::wordkit {

class WordGameMain : public framework::display::GameMain {
 public:
  explicit WordGameMain(const GameConfig& config);

  // A book in data ("book" with version, subject, grade, term) is stored
  // before the first cover draws its unit.
  void init(const std::string& jobPath = "", const std::string& quePath = "",
            const rt::Value& data = rt::Value()) override;

  const GameConfig& config;

 protected:
  void startGame() override;
  // The recording player first (it stops its recording and drops its reads),
  // then the state singleton.
  void dropSingletons() override;
};

}  // namespace games::wordkit
