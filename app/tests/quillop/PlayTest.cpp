// The idiom grid in a stub host: the set-up scenes, the drop rule and the
// score, pause and help, a play filled to a win, a play that runs out of its
// 60 seconds, and nothing of the game left behind wherever it is left.
#include <set>

#include "Play.h"
#include "QuillopTest.h"
#include "framework/Framework.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/Kva_quillop.h"
#include "games/quillop/box/BoxHelp.h"
#include "games/quillop/scene/SceneCover.h"
#include "games/quillop/scene/SceneDifficult.h"
#include "games/quillop/scene/SceneEnd.h"
#include "games/quillop/scene/SceneRandWord.h"
#include "games/quillop/utils/Chars.h"
#include "games/quillop/utils/MapUtil.h"
#include "games/quillop/vo/MapData.h"
#include "testkit/FlyingLabels.h"

namespace qlptest {
namespace {

using namespace framework;
using games::quillop::GameSingleton;
using games::quillop::scene::SceneCover;
using games::quillop::scene::SceneDifficult;
using games::quillop::scene::SceneEnd;
using games::quillop::scene::SceneRandWord;
using games::quillop::vo::builtInPuzzles;
using games::quillop::vo::MapData;

class PlayTest : public QuillopTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  template <class T>
  T* at() {
    return dynamic_cast<T*>(scene());
  }
  SceneGame* play() { return playScene(); }
  void launch(std::uint64_t seed) {
    runtime.seed(seed);
    host->launch(rt::make<games::quillop::Kva_quillop>());
    ASSERT_NE(at<SceneCover>(), nullptr);
  }
  // Cover → difficulty → draw scene.
  void toDraw(int difficulty) {
    tapObject(at<SceneCover>()->start_btn->content.get());
    ASSERT_NE(at<SceneDifficult>(), nullptr);
    tapObject(at<SceneDifficult>()->btnList.at(static_cast<std::size_t>(difficulty - 1))->content.get());
    ASSERT_NE(at<SceneRandWord>(), nullptr);
  }
  // The draw scene's start, with the puzzle of `id` when given, then the count-in.
  void toPlay(std::uint64_t seed, int difficulty, int id = 0) {
    launch(seed);
    toDraw(difficulty);
    if (id) GameSingleton::I()->mapVO = MapData::makeMap(builtInPuzzles().at(id));
    tapObject(at<SceneRandWord>()->start_btn->content.get());
    ASSERT_NE(play(), nullptr);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    for (int i = 0; i < 200 && !play()->playing(); ++i) frames(1);
    ASSERT_TRUE(play()->playing());
    EXPECT_TRUE(manager::GameManager::I()->canClick);
  }
  Player player() {
    return Player(stage(), [this](int n) { frames(n); });
  }
  int score() { return GameSingleton::I()->gameScore; }
  // The score flights now in the scene, by their values.
  std::vector<int> flights() {
    std::vector<int> out;
    for (auto* f : testkit::scoreLabels(*play()->content)) out.push_back(static_cast<int>(f->data().toInt()));
    return out;
  }
  void toEnd() {
    for (int i = 0; i < 24 * 5 && !at<SceneEnd>(); ++i) frames(1);
    ASSERT_NE(at<SceneEnd>(), nullptr);
  }
};

TEST_F(PlayTest, TheSetUpScenesLeadToTheChosenDifficultyAndTheShownPuzzle) {
  launch(21);
  toDraw(2);
  auto* draw = at<SceneRandWord>();
  EXPECT_EQ(draw->difficult->value(), 2);
  auto& g = *GameSingleton::I();
  ASSERT_TRUE(g.mapVO);
  EXPECT_EQ(draw->wordTool->word(), g.mapVO->wordList.front());
  // Each redraw shows another puzzle, with its first idiom.
  int last = MapData::I()->lastID;
  for (int i = 0; i < 30; ++i) {
    tapObject(draw->rand_btn->content.get());
    frames(4);  // the sound ends before the next press
    EXPECT_NE(MapData::I()->lastID, last);
    last = MapData::I()->lastID;
    EXPECT_EQ(draw->wordTool->word(), builtInPuzzles().at(last).words.front());
    EXPECT_EQ(draw->wordTool->itemList[0]->text(), games::quillop::utils::Chars::split(draw->wordTool->word())[0]);
  }
  EXPECT_EQ(count("qlp.s_rand_word"), 30);
  // Back to the difficulty, another choice: the draw scene shows it.
  tapObject(draw->back_btn->content.get());
  EXPECT_FALSE(MapData::exists()) << "the store ends with the draw scene";
  tapObject(at<SceneDifficult>()->btnList[2]->content.get());
  EXPECT_EQ(at<SceneRandWord>()->difficult->value(), 3);
  EXPECT_EQ(g.difficulty, 3);
  // The puzzle played is the one on show.
  std::string shown = at<SceneRandWord>()->wordTool->word();
  tapObject(at<SceneRandWord>()->start_btn->content.get());
  ASSERT_NE(play(), nullptr);
  EXPECT_EQ(g.mapVO->wordList.front(), shown);
  EXPECT_EQ(static_cast<int>(play()->ansList.size()), games::quillop::utils::MapUtil::blanks(g.mapVO->count(), 3));
  EXPECT_EQ(play()->difficult->value(), 3);
  EXPECT_EQ(play()->timer->curTime(), 60);
  EXPECT_EQ(count("qlp.s_bg"), 1);
  EXPECT_EQ(count("sound_b_click"), 5);
}

TEST_F(PlayTest, TheDropRuleFindsTheNearestOpenCellWithin65Pixels) {
  toPlay(2, 1, 1);
  SceneGame* s = play();
  ASSERT_GE(s->ansList.size(), 2u);
  // Only the first two blanks open; everything else counts as filled.
  GripQue* a = s->queList[0].get();
  GripQue* b = s->queList[1].get();
  for (std::size_t i = 2; i < s->queList.size(); ++i) s->queList[i]->match = true;
  rt::Point pa = a->position();
  struct Row {
    double dx, dy;
    GripQue* want;
  } rows[] = {{65, 0, nullptr}, {64.9, 0, a}, {0, -64.9, a}, {45.9, 45.9, a}, {46, 46, nullptr}, {0, 0, a}};
  rt::Point far{pa.x + 1000, pa.y + 1000};
  b->match = true;  // a alone for the radius
  for (auto& r : rows) EXPECT_EQ(s->dropTarget({pa.x + r.dx, pa.y + r.dy}), r.want) << r.dx << "," << r.dy;
  EXPECT_EQ(s->dropTarget(far), nullptr);
  // Two open cells: the nearer one; at equal distances the earlier in queList.
  b->match = false;
  b->setPosition({pa.x + 70, pa.y});  // a neighbour of a
  rt::Point pb = b->position();
  rt::Point mid{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
  EXPECT_EQ(s->dropTarget(mid), a);
  EXPECT_EQ(s->dropTarget({mid.x + (pb.x - pa.x) * 0.01, mid.y + (pb.y - pa.y) * 0.01}), b);
  std::swap(s->queList[0], s->queList[1]);
  EXPECT_EQ(s->dropTarget(mid), b);
  std::swap(s->queList[0], s->queList[1]);
  // A filled cell is never a candidate, even under the tile.
  a->match = true;
  EXPECT_EQ(s->dropTarget(pa), std::hypot(pb.x - pa.x, pb.y - pa.y) < 65 ? b : nullptr);
}

TEST_F(PlayTest, RightWrongAndFullCellsByPointer) {
  toPlay(4, 1, 5);
  SceneGame* s = play();
  Player p = player();
  GripAns& first = *s->ansList[0];
  GripQue& home = *s->queList[0];
  // A wrong drop at score 0: the sound, 0 stays, a -50 flight, the tile flies home.
  GripQue* other = nullptr;
  for (auto& q : s->queList)
    if (!q->match && q->word != first.word) other = q.get();
  ASSERT_NE(other, nullptr);
  rt::Point homePoint = *first.initPoint;
  p.dropAt(first, other->position());
  EXPECT_EQ(count("qlp.s_drag"), 1);
  EXPECT_EQ(count("qlp.s_wrong"), 1);
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(flights(), std::vector<int>{-50});
  EXPECT_FALSE(other->match);
  frames(8);
  EXPECT_EQ(first.position(), homePoint);
  // A right drop: +100 at the cell, the tile sits on it and stays there.
  p.dropAt(first, home.position());
  EXPECT_EQ(count("qlp.s_right"), 1);
  EXPECT_EQ(score(), 100);
  EXPECT_TRUE(home.match);
  EXPECT_EQ(first.position(), home.position());
  EXPECT_FALSE(isFree(first));
  frames(30);
  EXPECT_EQ(play()->uiScore->score, 100) << "the display has counted up";
  // Another tile onto the filled cell: not judged, home again, silence.
  GripAns& second = *s->ansList[1];
  rt::Point secondHome = second.position();
  p.dropAt(second, home.position());
  EXPECT_EQ(count("qlp.s_right") + count("qlp.s_wrong"), 2);
  EXPECT_EQ(score(), 100);
  frames(8);
  EXPECT_EQ(second.position(), secondHome);
  // A wrong drop at 100 gives 50, one more gives 0: never below.
  ASSERT_TRUE(p.missOne());
  EXPECT_EQ(score(), 50);
  ASSERT_TRUE(p.missOne());
  EXPECT_EQ(score(), 0);
  ASSERT_TRUE(p.missOne());
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(count("qlp.s_wrong"), 4);
  // A drop far from every cell: home, no sound.
  p.dropAt(second, {secondHome.x, secondHome.y + 200});
  EXPECT_EQ(count("qlp.s_wrong"), 4);
  frames(8);
  EXPECT_EQ(second.position(), secondHome);
}

TEST_F(PlayTest, ATileFitsAnyBlankOfItsCharacter) {
  // Puzzle 39 holds 精 in four cells; at difficulty 3 most of them are blank.
  for (std::uint64_t seed = 1; seed < 30; ++seed) {
    toPlay(seed, 3, 39);
    SceneGame* s = play();
    int n = static_cast<int>(s->ansList.size());
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        if (i == j || s->ansList[i]->word != s->ansList[j]->word) continue;
        // Tile i onto the blank of tile j, then tile j onto the blank of tile i.
        Player p = player();
        p.dropAt(*s->ansList[i], s->queList[j]->position());
        p.dropAt(*s->ansList[j], s->queList[i]->position());
        EXPECT_TRUE(s->queList[i]->match && s->queList[j]->match);
        EXPECT_EQ(score(), 200);
        EXPECT_EQ(count("qlp.s_wrong"), 0);
        return;
      }
    host->end();
  }
  FAIL() << "no seed left two blanks of one character";
}

TEST_F(PlayTest, FillingEveryBlankWinsAndStopsTheClock) {
  toPlay(7, 2, 27);
  SceneGame* s = play();
  int blanks = static_cast<int>(s->ansList.size());
  EXPECT_EQ(blanks, 11);
  Player p = player();
  while (p.fillOne()) {
  }
  EXPECT_EQ(p.drops, blanks);
  auto& g = *GameSingleton::I();
  EXPECT_TRUE(s->isOver());
  EXPECT_TRUE(g.win);
  EXPECT_EQ(g.gameScore, 100 * blanks);
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  double t = s->timer->curTime();
  frames(24 * 1);
  EXPECT_EQ(s->timer->curTime(), t) << "the clock stopped";
  EXPECT_EQ(at<SceneGame>(), s) << "the end scene waits 2 s";
  toEnd();
  EXPECT_EQ(at<SceneEnd>()->uiScore->score, 100 * blanks);
  EXPECT_EQ(count("sound_b_win"), 1);
  EXPECT_EQ(count("qlp.s_right"), blanks);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 100 * blanks);
  // The cover button waits for the win effect, then leads to a new cover.
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  tapObject(at<SceneEnd>()->cover_btn->content.get());
  EXPECT_NE(at<SceneEnd>(), nullptr);
  frames(40);
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  tapObject(at<SceneEnd>()->cover_btn->content.get());
  EXPECT_NE(at<SceneCover>(), nullptr);
  EXPECT_EQ(host->count("隐藏分享按钮"), 1);
  EXPECT_EQ(count("sound_b_lose"), 0);
}

