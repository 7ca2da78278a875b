/*
 * Ties a word game to its GameConfig: init() stores the host's book in the state, startGame()
 * shows the configured cover, and dropSingletons() releases what the game shared.
 */
#include "games/wordkit/WordGameMain.h"

#include "framework/manager/GameController.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::wordkit {

WordGameMain::WordGameMain(const GameConfig& c) : GameMain(c.titleSound()), config(c) {}

void WordGameMain::init(const std::string& jobPath, const std::string& quePath, const rt::Value& data) {
  const rt::Value& book = data["book"];
  // A repeated init, or one after teardown, leaves the stored book alone; without a book the state
  // is not touched here.
  if (!initialised() && !destroyed() && gameLayer && !book.isNone()) {
    auto field = [&](const char* k) { return static_cast<std::int32_t>(book[k].toInt()); };
    config.state()->bookVO = BookVO(field("version"), field("subject"), field("grade"), field("term"));
  }
  GameMain::init(jobPath, quePath, data);
}

void WordGameMain::startGame() {
  GameMain::startGame();
  framework::manager::GameController::I()->showScene(config.cover);
}

void WordGameMain::dropSingletons() {
  SoundPlayer::destory();
  config.dropState();
}

}  // namespace games::wordkit
