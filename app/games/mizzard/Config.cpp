/*
 * Fills in one settings record for the word-game kit and hands out the same record on each call,
 * built by make() on the first one.
 */
#include "games/mizzard/Config.h"

#include "games/mizzard/GameSingleton.h"
#include "games/mizzard/SceneCover.h"
#include "games/mizzard/SceneGame.h"

namespace games::mizzard {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "mizzard";
  c.prefix = "mzd";
  c.gameId = 5;
  c.library = wordkit::LibraryKind::Word;
  c.defaultBook = wordkit::BookVO(1, 1, 4, 1);
  c.pick = wordkit::PickRule::AllShuffled;
  c.levels = false;
  c.help = wordkit::GameConfig::Help::None;
  c.coverSkin = "mzd.scene_cover";
  c.endSkin = "mzd.scene_end";
  c.sounds = {"mzd.s_bg", "mzd.s_game_name", "mzd.s_level", "mzd.s_mos", "mzd.s_right"};
  // A lambda, so the state is reached only when this is called. GameSingleton's constructor calls
  // config() itself, so creating it here would re-enter the static while it is still being
  // initialised.
  c.state = [] { return static_cast<wordkit::GameState*>(GameSingleton::I().get()); };
  c.dropState = [] { GameSingleton::destory(); };
  c.cover = framework::utils::classOf<SceneCover>();
  c.game = framework::utils::classOf<SceneGame>();
  return c;
}
}  // namespace

const wordkit::GameConfig& config() {
  static const wordkit::GameConfig c = make();
  return c;
}

}  // namespace games::mizzard