TEST_F(PlayTest, TheTimeRunningOutMidDragLosesWhereTheTileStands) {
  toPlay(9, 1, 15);
  SceneGame* s = play();
  Player p = player();
  ASSERT_TRUE(p.fillOne());
  ASSERT_TRUE(p.missOne());
  EXPECT_EQ(score(), 50);
  s->timer->setCurTime(1);
  GripAns& t = *s->ansList.back();
  rt::Point from = Player::onStage(t);
  stage().pointerDown(from.x, from.y);
  stage().pointerMove(from.x - 200, from.y + 40);
  ASSERT_TRUE(t.dragging());
  for (int i = 0; i < 30 && !s->isOver(); ++i) frames(1);
  EXPECT_TRUE(s->isOver());
  EXPECT_FALSE(t.dragging());
  rt::Point held = t.position();
  stage().pointerMove(from.x, from.y);
  stage().pointerUp(from.x, from.y);
  EXPECT_EQ(t.position(), held) << "the tile stays where the time caught it";
  EXPECT_FALSE(GameSingleton::I()->win);
  EXPECT_EQ(s->timer->curTime(), 0);
  toEnd();
  EXPECT_EQ(at<SceneEnd>()->uiScore->score, 50);
  EXPECT_EQ(count("sound_b_lose"), 1);
  ASSERT_EQ(host->count("显示分享按钮"), 1);
  EXPECT_EQ(host->requests.back().second.toInt(), 50);
}

