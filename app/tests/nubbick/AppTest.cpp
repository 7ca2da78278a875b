// The real app on a headless host: walk to building 6, play the block-grid
// puzzle through taps with the board model's solutions from level 1 to the end
// box and the share overlay, and back to the map; a level missed and played
// again with wrong answers; the level progress kept across a restart; a broken
// or out-of-range slot; and pictures of every screen.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "NubbickTest.h"
#include "Solve.h"
#include "Win.h"
#include "framework/Framework.h"
#include "framework/display/effect/FlyScore.h"
#include "games/nubbick/BoxEnd.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/nubbick/SceneCover.h"
#include "games/nubbick/SceneGame.h"
#include "games/nubbick/SceneHelp.h"
#include "games/nubbick/SceneLevel.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Json.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"
#include "testkit/FlyingLabels.h"
#include "testkit/ScoreLabels.h"

namespace nbktest {
namespace {

using games::nubbick::BoxEnd;
using games::nubbick::GameSingleton;
using games::nubbick::MapVO;
using games::nubbick::SceneGame;
constexpr int NUBBICK_ID = 6;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest() : AppFixture("nubbick", {{"nbk.scene_game", "nubbick"}}, &GameSingleton::exists, 6) {}
  // Each test starts the app itself, and may start it again.
  void SetUp() override { makeFolders(); }
  // Ends the app as a restart would: what is in memory goes, the files stay.
  void stopApp() override {
    endShownGame();
    AppFixture::stopApp();
  }
  // The save file with one slot for the block-grid puzzle.
  void writeSlot(const std::string& slot) {
    std::ofstream(base + "/storage/kelvara.txt", std::ios::binary)
        << rt::codec::Base64::encode(rt::codec::Json::write({{"gameData", {"2_6_" + slot}}, {"version", "1"}}));
  }
  std::string savedFile() const {
    std::ifstream in(base + "/storage/kelvara.txt", std::ios::binary);
    std::string b64((std::istreambuf_iterator<char>(in)), {});
    auto raw = rt::codec::Base64::decode(b64);
    return raw ? std::string(raw->begin(), raw->end()) : "";
  }

  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  BoxEnd* endBox() const { return dynamic_cast<BoxEnd*>(framework::manager::BoxManager::I()->box()); }

  bool waitFor(const std::function<bool()>& ok, int frames = 24 * 10) { return BoardPlayer(*host).waitFor(ok, frames); }
  // Map -> building 6 -> the cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::nubbick::Kva_nubbick>(NUBBICK_ID));
    ASSERT_NE(dynamic_cast<games::nubbick::SceneCover*>(scene()), nullptr) << rt::host::TreeDump::text(host->stage());
  }
  bool boardOpen() const { return BoardPlayer::boardOpen(); }
  void tapCell(const CellPos& p) { BoardPlayer(*host).tapCell(p); }
  void answer(bool right) { BoardPlayer(*host).answer(right); }
  int playTaps(const std::vector<CellPos>& taps, int wrongFirst = 0) {
    return BoardPlayer(*host).playTaps(taps, wrongFirst);
  }
  std::vector<CellPos> solution(int level, bool pass = true) { return BoardPlayer::solution(level, pass); }
  // From the cover: the level choice, its page turned to the level, the level's item.
  void chooseLevel(int level) {
    if (!dynamic_cast<games::nubbick::SceneLevel*>(scene())) {
      ASSERT_TRUE(tapName("level_btn"));
    }
    auto* lv = dynamic_cast<games::nubbick::SceneLevel*>(scene());
    ASSERT_NE(lv, nullptr);
    auto& box = *lv->levelBox;
    while (level > box.page * static_cast<int>(box.itemList.size())) tapAt(box.next_btn->content.get());
    tapAt(box.itemList[static_cast<std::size_t>((level - 1) % box.itemList.size())]->content.get());
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(GameSingleton::I()->curLevel, level);
  }
  // The open levels the level choice shows, page by page.
  std::vector<int> openLevels() {
    auto* lv = dynamic_cast<games::nubbick::SceneLevel*>(scene());
    EXPECT_NE(lv, nullptr);
    std::vector<int> open;
    if (!lv) return open;
    auto& box = *lv->levelBox;
    for (int p = 1; p <= box.pages(); ++p) {
      if (p > 1) tapAt(box.next_btn->content.get());
      for (auto& item : box.itemList)
        if (item->visible() && !item->lock()) open.push_back(item->id);
    }
    return open;
  }
  // A block of the bottom row tapped: the question box opens (and has stood 300 ms).
  void openQuestion() {
    for (int c = 0; c < 9; ++c)
      if (play()->map->model().hasBlock(8, c)) {
        tapCell({8, c});
        break;
      }
    ASSERT_TRUE(waitFor([this] { return play()->queBox->visible(); }));
    host->advance(300);
  }
  // The cover's way out: back button, yes.
  void leaveFromCover() {
    ASSERT_NE(dynamic_cast<games::nubbick::SceneCover*>(scene()), nullptr);
    leave();
  }
};

