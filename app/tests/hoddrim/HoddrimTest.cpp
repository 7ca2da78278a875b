/*
 * Puts a race straight onto its play scene: the participant list is refilled and the board built
 * before the scene is shown, and play() then asks the scene manager for it.
 */
#include "HoddrimTest.h"

#include "framework/Framework.h"
#include "games/hoddrim/Kva_hoddrim.h"

namespace hdmtest {

void HoddrimTest::startRace(int board, std::vector<std::pair<int, int>> who, std::uint64_t seed) {
  // Seeded before the board is built, since MapVO draws its '6' cells.
  runtime.seed(seed);
  if (!host->game) host->launch(rt::make<games::hoddrim::Kva_hoddrim>());
  auto g = GameVO::I();
  g->playerList.clear();
  for (auto [id, type] : who) g->playerList.push_back(rt::make<PlayerVO>(id, type));
  g->mapVO = rt::make<games::hoddrim::vo::MapVO>(board);
  framework::manager::GameController::I()->showScene<games::hoddrim::scene::SceneGame>();
  ASSERT_NE(play(), nullptr);
}

games::hoddrim::scene::SceneGame* HoddrimTest::play() const {
  return dynamic_cast<games::hoddrim::scene::SceneGame*>(framework::manager::SceneManager::I()->scene());
}

}  // namespace hdmtest