TEST_F(PlayTest, AFullMinuteUntouchedLosesWithZero) {
  toPlay(10, 2);
  SceneGame* s = play();
  frames(24 * 59);
  EXPECT_FALSE(s->isOver());
  EXPECT_EQ(s->timer->curTime(), 1);
  frames(24);
  EXPECT_TRUE(s->isOver());
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  toEnd();
  EXPECT_EQ(at<SceneEnd>()->uiScore->score, 0);
  EXPECT_EQ(host->requests.back().second.toInt(), 0);
}

TEST_F(PlayTest, PauseHidesTheLabelsAndHelpHoldsTheClock) {
  launch(12);
  toDraw(1);
  GameSingleton::I()->mapVO = MapData::makeMap(builtInPuzzles().at(20));
  tapObject(at<SceneRandWord>()->start_btn->content.get());
  SceneGame* s = play();
  // Help during the count-in does nothing.
  tapObject(s->help_btn->content.get());
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  for (int i = 0; i < 200 && !s->playing(); ++i) frames(1);
  Player p = player();
  ASSERT_TRUE(p.fillOne());
  frames(24 * 5 + 3);
  double t = s->timer->curTime();
  EXPECT_EQ(t, 55);
  tapObject(s->help_btn->content.get());
  ASSERT_NE(dynamic_cast<games::quillop::box::BoxHelp*>(manager::BoxManager::I()->box()), nullptr);
  for (auto& q : s->queList) EXPECT_EQ(q->txt->text(), "");
  for (auto& a : s->ansList) EXPECT_EQ(label(*a), "");
  frames(24 * 10);
  EXPECT_EQ(s->timer->curTime(), t);
  auto* box = dynamic_cast<games::quillop::box::BoxHelp*>(manager::BoxManager::I()->box());
  tapObject(box->close_btn.get());
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  int shownCells = 0, matched = 0;
  for (auto& q : s->queList) {
    matched += q->match;
    shownCells += !q->txt->text().empty();
    if (!q->match) {
      EXPECT_EQ(q->txt->text(), "");
    }
  }
  EXPECT_EQ(shownCells, matched);
  for (auto& a : s->ansList) EXPECT_EQ(label(*a), a->word);
  frames(24);  // the second under way goes on from where it stopped
  EXPECT_EQ(s->timer->curTime(), t - 1);
  // The exit confirmation pauses the same way; no resumes.
  tapObject(manager::GameBoxManager::I()->gameBox->back_btn->content.get());
  for (auto& a : s->ansList) EXPECT_EQ(label(*a), "");
  frames(48);
  EXPECT_EQ(s->timer->curTime(), t - 1);
  ASSERT_TRUE(manager::BoxManager::I()->box());
  tapObject(manager::BoxManager::I()->box()->getChildByName("no_btn"));
  for (auto& a : s->ansList) EXPECT_EQ(label(*a), a->word);
  frames(24);
  EXPECT_EQ(s->timer->curTime(), t - 2);
}

