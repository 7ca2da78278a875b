/*
 * Fills the kit's settings for this game once, on the first config() call, and returns that same
 * object afterwards.
 */
#include "games/gorrimay/Config.h"

#include "games/gorrimay/GameSingleton.h"
#include "games/gorrimay/SceneCover.h"
#include "games/gorrimay/SceneGame.h"

namespace games::gorrimay {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "gorrimay";
  c.prefix = "grm";
  c.gameId = 10;
  c.library = wordkit::LibraryKind::Character;
  c.defaultBook = wordkit::BookVO(1, 1, 1, 1);
  c.pick = wordkit::PickRule::All;
  c.levels = false;
  c.help = wordkit::GameConfig::Help::None;
  c.coverSkin = "grm.scene_cover";
  c.endSkin = "grm.scene_end";
  c.sounds = {"grm.s_bg", "grm.s_game_name", "grm.s_level", "grm.s_right", "grm.s_right_one", "grm.s_wrong"};
  // Run later, not while make() fills c: GameSingleton's constructor itself calls config() for
  // defaultBook, which needs c to be complete by then.
  c.state = [] { return static_cast<wordkit::GameState*>(GameSingleton::I().get()); };
  c.dropState = [] { GameSingleton::destory(); };
  // Only the class is named here; no scene is created while the settings are filled.
  c.cover = framework::utils::classOf<SceneCover>();
  c.game = framework::utils::classOf<SceneGame>();
  return c;
}
}  // namespace

const wordkit::GameConfig& config() {
  static const wordkit::GameConfig c = make();
  return c;
}

}  // namespace games::gorrimay