TEST_F(AppTest, FromBuilding6ThroughAllTwentyLevelsToTheEndBoxTheShareOverlayAndBack) {
  startApp();
  ASSERT_NO_FATAL_FAILURE(toCover());
  int expect = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, expect));
  RecordProperty("score", expect);
  EXPECT_NE(savedFile().find(R"(2_6_{\"passLevel\":20})"), std::string::npos) << savedFile();
  host->advance(500);
  ASSERT_NE(game()->share(), nullptr) << "the share overlay is on show";
  EXPECT_EQ(game()->share()->score(), expect);
  EXPECT_EQ(game()->share()->scoreText()->text(), "得分：" + std::to_string(expect));
  host->advance(1000);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  ASSERT_TRUE(tapName("cover_btn"));
  host->advance(200);
  EXPECT_EQ(game()->share(), nullptr) << "the end box took its share overlay away";
  leaveFromCover();
}

TEST_F(AppTest, ALevelMissedIsPlayedAgainWithWrongAnswersForALowerScore) {
  writeSlot(R"({"passLevel":12})");
  startApp();
  toCover();
  chooseLevel(13);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  // Out beside the exit: the level comes back a second later with its starting score.
  playTaps(solution(13, false));
  ASSERT_TRUE(waitFor([this] { return play()->waiting(); }, 24));
  EXPECT_NE(play()->map->model().cat().col, 1);
  host->advance(1100);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }, 24));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->map->model().key(), BoardModel(MapVO::createMap(13)).key());
  // Passed, with two wrong answers at the first question: 600 off, floored at 0.
  std::vector<CellPos> taps = solution(13);
  int clean = 0;
  {
    BoardModel m(MapVO::createMap(13));
    for (auto& p : taps) {
      m.tap(p.row, p.col);
      clean += 10 * static_cast<int>(m.group().size() * m.group().size());
      m.killGrids();
    }
  }
  playTaps(taps, 2);
  ASSERT_TRUE(waitFor([] { return GameSingleton::I()->passLevel == 13; }, 24 * 4));
  int score = GameSingleton::I()->gameScore;
  EXPECT_LT(score, clean);
  EXPECT_GE(score, clean - 600);
  ASSERT_TRUE(waitFor([this] { return boardOpen() && GameSingleton::I()->curLevel == 14; }, 24 * 4));
  EXPECT_EQ(game()->share(), nullptr) << "only the end box shares";
  ASSERT_TRUE(tapName("quit_btn"));
  host->stepFrame();
  leaveFromCover();
  EXPECT_NE(savedFile().find(R"(2_6_{\"passLevel\":13})"), std::string::npos);
}

TEST_F(AppTest, ALevelWonStaysWonAfterARestart) {
  startApp();
  toCover();
  ASSERT_TRUE(tapName("level_btn"));
  EXPECT_EQ(openLevels(), std::vector<int>{1}) << "nothing stored: only level 1";
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  playTaps(solution(1));
  ASSERT_TRUE(waitFor([this] { return boardOpen() && GameSingleton::I()->curLevel == 2; }, 24 * 4));
  ASSERT_TRUE(tapName("quit_btn"));
  host->stepFrame();
  leaveFromCover();
  stopApp();

  startApp();
  toCover();
  ASSERT_TRUE(tapName("level_btn"));
  EXPECT_EQ(openLevels(), (std::vector<int>{1, 2}));
}

