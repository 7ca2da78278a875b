/*
 * Builds this game's settings for the shared cover and difficulty code on the first request, then
 * hands out that same object each time.
 */
#include "games/frondel/Config.h"

#include "games/frondel/BoxDifficult.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/SceneGame.h"

namespace games::frondel {

namespace {
arithcover::CoverConfig make() {
  arithcover::CoverConfig c;
  c.coverSkin = "frd.scene_cover";
  c.difficultSkin = "frd.box_difficult";
  c.choice = arithcover::CoverConfig::Choice::Box;
  c.difficult = framework::utils::classOf<BoxDifficult>();
  c.game = framework::utils::classOf<SceneGame>();
  // The choice lands in the singleton, where it selects the questions and multiplies the score
  // changes.
  c.setDifficulty = [](int d) { GameSingleton::I()->difficult = d; };
  return c;
}
}  // namespace

const arithcover::CoverConfig& cover() {
  static const arithcover::CoverConfig c = make();
  return c;
}

}  // namespace games::frondel
