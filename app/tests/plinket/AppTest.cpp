// The real app on a headless host: walk to building 13, start the sentence
// bridge from its cover, drag the clouds onto the bridges by reading the play
// scene, and play to the result, once with every sentence right and once
// with a wrong order first for every sentence; find the score on the end
// scene and the share overlay, and go back to the map. And pictures of the
// cover, the help box, the longest sentence in play, a fall, a crossing and the result.
#include <gtest/gtest.h>

#include "Play.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/plinket/BoxHelp.h"
#include "games/plinket/Kva_plinket.h"
#include "games/plinket/SceneCover.h"
#include "games/plinket/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "games/wordkit/UnitReader.h"
#include "rt/host/TreeDump.h"
#include "rt/io/Files.h"
#include "testkit/AppFixture.h"

namespace plktest {
namespace {

constexpr int PLINKET_ID = 13;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest()
      : AppFixture("plinket", {{"wk.holder", "wordkit"}, {"plk.scene_game", "plinket"}}, &GameSingleton::exists) {}
  games::plinket::SceneEnd* end() const { return dynamic_cast<games::plinket::SceneEnd*>(scene()); }
  games::plinket::SceneCover* cover() const { return dynamic_cast<games::plinket::SceneCover*>(scene()); }
  bool shot(const std::string& name) { return host->screenshot(std::string(PLINKET_OUT) + "/" + name); }
  // Map → building 13 → cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<games::plinket::Kva_plinket>(PLINKET_ID));
    ASSERT_NE(cover(), nullptr);
  }
  // Cover → start → count-in.
  void toPlay() {
    ASSERT_NO_FATAL_FAILURE(toCover());
    ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  }
  // End scene → share overlay with the score → leave through the exit confirmation.
  void resultShareAndBack(int score) { endShareAndBack<games::plinket::SceneEnd>(score); }
};

TEST_F(AppTest, FromBuilding13EverySentenceRightToTheShareOverlayAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int total = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, total));
  RecordProperty("score", total);
  resultShareAndBack(total);
}

TEST_F(AppTest, TheCoversBackButtonReturnsToTheMapAndASecondLaunchStartsClean) {
  leaveTheCoverTwice([this] { toCover(); });
}

TEST_F(AppTest, AWrongOrderFirstForEverySentenceEndsWithALowerScore) {
  toPlay();
  Referee referee;
  Player player(host->stage(), [this](int n) { frames(n); });
  int total = allRight();
  int sentences = playScene()->sentences;
  playAll(player, true);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.falls, sentences);
  EXPECT_EQ(referee.crossings, sentences);
  int score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, referee.expected);
  EXPECT_LT(score, total);
  EXPECT_TRUE(GameSingleton::I()->win) << "the game cannot be lost";
  RecordProperty("score", score);
  resultShareAndBack(score);
}

TEST_F(AppTest, TheBackButtonPausesTheWalkNoGoesOnYesLeavesForTheMap) {
  toPlay();
  Player player(host->stage(), [this](int n) { frames(n); });
  SceneGame* s = playScene();
  player.fill(s, false);
  for (int i = 0; i < 24 * 10 && s->dudu->status() == "stop"; ++i) host->stepFrame();
  ASSERT_EQ(s->dudu->status(), "run");
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  EXPECT_TRUE(s->dudu->pause());
  double x = s->dudu->x();
  host->advance(2000);
  EXPECT_EQ(s->dudu->x(), x);
  ASSERT_TRUE(tapName("no_btn")) << rt::host::TreeDump::text(host->stage());
  host->advance(300);
  EXPECT_GT(s->dudu->x(), x);
  ASSERT_NO_FATAL_FAILURE(leave());
  EXPECT_FALSE(games::wordkit::SoundPlayer::exists());
}

