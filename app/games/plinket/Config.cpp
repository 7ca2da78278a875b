/*
 * Fills the one record through which the word games' kit learns this game's skins, sounds, rules,
 * state and scene classes.
 */
#include "games/plinket/Config.h"

#include "games/plinket/BoxHelp.h"
#include "games/plinket/GameSingleton.h"
#include "games/plinket/SceneCover.h"
#include "games/plinket/SceneGame.h"

namespace games::plinket {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "plinket";
  c.prefix = "plk";
  c.gameId = 13;
  c.library = wordkit::LibraryKind::Sentence;
  c.defaultBook = wordkit::BookVO(1, 1, 4, 1);
  c.pick = wordkit::PickRule::All;
  c.levels = false;
  c.help = wordkit::GameConfig::Help::Box;
  c.coverSkin = "plk.scene_cover";
  c.endSkin = "plk.scene_end";
  c.sounds = {"plk.s_bg", "plk.s_game_name", "plk.s_hit", "plk.s_out", "plk.s_right", "plk.s_stand"};
  // Only a function is stored. Calling I() here could construct GameSingleton, whose constructor
  // calls config() while its static is still being initialised.
  c.state = [] { return static_cast<wordkit::GameState*>(GameSingleton::I().get()); };
  c.dropState = [] { GameSingleton::destory(); };
  c.cover = framework::utils::classOf<SceneCover>();
  c.game = framework::utils::classOf<SceneGame>();
  c.helpClass = framework::utils::classOf<BoxHelp>();
  return c;
}
}  // namespace

const wordkit::GameConfig& config() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const wordkit::GameConfig c = make();
  return c;
}

}  // namespace games::plinket
