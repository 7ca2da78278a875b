// Tables of the mosquito game's rules on its state: the question draw for
// every unit size, the number of questions, and the answer gate's taps.
#include <algorithm>
#include <map>
#include <set>

#include "MizzardTest.h"
#include "Play.h"
#include "framework/Framework.h"

namespace mzdtest {

using games::wordkit::word::WordVO;

class RulesTest : public MizzardTest {
 protected:
  void TearDown() override {
    GameSingleton::destory();
    MizzardTest::TearDown();
  }
  // A unit of n records; two of them share a text, so identity is what counts.
  std::vector<rt::Ref<WordVO>>& unit(int n) {
    auto& list = GameSingleton::I()->wordList;
    list.clear();
    for (int i = 0; i < n; ++i) {
      auto w = rt::make<WordVO>();
      w->english = i == 1 ? "word0" : "word" + std::to_string(i);
      list.push_back(w);
    }
    return list;
  }
};

TEST_F(RulesTest, EveryUnitSizeDrawsItsQuestionsWithDistinctOtherWords) {
  for (int n = 1; n <= 17; ++n) {
    SCOPED_TRACE("unit of " + std::to_string(n));
    runtime.seed(static_cast<std::uint64_t>(n));
    auto& list = unit(n);
    const int questions = std::min(n, 10);
    EXPECT_EQ(GameSingleton::I()->questionCount(), questions);
    for (int k = 1; k <= questions; ++k) {
      auto ques = GameSingleton::I()->getQues(k);
      ASSERT_EQ(ques.size(), static_cast<std::size_t>(std::min(n, 4)));
      EXPECT_EQ(ques.front(), list[static_cast<std::size_t>(k) - 1]) << "question k asks word k";
      std::set<WordVO*> seen;
      for (auto& w : ques) {
        EXPECT_NE(std::find(list.begin(), list.end(), w), list.end());
        EXPECT_TRUE(seen.insert(w.get()).second) << "a record twice";
      }
    }
    EXPECT_TRUE(GameSingleton::I()->getQues(0).empty());
    EXPECT_TRUE(GameSingleton::I()->getQues(n + 1).empty());
  }
  unit(0);
  EXPECT_EQ(GameSingleton::I()->questionCount(), 0);
  EXPECT_TRUE(GameSingleton::I()->getQues(1).empty());
}

TEST_F(RulesTest, TheOtherWordsComeFromTheWholeUnitAlike) {
  runtime.seed(21);
  auto& list = unit(12);
  std::map<WordVO*, int> drawn;
  const int draws = 1200;
  for (int i = 0; i < draws; ++i)
    for (std::size_t j = 1; j < 4; ++j) ++drawn[GameSingleton::I()->getQues(5)[j].get()];
  EXPECT_EQ(drawn.count(list[4].get()), 0u) << "the answer is never one of the others";
  EXPECT_EQ(drawn.size(), 11u);
  for (auto& [w, times] : drawn) {
    // 3 of 11 per draw: about 327 each
    EXPECT_GT(times, 260) << w->english;
    EXPECT_LT(times, 400) << w->english;
  }
}

}  // namespace mzdtest