struct LeaveCase {
  const char* where;
};

class LeaveTest : public PlayTest, public ::testing::WithParamInterface<LeaveCase> {};

// Wherever the child leaves, nothing of the game lives on, runs on or sounds on.
TEST_P(LeaveTest, NothingOfTheGameIsLeftBehind) {
  int before = liveBaseline();
  std::string where = GetParam().where;
  launch(31);
  if (where != "cover") toDraw(2);
  if (where == "play" || where == "help" || where == "end") {
    tapObject(at<SceneRandWord>()->start_btn->content.get());
    for (int i = 0; i < 200 && !play()->playing(); ++i) frames(1);
    Player p = player();
    ASSERT_TRUE(p.fillOne());
    stage().pointerDown(Player::onStage(*play()->ansList.back()).x, Player::onStage(*play()->ansList.back()).y);
    stage().pointerUp(0, 0);  // a flight home under way
  }
  if (where == "help") tapObject(play()->help_btn->content.get());
  if (where == "end") {
    while (player().fillOne()) {
    }
    toEnd();
    frames(3);  // the win effect under way
  }
  host->end();
  EXPECT_FALSE(GameSingleton::exists());
  EXPECT_FALSE(MapData::exists());
  expectAllGone(before);
  if (where == "play" || where == "help") {
    bool bgStopped = false;
    for (const std::string& line : audio.log()) bgStopped |= line.rfind("stop qlp.s_bg", 0) == 0;
    EXPECT_TRUE(bgStopped);
  }
  // A second launch starts clean.
  launch(32);
  toDraw(1);
  tapObject(at<SceneRandWord>()->start_btn->content.get());
  for (int i = 0; i < 200 && !play()->playing(); ++i) frames(1);
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(play()->timer->curTime(), 60);
  EXPECT_EQ(static_cast<int>(play()->ansList.size()),
            games::quillop::utils::MapUtil::blanks(GameSingleton::I()->mapVO->count(), 1));
}

INSTANTIATE_TEST_SUITE_P(Where, LeaveTest,
                         ::testing::Values(LeaveCase{"cover"}, LeaveCase{"draw"}, LeaveCase{"play"}, LeaveCase{"help"},
                                           LeaveCase{"end"}),
                         [](const auto& info) { return std::string(info.param.where); });

}  // namespace
}  // namespace qlptest
