/*
 * Drives the puzzle in the stub host by taps and frames, as a player would. A game is launched
 * first and a level opened, then tapCell, answer for a question, and settle follow one another.
 * The play scene is looked up afresh at each step, since a finished level may have replaced it.
 */
#include "NubbickTest.h"

#include "framework/Framework.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/nubbick/SceneCover.h"

namespace nbktest {

framework::display::ui::UISceneBase* NubbickTest::scene() const {
  return framework::manager::SceneManager::I()->scene();
}

void NubbickTest::launch(std::optional<std::string> slot, std::uint64_t seed) {
  runtime.seed(seed);
  host->slot = std::move(slot);
  host->launch(rt::make<games::nubbick::Kva_nubbick>());
}

void NubbickTest::playLevel(int level) {
  GameSingleton::I()->curLevel = level;
  framework::manager::GameController::I()->showScene<SceneGame>();
  ASSERT_NE(play(), nullptr);
  for (int i = 0; i < 24 * 5 && !framework::manager::GameManager::I()->canClick; ++i) frames(1);
  ASSERT_TRUE(framework::manager::GameManager::I()->canClick) << "the count-in ended";
}

void NubbickTest::tapCell(int row, int col) {
  ASSERT_NE(play(), nullptr);
  rt::Point p = play()->map->index2position({static_cast<double>(row), static_cast<double>(col)});
  tap(p.x, p.y);
  frames(1);
}

void NubbickTest::answer(bool right) {
  ASSERT_NE(play(), nullptr);
  auto& box = *play()->queBox;
  ASSERT_TRUE(box.visible());
  // With right true this taps the choice that reads as the answer, with false the first that does
  // not: for answer 7 and choices 5, 7, false taps 5.
  for (std::size_t i = 0; i < box.txtList.size(); ++i)
    if ((box.txtList[i]->text() == std::to_string(box.queVO.answer)) == right) {
      tapObject(box.btnList[i]->content.get());
      frames(1);
      return;
    }
  FAIL() << "no such choice";
}

void NubbickTest::settle() {
  // The state is checked before a frame is spent, so a settled board costs none; the limit is 240
  // frames.
  for (int i = 0; i < 24 * 10; ++i) {
    SceneGame* s = play();
    if (!s) return;
    if (!s->map->moving() && blocksStill(*s->map) && (GameSingleton::I()->canClickGrid || s->waiting())) return;
    frames(1);
  }
  ADD_FAILURE() << "the move never ended";
}

}  // namespace nbktest
