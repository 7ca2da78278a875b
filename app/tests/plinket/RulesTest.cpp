// Tables of the sentence bridge's rules on a running play scene: the order
// check of a sentence, the drop rule (nearest bridge, threshold, overlap,
// occupied bridge), scoring and the mark rows, and the layout of sentences
// of every length on the stage.
#include <cmath>
#include <filesystem>

#include "Play.h"
#include "PlinketTest.h"
#include "framework/Framework.h"
#include "games/plinket/Kva_plinket.h"
#include "games/plinket/SceneCover.h"
#include "games/wordkit/UnitReader.h"
#include "rt/io/Files.h"

namespace plktest {

using namespace framework;
using Words = std::vector<std::string>;

TEST(OrderCheck, TheFirstWrongWordInTheWalkingDirection) {
  struct Row {
    Words placed, sentence;
    int leftToRight, rightToLeft;
  } rows[] = {
      {{"Turn", "on", "the", "light."}, {"Turn", "on", "the", "light."}, -1, -1},
      // five words, the second and fourth wrong
      {{"I", "six", "have", "books.", "a"}, {"I", "have", "six", "a", "books."}, 1, 4},
      {{"What's", "in", "the", "classroom?"}, {"What's", "in", "the", "classroom?"}, -1, -1},
      // punctuation and capitals are part of the word
      {{"Where", "is", "the", "picture."}, {"Where", "is", "the", "picture?"}, 3, 3},
      {{"Look,", "this", "is", "my", "classroom."}, {"Look", "this", "is", "my", "classroom."}, 0, 0},
      {{"my", "parents,", "My", "uncle", "and", "me."}, {"My", "parents,", "my", "uncle", "and", "me."}, 0, 2},
      // the same word twice: either cloud in either place is right
      {{"Let", "me", "clean", "the", "the", "board."}, {"Let", "me", "clean", "the", "the", "board."}, -1, -1},
      // an empty bridge counts as wrong
      {{"Here", "", "is!"}, {"Here", "it", "is!"}, 1, 1},
      {{"I", "love", "family.", "my"}, {"I", "love", "my", "family."}, 2, 3},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.placed));
    EXPECT_EQ(SceneGame::wrongIndex(r.placed, r.sentence, true), r.leftToRight);
    EXPECT_EQ(SceneGame::wrongIndex(r.placed, r.sentence, false), r.rightToLeft);
  }
}

