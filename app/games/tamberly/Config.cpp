/*
 * Builds the one configuration object through which the kit learns this game's skins, sounds,
 * scene classes and word rules. make() fills it on the first call of config(), and later calls
 * return a reference to that same object.
 */
#include "games/tamberly/Config.h"

#include "games/tamberly/GameSingleton.h"
#include "games/tamberly/SceneCover.h"
#include "games/tamberly/SceneGame.h"

namespace games::tamberly {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "tamberly";
  c.prefix = "tmb";
  c.gameId = 7;
  c.library = wordkit::LibraryKind::Word;
  c.defaultBook = wordkit::BookVO(1, 1, 4, 1);
  c.pick = wordkit::PickRule::TenRandom;
  c.minWords = 2;  // one word on each of the two boards at least
  c.levels = false;
  c.help = wordkit::GameConfig::Help::None;
  c.coverSkin = "tmb.scene_cover";
  c.endSkin = "tmb.scene_end";
  c.sounds = {"tmb.s_bg", "tmb.s_fly", "tmb.s_game_name", "tmb.s_level", "tmb.s_right", "tmb.s_wrong"};
  // The state is asked for at call time, not kept here, so no reference outlives what dropState
  // lets go.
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

}  // namespace games::tamberly
