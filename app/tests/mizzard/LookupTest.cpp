// Every child the mosquito game names is in its skins: a run through the
// cover, a wrong tap (the flight, the bite, the cow's tears), the exit
// confirmation, right answers with the spray to the end scene reports no
// missing or mistyped child.
#include "MizzardTest.h"
#include "Play.h"
#include "testkit/ScreenRun.h"

namespace mzdtest {

class LookupTest : public PlayFixture {};

TEST_F(LookupTest, ARunThroughEveryScreenFindsEveryNamedChild) {
  testkit::ScreenRun run(*this);
  toPlay(5);
  Player p(stage(), [this](int n) { frames(n); });
  ASSERT_TRUE(p.answer(false));
  ASSERT_TRUE(run.declineExit());
  while (play() && p.answer(true)) {
  }
  for (auto& f : p.faults) ADD_FAILURE() << f;
  toEnd();
  EXPECT_EQ(run.childFaults(), std::vector<std::string>{});
}

}  // namespace mzdtest
