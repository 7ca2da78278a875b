/*
 * Fills the kit's settings for this game once and returns the same const object on every call.
 */
#include "games/glenquist/Config.h"

#include "games/glenquist/GameSingleton.h"
#include "games/glenquist/SceneCover.h"
#include "games/glenquist/SceneGame.h"

namespace games::glenquist {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "glenquist";
  c.prefix = "glq";
  c.gameId = 9;
  c.library = wordkit::LibraryKind::Word;
  c.defaultBook = wordkit::BookVO(1, 1, 4, 1);
  c.pick = wordkit::PickRule::TenRandom;
  c.levels = false;
  c.help = wordkit::GameConfig::Help::None;
  c.coverSkin = "glq.scene_cover";
  c.endSkin = "mzd.scene_end";
  c.sounds = {"glq.s_bg", "glq.s_game_name", "glq.s_right", "glq.s_wrong"};
  // Stays a lambda because GameSingleton's constructor calls config(): creating the state inside
  // make() would re-enter the initialisation of the static c.
  c.state = [] { return static_cast<wordkit::GameState*>(GameSingleton::I().get()); };
  c.dropState = [] { GameSingleton::destory(); };
  c.cover = framework::utils::classOf<SceneCover>();
  c.game = framework::utils::classOf<SceneGame>();
  return c;
}
}  // namespace

const wordkit::GameConfig& config() {
  // Built on the first call, so callers may keep the reference.
  static const wordkit::GameConfig c = make();
  return c;
}

}  // namespace games::glenquist
