/*
 * Describes the spelling game to the kit: its skins, sounds, scene classes and the rule for
 * picking words. The object is filled on the first call of config() and shared by reference
 * afterwards.
 */
#include "games/vorpley/Config.h"

#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneGame.h"

namespace games::vorpley {

namespace {
wordkit::GameConfig make() {
  wordkit::GameConfig c;
  c.title = "vorpley";
  c.prefix = "vrp";
  c.gameId = 2;
  c.library = wordkit::LibraryKind::Word;
  c.defaultBook = wordkit::BookVO(1, 1, 4, 1);
  c.pick = wordkit::PickRule::TenRandomByLength;
  c.levels = true;
  c.help = wordkit::GameConfig::Help::None;
  c.coverSkin = "vrp.scene_cover";
  c.endSkin = "vrp.scene_end";
  c.sounds = {"vrp.s_bg", "vrp.s_game_name", "vrp.s_level", "vrp.s_right", "vrp.s_wrong"};
  // Both lambdas go to the singleton when called, so this long-lived object holds no state of a
  // launch.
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

}  // namespace games::vorpley