class RulesTest : public PlinketTest {
 protected:
  // A play scene past its count-in, laying out `words` as its sentence.
  void SetUp() override {
    PlinketTest::SetUp();
    runtime.seed(21);
    host->launch(rt::make<games::plinket::Kva_plinket>());
    auto* cover = dynamic_cast<games::plinket::SceneCover*>(manager::SceneManager::I()->scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    for (int i = 0; i < 200 && !(playScene() && manager::GameManager::I()->canClick); ++i) frames(1);
    ASSERT_TRUE(playScene() && manager::GameManager::I()->canClick);
    s = playScene();
  }
  void layOut(const Words& words, int step = 1) {
    auto vo = rt::make<games::wordkit::sentence::WordVO>();
    vo->wordList = words;
    vo->soundUrl = "missing.mp3";  // no recording: the walk starts at once
    GameSingleton::I()->wordList[static_cast<std::size_t>(step - 1)] = vo;
    s->step = step;
    s->layout();
  }
  Cloud* cloudOf(const std::string& word) {
    for (auto& c : s->cloudList)
      if (c->word() == word) return c.get();
    return nullptr;
  }
  // Drops a cloud at a point of the bridges' space, as a release there would.
  void dropAt(Cloud* c, rt::Point p) {
    rt::Point to = s->containerBridge()->localToGlobal(p);
    Player(stage(), [this](int n) { frames(n); }).drag(c, to);
  }
  SceneGame* s = nullptr;
};

TEST_F(RulesTest, DropRule) {
  struct Row {
    const char* why;
    int from;      // -1 home, else the bridge it lies on first
    int occupant;  // bridge that holds another cloud first, -1 none
    int at;        // bridge the drop is aimed at (-1: the open sky)
    rt::Point offset;
    int lands;  // bridge it lies on after, -1 home
    const char* sound;
  } rows[] = {
      {"home onto an empty bridge", -1, -1, 1, {0, 0}, 1, "plk.s_hit"},
      {"a little off still lands and snaps", -1, -1, 2, {30, -25}, 2, "plk.s_hit"},
      {"onto its own bridge", 0, -1, 0, {20, 10}, 0, "plk.s_hit"},
      {"from one bridge to another", 0, -1, 3, {0, 0}, 3, "plk.s_hit"},
      {"onto an occupied bridge: the other goes home", -1, 2, 2, {0, 0}, 2, "plk.s_hit"},
      {"from a bridge onto an occupied one", 1, 2, 2, {0, 0}, 2, "plk.s_hit"},
      {"into the open sky", -1, -1, -1, {0, 0}, -1, "plk.s_out"},
      {"off its bridge into the sky", 1, -1, -1, {0, 0}, -1, "plk.s_out"},
      {"beside the nearest bridge without touching it", 0, -1, 0, {0, 140}, -1, "plk.s_out"},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.why);
    layOut({"I", "have", "six", "books."});
    Cloud* c = cloudOf("six");
    Cloud* other = cloudOf("I");
    if (r.from >= 0) dropAt(c, s->bridgeList[static_cast<std::size_t>(r.from)]->position());
    if (r.occupant >= 0) dropAt(other, s->bridgeList[static_cast<std::size_t>(r.occupant)]->position());
    ASSERT_EQ(c->bridge.get() != nullptr, r.from >= 0);
    audio.clearLog();
    rt::Point p = r.at >= 0 ? s->bridgeList[static_cast<std::size_t>(r.at)]->position() : rt::Point{512, 200};
    dropAt(c, {p.x + r.offset.x, p.y + r.offset.y});
    EXPECT_EQ(count(r.sound), 1);
    EXPECT_EQ(count(r.sound == std::string("plk.s_hit") ? "plk.s_out" : "plk.s_hit"), 0);
    frames(8);  // flights home take 0.25 s
    for (std::size_t k = 0; k < s->bridgeList.size(); ++k) {
      Bridge* b = s->bridgeList[k].get();
      bool mine = static_cast<int>(k) == r.lands;
      EXPECT_EQ(b->cloud.get() == c, mine) << "bridge " << k;
      if (b->cloud) {
        EXPECT_EQ(b->cloud->bridge.get(), b) << "links point at each other";
      }
    }
    if (r.lands >= 0) {
      EXPECT_EQ(c->position(), s->bridgeList[static_cast<std::size_t>(r.lands)]->position()) << "snapped";
    } else {
      EXPECT_EQ(c->bridge.get(), nullptr);
      EXPECT_EQ(c->position(), *c->initPoint) << "flew home";
    }
    if (r.occupant >= 0) {
      bool replaced = r.lands == r.occupant;
      EXPECT_EQ(other->bridge.get() == nullptr, replaced);
      if (replaced) {
        EXPECT_EQ(other->position(), *other->initPoint);
      }
    }
    if (r.from >= 0 && r.from != r.lands) {
      EXPECT_EQ(s->bridgeList[static_cast<std::size_t>(r.from)]->cloud.get(), nullptr);
    }
  }
}

