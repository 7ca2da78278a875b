// Tables of the magnifier hunt's rules: where the copy stands for a lens
// position and which picture point the lens reads, where the hidden numbers
// go, the scores and questions, and the pools of numbers and pictures.
#include <cmath>
#include <random>
#include <set>

#include "FrondelTest.h"
#include "framework/Framework.h"
#include "games/frondel/Config.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/Kva_frondel.h"
#include "games/frondel/LensMath.h"
#include "games/frondel/NumberPlacer.h"
#include "games/frondel/Picture.h"
#include "games/frondel/WordItem.h"
#include "rt/assets/Library.h"

namespace frdtest {

using namespace framework;
using games::frondel::GameSingleton;
using games::frondel::LensMath;
using games::frondel::NumberPlacer;
using games::frondel::Picture;
using games::frondel::WordItem;

class RulesTest : public FrondelTest {
 protected:
  void TearDown() override {
    utils::GameObjectPool::clear();
    utils::GameObjectPoor2::clear();
    GameSingleton::destory();
    FrondelTest::TearDown();
  }
};

// The frame of the play scene's art: 600 x 450 at (44, 120); the copy is 780 x 585.
constexpr rt::Rectangle P{44, 120, 600, 450};

// Inside the frame the copy shows the picture point under the lens centre
// enlarged at the centre; outside it the copy stops at the frame's edges.
TEST_F(RulesTest, TheCopyFollowsTheLensAndAlwaysCoversTheFrame) {
  struct Row {
    const char* where;
    rt::Point lens, copy;
  } rows[] = {
      {"centre", {344, 345}, {-46, 52.5}},
      {"top-left corner", {44, 120}, {44, 120}},
      {"bottom-right corner", {644, 570}, {-136, -15}},
      {"just inside the top-left", {54, 130}, {41, 117}},
      {"left of the frame", {0, 345}, {44, 52.5}},
      {"right of the frame", {1000, 345}, {-136, 52.5}},
      {"above the frame", {344, 0}, {-46, 120}},
      {"below the frame", {344, 768}, {-46, -15}},
      {"beyond the top-left corner", {0, 0}, {44, 120}},
      {"beyond the bottom-right corner", {1024, 768}, {-136, -15}},
  };
  for (auto& r : rows) {
    rt::Point c = LensMath::align(r.lens, P, GameSingleton::scale);
    EXPECT_NEAR(c.x, r.copy.x, 1e-9) << r.where;
    EXPECT_NEAR(c.y, r.copy.y, 1e-9) << r.where;
    // The copy covers the frame wherever the lens is.
    EXPECT_LE(c.x, P.x) << r.where;
    EXPECT_LE(c.y, P.y) << r.where;
    EXPECT_GE(c.x + 1.3 * P.width, P.right() - 1e-9) << r.where;
    EXPECT_GE(c.y + 1.3 * P.height, P.bottom() - 1e-9) << r.where;
  }
}

// What the lens centre reads: inside the frame the picture point under it;
// beyond a corner the copy point under it, not the picture point.
TEST_F(RulesTest, TheLensReadsTheCopyPointUnderItsCentre) {
  struct Row {
    const char* where;
    rt::Point lens, read;
  } rows[] = {
      {"centre", {344, 345}, {300, 225}},
      {"top-left corner", {44, 120}, {0, 0}},
      {"bottom-right corner", {644, 570}, {600, 450}},
      {"just inside the top-left", {54, 130}, {10, 10}},
      {"a number's place", {44 + 123, 120 + 321}, {123, 321}},
      {"beyond the top-left corner", {30, 100}, {-14 / 1.3, -20 / 1.3}},
      {"beyond the bottom-right corner", {664, 600}, {600 + 20 / 1.3, 450 + 30 / 1.3}},
  };
  for (auto& r : rows) {
    rt::Point c = LensMath::align(r.lens, P, GameSingleton::scale);
    rt::Point p = LensMath::pictureUnder(r.lens, c, GameSingleton::scale);
    EXPECT_NEAR(p.x, r.read.x, 1e-9) << r.where;
    EXPECT_NEAR(p.y, r.read.y, 1e-9) << r.where;
  }
}

// Many seeded draws in pictures of several sizes: four numbers always, inside
// the margins, and 100 apart wherever the picture has room for it.
TEST_F(RulesTest, NumberPlacementAlwaysEndsInsideTheMarginsAndKeepsItsSpacing) {
  struct Row {
    double w, h;
    bool roomy;  // room enough that any three numbers leave a place for the fourth
  } rows[] = {{600, 450, true},  {400, 300, true},  {300, 300, true}, {250, 200, false},
              {200, 200, false}, {150, 150, false}, {80, 60, false}};
  for (auto& r : rows)
    for (unsigned seed = 1; seed <= 300; ++seed) {
      std::mt19937 rng(seed);
      int draws = 0;
      auto draw = [&](int lo, int hi) {
        ++draws;
        return std::uniform_int_distribution<int>(lo, hi)(rng);
      };
      auto pts = NumberPlacer::place(r.w, r.h, 4, draw);
      SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " seed " << seed);
      ASSERT_EQ(pts.size(), 4u);
      EXPECT_LE(draws, 4 * 2 * NumberPlacer::ATTEMPTS) << "bounded";
      for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_EQ(pts[i].x, std::round(pts[i].x));
        EXPECT_EQ(pts[i].y, std::round(pts[i].y));
        double lx = std::min(50.0, r.w / 2), ly = std::min(50.0, r.h / 2);
        EXPECT_GE(pts[i].x, std::round(lx));
        EXPECT_LE(pts[i].x, std::round(r.w - lx));
        EXPECT_GE(pts[i].y, std::round(ly));
        EXPECT_LE(pts[i].y, std::round(r.h - ly));
        if (r.roomy) {
          for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y), 100) << i << " and " << j;
        }
      }
      if (r.roomy && r.w == 600) {
        EXPECT_LT(draws, 4 * 2 * 20) << "a roomy picture needs few redraws";
      }
    }
}