TEST_F(AppTest, ABrokenOrOutOfRangeSlotOpensWhatItCan) {
  struct Case {
    const char* slot;
    std::vector<int> open;
  } cases[] = {
      {R"({"passLevel":)", {1}},
      {"not json at all", {1}},
      {R"({"passLevel":-3})", {1}},
      {R"({"passLevel":"5"})", {1, 2, 3, 4, 5, 6}},
      {R"({"passLevel":99})", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  for (const Case& c : cases) {
    writeSlot(c.slot);
    startApp();
    toCover();
    ASSERT_TRUE(tapName("level_btn"));
    EXPECT_EQ(openLevels(), c.open) << c.slot;
    ASSERT_TRUE(tapName("help_btn"));
    ASSERT_NE(dynamic_cast<games::nubbick::SceneHelp*>(scene()), nullptr);
    ASSERT_TRUE(tapName("start_btn"));
    EXPECT_EQ(GameSingleton::I()->curLevel, 1) << "the start buttons always start level 1";
    stopApp();
  }
}

// A wrong answer: "−300" rises from the stage's centre, its box apart from the
// wrong-answer mark's as long as the mark shows, and its digits stand out
// from what lies behind them at 300 and 700 ms (by 3 to 1 at least).
TEST_F(AppTest, TheMinus300IsReadableAndClearOfTheWrongMark) {
  startApp();
  toCover();
  chooseLevel(1);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  ASSERT_NO_FATAL_FAILURE(openQuestion());
  answer(false);
  std::vector<framework::display::effect::FlyScore*> labels = testkit::scoreLabels(*play()->content);
  ASSERT_FALSE(labels.empty());
  auto* label = labels.front();
  ASSERT_NE(testkit::wrongMark(), nullptr);
  std::vector<int> digits;
  for (auto& d : label->score->digits()) digits.push_back(d->currentFrame());
  EXPECT_EQ(digits, (std::vector<int>{3, 10, 10}));
  EXPECT_EQ(label->sign->currentFrame(), 2) << "minus";
  // The mark lands on the wrong choice.
  ASSERT_NE(play()->queBox->chosen(), nullptr);
  rt::Rectangle choice = play()->queBox->chosen()->content->getBounds(&host->stage());
  rt::Point mark = testkit::wrongMark()->content->localToGlobal({0, 0});
  EXPECT_TRUE(choice.contains(mark.x, mark.y)) << mark.x << ", " << mark.y;
  testkit::expectReadableBesideTheMark(*host, *label, testkit::wrongMark, [this](int looked) {
    ASSERT_TRUE(host->screenshot(std::string(NUBBICK_OUT) + "/nubbick_minus" + std::to_string(looked == 1 ? 300 : 700) +
                                 ".png"));
  });
}

// Pictures for a look by eye: the cover, the help, the level choice, the play at
// its busiest (blocks falling, the cat on its way) and with a question, the end box.
TEST_F(AppTest, LooksOfEveryScreen) {
  writeSlot(R"({"passLevel":11})");
  startApp();
  toCover();
  const std::string out = NUBBICK_OUT;
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_cover.png"));
  ASSERT_TRUE(tapName("help_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_help.png"));
  for (int page = 2; page <= 4 && tapName("next_btn"); ++page)
    ASSERT_TRUE(host->screenshot(out + "/nubbick_help" + std::to_string(page) + ".png"));
  ASSERT_TRUE(tapName("level_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_level.png"));
  chooseLevel(12);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  // The clearing that sets the most in motion, caught while its blocks fall and the cat moves.
  CellPos busiest{};
  std::size_t most = 0;
  for (const CellPos& p : play()->map->model().clearable()) {
    BoardModel b = play()->map->model();
    b.tap(p.row, p.col);
    games::nubbick::Move m = b.killGrids();
    if (!m.exited && m.falls.size() + m.steps.size() > most) {
      most = m.falls.size() + m.steps.size();
      busiest = p;
    }
  }
  tapCell(busiest);
  if (busiest.row == BoardModel::BOTTOM) answer(true);
  host->stepFrames(3);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_play.png"));
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  ASSERT_NO_FATAL_FAILURE(openQuestion());
  ASSERT_TRUE(host->screenshot(out + "/nubbick_question.png"));
  answer(false);
  host->stepFrames(4);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_wrong.png"));
  ASSERT_TRUE(tapName("quit_btn"));
  host->stepFrame();
  // The end box over the last level.
  GameSingleton::I()->passLevel = 19;
  chooseLevel(20);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  playTaps(solution(20));
  ASSERT_TRUE(waitFor([this] { return endBox() != nullptr; }, 24 * 8));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_end.png"));
}

}  // namespace
}  // namespace nbktest