TEST_F(RulesTest, NearestBridgeCountsOnlyDistancesBelowTheThresholdAndTheFirstWinsATie) {
  layOut({"Who", "are", "they?"});
  auto& bridges = s->bridgeList;
  rt::Point b0 = bridges[0]->position(), b1 = bridges[1]->position();
  double mid = (b0.x + b1.x) / 2;
  struct Row {
    rt::Point p;
    int nearest;
  } rows[] = {
      {b0, 0},
      {{b1.x, b1.y + 300}, 1},
      {{mid, b0.y}, 0},  // equally near: the first in the sentence
      {{mid + 1, b0.y}, 1},
      {{b0.x, b0.y - 999.5}, 0},         // just inside 1000
      {{b0.x - 1000, b0.y + 3000}, -1},  // all 1000 or more away
  };
  for (auto& r : rows) {
    rt::Ref<Bridge> got = manager::GameManager::getMinDistanceItem(r.p, bridges, SceneGame::NEAR);
    EXPECT_EQ(got.get(), r.nearest < 0 ? nullptr : bridges[static_cast<std::size_t>(r.nearest)].get())
        << r.p.x << "," << r.p.y;
  }
  EXPECT_EQ(manager::GameManager::getMinDistanceItem(rt::Point{b0.x, b0.y + 1000},
                                                     std::vector<rt::Ref<Bridge>>{bridges[0]}, SceneGame::NEAR),
            nullptr);
}

TEST_F(RulesTest, ACloudTouchingOnlyABridgeOtherThanTheNearestGoesHome) {
  layOut({"I", "have", "a", "new", "schoolbag."});
  Bridge* b0 = s->bridgeList[0].get();
  Bridge* b1 = s->bridgeList[1].get();
  Cloud* c = cloudOf("a");
  // Bridge 1 moved just above the spot: nearest, yet untouched; bridge 0 touched, farther.
  rt::Point p{b0->x() - 110, b0->y()};
  b1->setPosition({p.x, p.y - 100});
  c->setPosition(p);
  ASSERT_EQ(manager::GameManager::getMinDistanceItem(p, s->bridgeList, SceneGame::NEAR).get(), b1);
  ASSERT_TRUE(c->hitTestObject(b0));
  ASSERT_FALSE(c->hitTestObject(b1));
  c->setPosition(*c->initPoint);
  audio.clearLog();
  dropAt(c, p);
  EXPECT_EQ(count("plk.s_out"), 1);
  EXPECT_EQ(count("plk.s_hit"), 0);
  EXPECT_EQ(b0->cloud.get(), nullptr);
  EXPECT_EQ(b1->cloud.get(), nullptr);
}

TEST_F(RulesTest, ACloudFlyingHomeCannotBeGrabbedUntilItIsHome) {
  layOut({"Let", "me", "try."});
  Cloud* c = cloudOf("me");
  rt::Point home = *c->initPoint;
  dropAt(c, {512, 250});  // open sky: home it goes
  ASSERT_NE(c->position(), home);
  rt::Point at = stageOf(*c);
  stage().pointerDown(at.x, at.y);
  EXPECT_FALSE(c->dragging()) << "on its way home";
  stage().pointerUp(at.x, at.y);
  frames(8);
  EXPECT_EQ(c->position(), home);
  at = stageOf(*c);
  stage().pointerDown(at.x, at.y);
  EXPECT_TRUE(c->dragging());
  EXPECT_FALSE(c->filters().empty()) << "glows while dragged";
  stage().pointerUp(at.x, at.y);
  EXPECT_TRUE(c->filters().empty());
}

TEST_F(RulesTest, ScoresOfCrossingsAndFallsNeverGoBelowZero) {
  struct Row {
    int before, words;
    bool crossing;
    int after;
  } rows[] = {
      {0, 3, true, 30},  {0, 7, true, 70},  {40, 5, true, 90}, {0, 5, false, 0},
      {10, 3, false, 0}, {15, 3, false, 0}, {20, 3, false, 5}, {100, 7, false, 65},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.before << " " << r.words << (r.crossing ? " crossing" : " fall"));
    Words words(static_cast<std::size_t>(r.words), std::string("word"));
    layOut(words);
    GameSingleton::I()->gameScore = r.before;
    s->uiScore->setScore(r.before);
    event::GameEventDispatcher::send(r.crossing ? GameSingleton::END_RUN : GameSingleton::END_DROP, rt::Value(true));
    EXPECT_EQ(GameSingleton::I()->gameScore, r.after);
    // The rising label shows the change itself, also where the score stopped at 0.
    auto* fly = dynamic_cast<display::effect::FlyScore*>(
        display::ui::UIGameBase::selfOf(s->content->getChildAt(s->content->numChildren() - 1)));
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->data().toInt(), r.crossing ? 10 * r.words : -5 * r.words);
    frames(25);  // the display counts to it over a second
    EXPECT_EQ(s->uiScore->score, r.after);
    s->clearDelay();
  }
}

