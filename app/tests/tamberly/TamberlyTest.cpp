/*
 * Brings the stub-hosted game from launch to a board that takes taps. The current scene is looked
 * up anew at each call, so play() is null until the play scene stands and again once another
 * replaces it.
 */
#include "TamberlyTest.h"

#include "framework/Framework.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/tamberly/SceneCover.h"

namespace tmbtest {

framework::display::ui::UISceneBase* TamberlyTest::scene() const {
  return framework::manager::SceneManager::I()->scene();
}

games::tamberly::SceneGame* TamberlyTest::play() const { return dynamic_cast<games::tamberly::SceneGame*>(scene()); }

void TamberlyTest::toPlay(std::uint64_t seed) {
  using framework::manager::GameManager;
  // Seeding comes before the launch, so random draws made while the game starts already follow
  // this seed.
  runtime.seed(seed);
  host->launch(rt::make<games::tamberly::Kva_tamberly>());
  auto* cover = dynamic_cast<games::tamberly::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  EXPECT_FALSE(GameManager::I()->canClick);
  EXPECT_EQ(count("tmb.s_bg"), 1);  // heard during the count-in
  EXPECT_EQ(count("tmb.s_level"), 0);
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(count("tmb.s_level"), 1);
}

bool TamberlyTest::untilOpen() {
  // At most 240 frames; losing the play scene also ends the wait, and the result is then false.
  for (int i = 0; i < 24 * 10 && play() && !framework::manager::GameManager::I()->canClick; ++i) frames(1);
  return play() && framework::manager::GameManager::I()->canClick;
}

}  // namespace tmbtest