// A source that keeps giving the same point: the bounded redraws end and the
// nearest free lattice point takes the number.
TEST_F(RulesTest, AStuckDrawFallsBackToTheNearestFreeLatticePoint) {
  int draws = 0;
  auto stuck = [&](int lo, int) {
    ++draws;
    return lo;
  };
  auto pts = NumberPlacer::place(600, 450, 4, stuck);
  EXPECT_EQ(draws, 2 * (1 + 3 * NumberPlacer::ATTEMPTS));
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[0], (rt::Point{50, 50}));
  // (150, 50) and (50, 150) lie exactly 100 away: the spacing holds at 100.
  EXPECT_EQ(pts[1], (rt::Point{150, 50}));
  EXPECT_EQ(pts[2], (rt::Point{50, 150}));
  EXPECT_EQ(pts[3], (rt::Point{150, 150}));
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_GE(std::hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y), 100);
}

TEST_F(RulesTest, ScoresMoveInStepsOfTheDifficultyAndQuestionsFollowIt) {
  struct Row {
    int difficult, right, wrong;
  } rows[] = {{1, 10, -5}, {2, 20, -10}, {3, 30, -15}};
  for (auto& r : rows) {
    EXPECT_EQ(GameSingleton::scoreChange(true, r.difficult), r.right);
    EXPECT_EQ(GameSingleton::scoreChange(false, r.difficult), r.wrong);
  }
  runtime.seed(5);
  auto g = GameSingleton::I();
  EXPECT_EQ(g->difficult, 1) << "until the box sets it";
  for (int d : {0, 4, -1}) {
    g->difficult = d;
    auto q = g->randQuestion();
    EXPECT_EQ(q.question, "1 + 1") << d;
    EXPECT_EQ(q.answerList, (std::vector<int>{1, 2, 3, 4}));
  }
  struct Max {
    int difficult, operand;
  } maxima[] = {{1, 9}, {2, 99}, {3, 999}};
  for (auto& m : maxima) {
    g->difficult = m.difficult;
    for (int i = 0; i < 100; ++i) {
      auto q = g->randQuestion();
      ASSERT_EQ(q.answerList.size(), 4u);
      EXPECT_EQ(std::set<int>(q.answerList.begin(), q.answerList.end()).size(), 4u) << q.question;
      EXPECT_EQ(std::count(q.answerList.begin(), q.answerList.end(), q.answer), 1) << q.question;
      EXPECT_LE(std::stoi(q.question), m.operand * (m.difficult == 3 ? 81 : 1)) << q.question;
    }
  }
}

// The shared cover and difficulty box as this game sets them, and every
// picture and sound it asks for by name.
TEST_F(RulesTest, TheCoverTheBoxThePicturesAndTheSoundsAreTheGamesOwn) {
  const auto& c = games::frondel::cover();
  EXPECT_EQ(c.coverSkin, "frd.scene_cover");
  EXPECT_EQ(c.difficultSkin, "frd.box_difficult");
  EXPECT_EQ(c.choice, games::arithcover::CoverConfig::Choice::Box);
  EXPECT_EQ(c.itemSound, "wbn.s_click") << "the falling-bones game's click";
  c.setDifficulty(3);
  EXPECT_EQ(GameSingleton::I()->difficult, 3);
  for (int id = 1; id <= 5; ++id) {
    auto p = GameSingleton::I()->getPicture(id);
    EXPECT_EQ(p->id, id);
    EXPECT_EQ(p->content->symbolName(), "frd.picture" + std::to_string(id));
    EXPECT_EQ(p->pictureWidth(), 600) << id;
    EXPECT_EQ(p->pictureHeight(), 450) << id;
    p->dispose();
  }
  ASSERT_EQ(games::frondel::Kva_frondel::sounds().size(), 5u);
  for (const std::string& name : games::frondel::Kva_frondel::sounds())
    EXPECT_NE(rt::assets::Library::sound(name), nullptr) << name;
}

