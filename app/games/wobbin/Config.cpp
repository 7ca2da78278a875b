/*
 * Fills the cover settings that lead from the cover through the difficulty box to the play scene,
 * and keeps them in one shared object.
 */
#include "games/wobbin/Config.h"

#include "games/wobbin/BoxDifficult.h"
#include "games/wobbin/GameSingleton.h"
#include "games/wobbin/SceneGame.h"

namespace games::wobbin {

namespace {
arithcover::CoverConfig make() {
  arithcover::CoverConfig c;
  c.coverSkin = "wbn.scene_cover";
  c.difficultSkin = "wbn.box_difficult";
  c.choice = arithcover::CoverConfig::Choice::Box;
  c.difficult = framework::utils::classOf<BoxDifficult>();
  c.game = framework::utils::classOf<SceneGame>();
  // The singleton is looked up when a difficulty is chosen, not when the settings are made.
  c.setDifficulty = [](int d) { GameSingleton::I()->difficult = d; };
  c.itemSound = "wbn.s_click";
  return c;
}
}  // namespace

const arithcover::CoverConfig& cover() {
  // Made on the first call; later calls return the same object.
  static const arithcover::CoverConfig c = make();
  return c;
}

}  // namespace games::wobbin
