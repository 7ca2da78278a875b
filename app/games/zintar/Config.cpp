/*
 * Fills in the shared cover configuration for this game: its skins, its scenes and where the
 * chosen difficulty goes.
 */
#include "games/zintar/Config.h"

#include "games/zintar/GameSingleton.h"
#include "games/zintar/SceneDifficult.h"
#include "games/zintar/SceneGame.h"

namespace games::zintar {

namespace {
arithcover::CoverConfig make() {
  arithcover::CoverConfig c;
  c.coverSkin = "znt.scene_cover";
  c.difficultSkin = "znt.scene_difficult";
  c.choice = arithcover::CoverConfig::Choice::Scene;
  c.difficult = framework::utils::classOf<SceneDifficult>();
  c.game = framework::utils::classOf<SceneGame>();
  // The singleton is fetched at each call, not captured when the configuration is built.
  c.setDifficulty = [](int k) { GameSingleton::I()->difficulty = k; };
  return c;
}
}  // namespace

const arithcover::CoverConfig& cover() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const arithcover::CoverConfig c = make();
  return c;
}

}  // namespace games::zintar