TEST_F(RulesTest, MarkRowsFollowTheCrossingsAndStopAtTheirEnds) {
  layOut({"Yes,", "he", "is."});
  int max = s->radishs2->maxHp();
  ASSERT_EQ(max, 5);
  // Twelve crossings, alternately from the left and from the right.
  for (int k = 1; k <= 12; ++k) {
    event::GameEventDispatcher::send(GameSingleton::END_RUN, rt::Value(k % 2 == 1));
    s->clearDelay();
    int there = (k + 1) / 2, back = k / 2;
    EXPECT_EQ(s->radishs2->value(), std::max(0, max - there)) << k;
    EXPECT_EQ(s->radishs1->value(), std::min(max, back)) << k;
    EXPECT_EQ(s->hp->value(), std::min(max, back)) << k;
  }
}

// Every sentence of the shipped units laid out: clouds and bridges inside
// their ranges and the stage, labels on one line, readable and apart.
TEST_F(RulesTest, EverySentenceOfTheUnitsLaysOutOnTheStage) {
  int longest = 0;
  for (int unit = 1; unit <= 4; ++unit) {
    std::string path = "lib2/que/juzi/g2u" + std::to_string(unit) + "t1.txt";
    std::string text;
    rt::io::readText(rt::io::Root::Install, path, [&](const rt::io::TextResult& r) { text = r.text; });
    frames(1);
    auto records = games::wordkit::UnitReader::readSentences(text, path.substr(0, path.size() - 4) + "/");
    ASSERT_FALSE(records.empty()) << path;
    for (auto& vo : records) {
      SCOPED_TRACE(testing::PrintToString(vo->wordList));
      EXPECT_TRUE(std::filesystem::exists(std::string(KELVARA_SOURCE_ROOT) + "/" + vo->soundUrl)) << "its recording";
      layOut(vo->wordList);
      auto n = static_cast<int>(vo->wordList.size());
      longest = std::max(longest, n);
      ASSERT_GE(n, 3);
      ASSERT_LE(n, 7);
      EXPECT_NEAR(s->cloudList[0]->scaleX(), 3.5 / n, 1e-9);
      std::vector<rt::Rectangle> labels;
      for (auto& c : s->cloudList) {
        rt::Rectangle r = c->content->getBounds(&stage());
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, 1024);
        EXPECT_GE(r.y, 84) << "below the top bar";
        EXPECT_LE(c->y(), s->rangeCloud.bDown);
        EXPECT_GE(c->y(), s->rangeCloud.bUp);
        rt::TextField* t = c->word_txt->_txt.get();
        EXPECT_EQ(t->numLines(), 1) << c->word();
        EXPECT_GE(t->defaultTextFormat().size * c->scaleX(), 20) << c->word() << " is readable";
        rt::Rectangle box = t->getBounds(&stage());  // the text stands centred in its box
        double half = t->textWidth() * c->scaleX() / 2;
        labels.push_back({box.x + box.width / 2 - half, box.y, 2 * half, box.height});
      }
      for (std::size_t i = 0; i + 1 < labels.size(); ++i)
        EXPECT_LE(labels[i].x + labels[i].width, labels[i + 1].x) << "labels " << i << " and " << i + 1 << " apart";
      double lastRight = 0;
      for (auto& b : s->bridgeList) {
        rt::Rectangle r = b->getChildByName("seat")->getBounds(&stage());
        EXPECT_GE(r.x, lastRight - 1) << "bridges side by side";
        lastRight = r.x + r.width;
        EXPECT_GT(b->x(), 160);
        EXPECT_LT(b->x(), 900);
      }
    }
  }
  EXPECT_EQ(longest, 7);
}

}  // namespace plktest