// Pictures for a look by eye: the cover, the help box, the longest sentence of
// the units half laid with a cloud held, a fall, the far side, and the result.
TEST_F(AppTest, LooksOfTheCoverHelpPlayFallAndResult) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  host->advance(500);
  ASSERT_TRUE(shot("plinket_cover.png"));
  ASSERT_TRUE(tapName("help_btn"));
  host->advance(800);
  auto* help = dynamic_cast<games::plinket::BoxHelp*>(framework::manager::BoxManager::I()->box());
  ASSERT_NE(help, nullptr);
  rt::Rectangle r = help->content->getBounds(&host->stage());
  EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1024 && r.y + r.height <= 768)
      << "the help page is on the stage";
  ASSERT_TRUE(shot("plinket_help.png"));
  ASSERT_TRUE(tapName("close_btn"));
  host->advance(800);
  ASSERT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  ASSERT_TRUE(tapName("start_btn"));
  for (int i = 0; i < 24 * 10 && !placing(playScene()); ++i) host->stepFrame();
  SceneGame* s = playScene();
  ASSERT_TRUE(placing(s));

  // The longest sentence of the units, with a question mark, laid out in place of the first.
  std::string text;
  rt::io::readText(rt::io::Root::Install, "lib2/que/juzi/g2u4t1.txt",
                   [&](const rt::io::TextResult& r) { text = r.text; });
  host->stepFrame();
  auto records = games::wordkit::UnitReader::readSentences(text, "lib2/que/juzi/g2u4t1/");
  ASSERT_FALSE(records.empty());
  auto longest = *std::max_element(records.begin(), records.end(),
                                   [](auto& a, auto& b) { return a->wordList.size() < b->wordList.size(); });
  ASSERT_EQ(longest->wordList.size(), 7u);
  ASSERT_EQ(longest->wordList.back(), "family?");
  GameSingleton::I()->wordList[0] = longest;
  s->layout();
  Player player(host->stage(), [this](int n) { frames(n); });
  for (std::size_t k = 0; k < 4; ++k)
    for (auto& c : s->cloudList)
      if (c->word() == longest->wordList[k] && !c->bridge) {
        player.drag(c.get(), stageOf(*s->bridgeList[k]));
        break;
      }
  // Hold the cloud with the question mark halfway to its bridge.
  Cloud* held = nullptr;
  for (auto& c : s->cloudList)
    if (c->word() == "family?") held = c.get();
  ASSERT_NE(held, nullptr);
  rt::Point from = stageOf(*held), to = stageOf(*s->bridgeList[6]);
  host->stage().pointerDown(from.x, from.y);
  frames(2);
  host->stage().pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2 - 40);
  frames(2);
  ASSERT_TRUE(shot("plinket_play.png"));
  host->stage().pointerUp((from.x + to.x) / 2, (from.y + to.y) / 2 - 40);
  frames(10);

  // Wrong at the fifth bridge: the fall, caught as he goes into the water.
  std::vector<std::string> order = longest->wordList;
  std::swap(order[4], order[6]);  // "in" and "family?"
  for (std::size_t k = 4; k < 7; ++k)
    for (auto& c : s->cloudList)
      if (c->word() == order[k] && !c->bridge) {
        player.drag(c.get(), stageOf(*s->bridgeList[k]));
        break;
      }
  ASSERT_TRUE(s->allFilled());
  for (int i = 0; i < 24 * 20 && s->dudu->status() != "drop"; ++i) host->stepFrame();
  ASSERT_EQ(s->dudu->status(), "drop");
  EXPECT_EQ(s->dudu->wrongStep(), 4);
  frames(14);
  ASSERT_TRUE(shot("plinket_fall.png"));

  // Right the second time: over on the far side, facing back, a radish fewer, the points rising.
  player.waitForPlacing();
  player.fill(s, false);
  for (int i = 0; i < 24 * 20 && s->dudu->status() != "stop2"; ++i) host->stepFrame();
  ASSERT_EQ(s->dudu->status(), "stop2");
  frames(8);
  ASSERT_TRUE(shot("plinket_crossed.png"));
  player.waitForPlacing();
  playAll(player, false);
  for (int i = 0; i < 24 * 5 && !end(); ++i) host->stepFrame();
  host->advance(1500);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(300);
  ASSERT_TRUE(shot("plinket_result.png"));
}

}  // namespace
}  // namespace plktest