// A number shows its value with the glyph's frames (10 is zero), 19 apart, centred.
TEST_F(RulesTest, ANumberDrawsItsDigitsCentredOnItsOrigin) {
  struct Row {
    int v;
    std::vector<int> frames;
    std::vector<double> xs;
  } rows[] = {{7, {7}, {0}},
              {40, {4, 10}, {-9.5, 9.5}},
              {205, {2, 10, 5}, {-19, 0, 19}},
              {1998, {1, 9, 9, 8}, {-28.5, -9.5, 9.5, 28.5}}};
  for (auto& r : rows) {
    auto item = utils::create<WordItem>();
    item->init(r.v);
    EXPECT_EQ(item->count, r.v);
    auto& digits = item->score()->digits();
    ASSERT_EQ(digits.size(), r.frames.size()) << r.v;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      EXPECT_EQ(digits[i]->currentFrame(), r.frames[i]) << r.v;
      EXPECT_NEAR(digits[i]->localToGlobal({0, 0}).x - item->content->localToGlobal({0, 0}).x, r.xs[i], 1e-9) << r.v;
    }
    item->destory();
  }
}

// Every return of a picture's numbers empties its list: over replays of the
// same level no number is pooled twice or shown twice, and the pictures
// themselves come back from their level's pool.
TEST_F(RulesTest, PoolingOverAReplayNeverSharesOrDoublesANumber) {
  runtime.seed(9);
  auto g = GameSingleton::I();
  auto numbersOk = [](Picture& p, const char* when) {
    SCOPED_TRACE(when);
    std::set<WordItem*> seen;
    for (auto& item : p.itemList) {
      EXPECT_TRUE(seen.insert(item.get()).second) << "one object twice";
      EXPECT_EQ(item->parent(), p.content.get());
    }
  };
  rt::Ref<Picture> plain = g->getPicture(2), copy = g->getPicture(2);
  ASSERT_NE(plain.get(), copy.get());
  EXPECT_EQ(copy->pictureWidth(), 600);
  EXPECT_EQ(copy->pictureHeight(), 450);
  copy->createNumbers({3, 8, 11, 0});
  std::set<WordItem*> first;
  for (auto& i : copy->itemList) first.insert(i.get());
  numbersOk(*copy, "first question");
  copy->createNumbers({3, 8, 11, 0});
  numbersOk(*copy, "the same choices again");
  std::set<WordItem*> again;
  for (auto& i : copy->itemList) again.insert(i.get());
  EXPECT_EQ(again, first) << "the four numbers came back from the pool";
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 0u);
  plain->dispose();
  copy->dispose();
  EXPECT_TRUE(copy->itemList.empty());
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 4u);
  EXPECT_EQ(utils::GameObjectPoor2::size(utils::classOf<Picture>(), rt::Value(2)), 2u);
  // A second return changes nothing.
  copy->dispose();
  copy->removeNumbers();
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 4u);
  EXPECT_EQ(utils::GameObjectPoor2::size(utils::classOf<Picture>(), rt::Value(2)), 2u);
  // The replay: the same two pictures, the copy taken first this time.
  for (int round = 0; round < 3; ++round) {
    rt::Ref<Picture> c = g->getPicture(2), p = g->getPicture(2);
    EXPECT_TRUE(c.get() == plain.get() || c.get() == copy.get());
    EXPECT_TRUE(p.get() == plain.get() || p.get() == copy.get());
    EXPECT_TRUE(p->itemList.empty());
    c->createNumbers({1, 2, 3, 4});
    numbersOk(*c, "replay");
    EXPECT_EQ(c->itemList.size(), 4u);
    for (int i = 0; i < p->content->numChildren(); ++i)
      EXPECT_EQ(dynamic_cast<WordItem*>(display::ui::UIGameBase::selfOf(p->content->getChildAt(i))), nullptr)
          << "the plain picture never carries numbers";
    c->dispose();
    p->dispose();
    EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<WordItem>()), 4u) << "no number pooled twice";
  }
}

}  // namespace frdtest
