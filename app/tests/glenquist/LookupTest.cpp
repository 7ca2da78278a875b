// Every child the word cards with pictures name is in their skins: a run
// through the cover, a wrong card flying back, the exit confirmation, every
// word answered to the end scene and back to the cover reports no missing or
// mistyped child.
#include "GlenquistTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/glenquist/SceneCover.h"
#include "games/glenquist/SceneEnd.h"
#include "testkit/ScreenRun.h"

namespace glqtest {

class LookupTest : public GlenquistTest {
 protected:
  // Taps the card and waits until its flight (and a flight back) is over.
  void answer(CardCn* c) {
    ASSERT_NE(c, nullptr);
    tapObject(c->content.get());
    auto busy = [] { return playScene()->flying || !framework::manager::GameManager::I()->canClick; };
    for (int i = 0; i < 30 && playScene() && !playScene()->isOver && busy(); ++i) frames(1);
  }
};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  testkit::ScreenRun run(*this);
  runtime.seed(6);
  host->launch(rt::make<games::glenquist::Kva_glenquist>());
  auto* cover = run.waitFor<games::glenquist::SceneCover>();
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  SceneGame* play = run.waitFor<SceneGame>();
  ASSERT_NE(play, nullptr);
  for (int i = 0; i < 200 && !play->playing(); ++i) frames(1);
  frames(13);  // the rows have slid in
  answer(wrongCard(play));
  ASSERT_TRUE(run.declineExit());
  for (int i = 0; i < 40 && playScene() && !play->isOver; ++i) answer(rightCard(play));
  EXPECT_TRUE(GameSingleton::I()->win);
  auto* end = run.waitFor<games::glenquist::SceneEnd>();
  ASSERT_NE(end, nullptr);
  tapObject(end->cover_btn->content.get());
  ASSERT_NE(run.waitFor<games::glenquist::SceneCover>(), nullptr);
  EXPECT_EQ(run.childFaults(), std::vector<std::string>{});
}

}  // namespace glqtest
