/*
 * Fills in the settings by which the word games' kit runs this game: names, default book, skins,
 * sounds, state and scenes. make() builds them once, at the first config() call, and later calls
 * return the same object.
 */
#include "games/skarnow/Config.h"

#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/SceneCover.h"
#include "games/skarnow/SceneGame.h"
#include "games/skarnow/SceneHelp.h"

namespace games::skarnow {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "skarnow";
  c.prefix = "skn";
  c.gameId = 12;
  c.library = wordkit::LibraryKind::Word;
  c.defaultBook = wordkit::BookVO(1, 1, 4, 1);
  c.pick = wordkit::PickRule::All;
  c.levels = false;
  c.help = wordkit::GameConfig::Help::Scene;
  c.coverSkin = "skn.scene_cover";
  c.endSkin = "skn.scene_end";
  c.sounds = {"skn.s_be_hurt", "skn.s_be_kill", "skn.s_bg",    "skn.s_game_name",
              "skn.s_hurt",    "skn.s_kill",    "skn.s_right", "skn.s_shoot"};
  // A plain pointer that owns nothing: the state belongs to the singleton until dropState ends it.
  c.state = [] { return static_cast<wordkit::GameState*>(GameSingleton::I().get()); };
  c.dropState = [] { GameSingleton::destory(); };
  // Classes, not objects: no scene is made while the settings are built.
  c.cover = framework::utils::classOf<SceneCover>();
  c.game = framework::utils::classOf<SceneGame>();
  c.helpClass = framework::utils::classOf<SceneHelp>();
  return c;
}
}  // namespace

const wordkit::GameConfig& config() {
  static const wordkit::GameConfig c = make();
  return c;
}

}  // namespace games::skarnow
