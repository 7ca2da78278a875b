// Unit tables of the fish shooting's pieces: the hit rule, the waves, the
// warrior's aim and power, the shell's path and the question order.
#include <cmath>

#include "Play.h"
#include "SkarnowTest.h"
#include "framework/Framework.h"
#include "games/skarnow/Dudu.h"
#include "games/skarnow/FishCreator.h"
#include "games/skarnow/QuestionCreator.h"
#include "games/skarnow/ShowFishVO.h"
#include "rt/assets/Library.h"

namespace skntest {

using namespace framework;
using games::skarnow::Bullet;
using games::skarnow::FishCreator;
using games::skarnow::ShowFishVO;

class PiecesTest : public SkarnowTest {
 protected:
  void SetUp() override {
    SkarnowTest::SetUp();
    startPieces();
  }
  void TearDown() override {
    for (auto it = Fish::list.rbegin(); it != Fish::list.rend();) (*it++)->dispose();
    for (auto it = Bullet::list.rbegin(); it != Bullet::list.rend();) (*it++)->dispose();
    // Comes after the pieces are disposed, because disposing hands them back to the pool that this
    // object keeps.
    GameSingleton::destory();
    SkarnowTest::TearDown();
  }
  // A fish made here stands still with an empty word; a test that needs it to swim sets its speed
  // afterwards.
  rt::Ref<Fish> fishAt(int kind, rt::Point p) {
    auto f = GameSingleton::I()->getFish(kind);
    f->setPosition(p);
    f->init(0, rt::make<games::wordkit::word::WordVO>(), {});
    layer->addChild(f->content);
    return f;
  }
  // The shell is placed but not thrown. That is enough to test its shape against a fish; a flight
  // needs init as well.
  rt::Ref<Bullet> shellAt(rt::Point p, double rotation, double scaleX = 1) {
    auto b = GameSingleton::I()->getBullet();
    b->setPosition(p);
    b->setScaleX(scaleX);
    b->setRotation(rotation);
    layer->addChild(b->content);
    return b;
  }
};

TEST_F(PiecesTest, KindsHaveTheirSkinsHitPointsDamageAndScore) {
  struct Row {
    int kind;
    const char* skin;
    int hp, power, score;
  } rows[] = {{1, "skn.fish1", 70, 10, 10}, {2, "skn.fish2", 100, 20, 20}, {3, "skn.fish3", 180, 30, 30}};
  for (auto& r : rows) {
    auto f = fishAt(r.kind, {500, 300});
    EXPECT_EQ(f->content->symbolName(), r.skin);
    EXPECT_EQ(f->hp, r.hp);
    EXPECT_EQ(f->power, r.power);
    EXPECT_EQ(f->score, r.score);
    ASSERT_NE(f->hot_mc, nullptr);
    // The hot area is a part of the skin, smaller than the whole, so the word board doesn't count
    // as fish.
    EXPECT_NE(f->hot_mc, f->content);
    EXPECT_EQ(f->status(), 1);
  }
  // Back to the pool by kind, handed out again as it was left.
  Fish* first = Fish::list.front().get();
  // The first fish made is of kind 1, so asking for that kind again must give back the very same
  // object.
  Fish::list.front()->dispose();
  EXPECT_EQ(GameSingleton::I()->getFish(1).get(), first);
}

// The shell is about 22 px to either side unstretched, so 88 px at 4 times. Lying flat at x 600 it
// reaches left to 512 and meets the fish; turned by 90 degrees that length runs up and down, and
// at x 600 it misses. At y 380 it is the other way round: upright it reaches up to 292.
TEST_F(PiecesTest, HitRuleComparesTheRotatedShellWithTheFishsHotArea) {
  // A shell stretched 4 times along its length reaches about 88 px to either side.
  struct Row {
    rt::Point shell;
    double rotation;
    double scaleX;
    bool hit;
  } rows[] = {
      {{500, 300}, 0, 1, true},    // on the fish
      {{550, 300}, 0, 1, true},    // touching the hot area's right edge
      {{620, 300}, 0, 1, false},   // beside it
      {{600, 300}, 0, 4, true},    // the long shell lying flat reaches it
      {{600, 300}, 90, 4, false},  // standing up it does not
      {{500, 380}, 90, 4, true},   // standing up below the fish, it reaches up to it
      {{500, 380}, 0, 4, false},   // lying flat below the fish
      {{500, 362}, 0, 1, false},   // on the word board under the fish, not its hot area
  };
  auto f = fishAt(1, {500, 300});
  for (auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.shell.x << "," << r.shell.y << " rot " << r.rotation << " x" << r.scaleX);
    auto b = shellAt(r.shell, r.rotation, r.scaleX);
    EXPECT_EQ(b->touches(*f), r.hit);
    // Put back before the next row, so that one shell at a time is on the layer.
    b->dispose();
  }
}

TEST_F(PiecesTest, AShellHitsAFishOnceAndOneFishPerTick) {
  std::vector<Fish*> hits;
  auto bus = event::GameEventDispatcher::I();
  bus->addEventListener(GameSingleton::ATTACK_FISH, [&](rt::Event& e) {
    hits.push_back(static_cast<event::GameEvent&>(e).data["fish"].as<Fish>());
  });
  // Two fish side by side, both touching a shell that sits still over them.
  auto a = fishAt(1, {500, 300});
  auto c = fishAt(1, {540, 300});
  auto b = shellAt({520, 300}, 0);
  b->init(0, 0);
  // With no speed the shell stays over both fish for the first tick; gravity is added after the
  // move.
  b->speedX = b->speedY = 0;
  frames(1);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0], a.get());
  // A shell that hit in a tick is not checked against the screen bounds then.
  b->setX(2000);
  b->setX(520);
  frames(1);
  // The first fish is still under the shell but has been hit by it, so this tick goes to the
  // second. After that neither can be hit again, and three more ticks add nothing.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1], c.get());
  frames(3);
  EXPECT_EQ(hits.size(), 2u);
  bus->removeEventListeners(GameSingleton::ATTACK_FISH);
}

// The power is cut to a whole number before it becomes speed, and a tick moves the shell by power
// / 2.5 px: 99.9 becomes 99 and flies at 39.6 px.
TEST_F(PiecesTest, ShellFliesOnABallisticPathAndLeavesAtTheRightOrBottom) {
  struct Row {
    double power, rota;
    int speed;  // whole power
  } rows[] = {{100, 0, 100}, {99.9, -45, 99}, {4.17, 5, 4}};
  for (auto& r : rows) {
    auto b = shellAt({200, 400}, 0);
    b->init(r.power, r.rota);
    // Read after init, so that the check measures the tick's own move from wherever the throw
    // starts.
    double x0 = b->x();
    EXPECT_EQ(b->power, r.speed);
    double rr = r.rota * M_PI / 180;
    EXPECT_NEAR(b->speedX, r.speed / 2.5 * std::cos(rr), 1e-9);
    EXPECT_NEAR(b->speedY, r.speed / 2.5 * std::sin(rr), 1e-9);
    double vy = b->speedY;
    frames(1);
    EXPECT_NEAR(b->y(), 400 + vy, 1e-9);
    EXPECT_NEAR(b->x(), x0 + b->speedX, 1e-9);
    // Gravity comes after the move: the first tick uses the full starting speed, and the change
    // shows from the second on.
    EXPECT_NEAR(b->speedY, vy + Bullet::G, 1e-9);
    b->dispose();
  }
  auto b = shellAt({1070, 400}, 0);
  // Power 100 is 40 px a tick, enough to pass the right bound at once.
  b->init(100, 0);
  frames(1);
  EXPECT_TRUE(Bullet::list.empty());  // past 1074
  b = shellAt({300, 817}, 0);
  // Power 50 is 20 px a tick; at 5 degrees down about 1.7 px of it are downward, so 817 becomes
  // about 818.7.
  b->init(50, 5);
  frames(1);
  EXPECT_TRUE(Bullet::list.empty());  // past 818
  b = shellAt({300, -500}, 0);
  b->init(50, -85);
  frames(1);
  EXPECT_EQ(Bullet::list.size(), 1u);  // no bound at the top
}

TEST_F(PiecesTest, WavesGrowFromSingleFishToRowsOfThree) {
  data::Bounds area(300, 980, 150, 590);
  // The waves are random, so the rules are checked on several seeds of 60 waves each.
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    runtime.seed(seed);
    std::vector<std::vector<rt::Ref<ShowFishVO>>> waves;
    auto bus = event::GameEventDispatcher::I();
    // The listener has to be in place before the creator is made, because its constructor sends
    // the first wave.
    rt::ListenerId id = bus->addEventListener(GameSingleton::SHOW_FISH, [&](rt::Event& e) {
      std::vector<rt::Ref<ShowFishVO>> w;
      for (auto& v : static_cast<event::GameEvent&>(e).data.asList()) w.push_back(v.ref<ShowFishVO>());
      waves.push_back(w);
    });
    auto maker = rt::make<FishCreator>(area);
    ASSERT_EQ(waves.size(), 1u);  // the first at once
    for (int i = 0; i < 59; ++i) {
      EXPECT_TRUE(maker->timer->second == 2 || maker->timer->second == 3 || maker->timer->second == 4);
      // Called directly instead of waiting for the timer, which makes 60 waves quick to get.
      maker->wave();
    }
    maker->destory();
    // The listener writes to this round's list, so it must go before the list does and before the
    // next seed adds its own.
    bus->removeEventListener(id);
    int sizes[4] = {0, 0, 0, 0};
    for (std::size_t n = 0; n < waves.size(); ++n) {
      int count = static_cast<int>(n) + 1;
      auto& w = waves[n];
      SCOPED_TRACE(testing::Message() << "seed " << seed << " wave " << count);
      ASSERT_GE(w.size(), 1u);
      // One fish up to wave 9, at most two up to wave 19 and at most three from wave 20. These are
      // upper limits; a late wave may still be a single fish.
      ASSERT_LE(static_cast<int>(w.size()), count < 10 ? 1 : count < 20 ? 2 : 3);
      ++sizes[w.size()];
      for (auto& f : w) {
        EXPECT_GE(f->position.x, 1124);
        EXPECT_LE(f->position.x, 1174);
        EXPECT_GE(f->speed, 4);
        EXPECT_LE(f->speed, 10);
        EXPECT_GE(f->position.y, area.bUp);
        EXPECT_LE(f->position.y, area.bDown);
      }
      if (count <= 2) {
        EXPECT_EQ(w[0]->fishID, count);
      }
      if (w.size() == 2) {
        EXPECT_EQ(w[0]->fishID, 2);
        EXPECT_EQ(w[1]->fishID, 1);
        // The area's middle is at y 370, so the upper fish stays at or above 340 and the lower at
        // or below 400, which leaves 60 px between them.
        EXPECT_LE(w[0]->position.y, area.centerY() - 30);
        EXPECT_GE(w[1]->position.y, area.centerY() + 30);
      }
      if (w.size() == 3) {
        // The height of 440 gives bands of 146 px, cut to a whole number. The three fish keep to y
        // 150 to 276, 316 to 422 and 462 to 590, so neighbours are at least 40 px apart.
        int d = static_cast<int>(area.height() / 3);
        EXPECT_EQ(w[0]->fishID, 3);
        EXPECT_EQ(w[1]->fishID, 2);
        EXPECT_EQ(w[2]->fishID, 1);
        EXPECT_LE(w[0]->position.y, area.bUp + d - 20);
        EXPECT_GE(w[1]->position.y, area.bUp + d + 20);
        EXPECT_LE(w[1]->position.y, area.bUp + 2 * d - 20);
        EXPECT_GE(w[2]->position.y, area.bUp + 2 * d + 20);
      }
    }
    // The limits above would also hold if all waves were single fish; the totals show that pairs
    // and threes do come.
    EXPECT_GT(sizes[2], 0);
    EXPECT_GT(sizes[3], 0);
  }
}

TEST_F(PiecesTest, NextWaveComesAfterItsHeartbeatAndNotWhilePaused) {
  int waves = 0;
  auto bus = event::GameEventDispatcher::I();
  rt::ListenerId id = bus->addEventListener(GameSingleton::SHOW_FISH, [&](rt::Event&) { ++waves; });
  auto maker = rt::make<FishCreator>(data::Bounds(300, 980, 150, 590));
  // The wait is in seconds at 24 frames each, so 2 seconds are 48 frames: 47 bring nothing and the
  // 48th brings the wave.
  int period = static_cast<int>(maker->timer->second) * 24;
  maker->setPause(true);
  // Longer than the longest wait of 4 seconds, or 96 frames, so a timer still running would show.
  // The full period is still due after the pause.
  frames(200);
  EXPECT_EQ(waves, 1);
  maker->setPause(false);
  frames(period - 1);
  EXPECT_EQ(waves, 1);
  frames(1);
  EXPECT_EQ(waves, 2);
  maker->destory();
  // A destroyed creator must send nothing more, even when its next wave would be due.
  frames(200);
  EXPECT_EQ(waves, 2);
  bus->removeEventListener(id);
}

TEST_F(PiecesTest, FishSwimsAndReportsItsPowerOnceBelowMinus50) {
  std::vector<int> attacks;
  auto bus = event::GameEventDispatcher::I();
  rt::ListenerId id = bus->addEventListener(GameSingleton::ATTACK_DUDU, [&](rt::Event& e) {
    attacks.push_back(static_cast<int>(static_cast<event::GameEvent&>(e).data.toInt()));
  });
  // Two ticks at 10 px cross the limit: -49 is still inside, -59 is past it. The number reported
  // is the power of kind 2.
  auto f = fishAt(2, {-39, 300});
  f->speed = 10;
  frames(1);
  EXPECT_EQ(f->x(), -49);  // keeps swimming
  EXPECT_TRUE(attacks.empty());
  frames(1);
  EXPECT_EQ(attacks, std::vector<int>{20});
  EXPECT_TRUE(Fish::list.empty());
  EXPECT_EQ(f->content->parent(), nullptr);
  // The fish has left both the list and the layer, so further ticks must not report it again.
  frames(3);
  EXPECT_EQ(attacks.size(), 1u);
  bus->removeEventListener(id);
}

TEST_F(PiecesTest, WarriorAimsWithinItsRangeAndThrowsWithTheMetersPower) {
  auto hot = rt::make<rt::Sprite>();
  // The fill is clear but still gives the sprite an area that takes the pointer. It covers the
  // stage and is added last, above the warrior's skin.
  hot->graphics().beginFill(0xFFFFFF, 0);
  hot->graphics().drawRect(0, 0, 1024, 768);
  auto dskin = rt::assets::Library::createClip("skn.dudu");
  dskin->setX(110);
  dskin->setY(640);
  layer->addChild(dskin);
  layer->addChild(hot);
  auto dudu = utils::create<games::skarnow::Dudu>(display::ui::Skin(dskin), hot.get());
  // Presses are ignored while this is false, so it has to be set before the first one.
  manager::GameManager::I()->canClick = true;
  std::vector<rt::Value> shots;
  auto bus = event::GameEventDispatcher::I();
  rt::ListenerId id = bus->addEventListener(
      GameSingleton::SHOOT, [&](rt::Event& e) { shots.push_back(static_cast<event::GameEvent&>(e).data); });
  // Gives a point 300 px from the warrior at the given angle. The y axis points down, so a
  // negative angle aims up: -40 gives about (340, 447).
  auto toward = [](double a) {
    double r = a * M_PI / 180;
    return rt::Point{110 + 300 * std::cos(r), 640 + 300 * std::sin(r)};
  };
  // Presses steeper than 85 degrees up, more than 5 below, or behind start nothing.
  for (double a : {-88.0, 8.0, 170.0, -120.0}) {
    rt::Point p = toward(a);
    stage().pointerDown(p.x, p.y);
    // Status 1 is idle, 2 charging, 3 fully charged and 4 throwing.
    EXPECT_EQ(dudu->status(), 1) << a;
    stage().pointerUp(p.x, p.y);
  }
  EXPECT_TRUE(shots.empty());
  int frames24 = dudu->power_mc->totalFrames();
  // Released on the first frame of a charge: 100 / frames; a full charge: 100.
  struct Row {
    int hold;
    double power;
  } rows[] = {{0, 100.0 / frames24}, {5, 600.0 / frames24}, {frames24 + 30, 100}};
  // The power grows by 100 / total frames with each frame of the charge, and the first frame
  // already counts, so a hold of 5 frames gives 6 steps. Holding past the last frame keeps the
  // power at 100.
  for (auto& r : rows) {
    rt::Point p = toward(-40);
    stage().pointerDown(p.x, p.y);
    EXPECT_EQ(dudu->status(), 2);
    EXPECT_NEAR(dudu->st_mc->rotation(), -40, 1e-6);
    frames(r.hold);
    if (r.hold > frames24) {
      EXPECT_EQ(dudu->status(), 3);
      // The aim follows the pointer anywhere but stays within -85..5.
      rt::Point q = toward(60);
      // A point 60 degrees below is outside the range; once a charge has begun it is held at the
      // nearest limit, where a press there would not have started one.
      stage().pointerMove(q.x, q.y);
      frames(1);
      EXPECT_NEAR(dudu->st_mc->rotation(), 5, 1e-6);
    }
    stage().pointerUp(p.x, p.y);
    ASSERT_FALSE(shots.empty());
    EXPECT_NEAR(shots.back()["power"].toNumber(), r.power, 1e-9);
    EXPECT_EQ(dudu->status(), 4);
    // The throw has to run out before the next row, as a new charge starts from idle.
    for (int i = 0; i < 20 && dudu->status() == 4; ++i) frames(1);
    EXPECT_EQ(dudu->status(), 1);
  }
  // A press while closed starts nothing; making the warrior idle drops a held press.
  manager::GameManager::I()->canClick = false;
  rt::Point p = toward(-40);
  stage().pointerDown(p.x, p.y);
  EXPECT_EQ(dudu->status(), 1);
  stage().pointerUp(p.x, p.y);
  manager::GameManager::I()->canClick = true;
  stage().pointerDown(p.x, p.y);
  dudu->setStatus(1);
  // Counted after the warrior was made idle, so the release below must not add a shot.
  std::size_t n = shots.size();
  stage().pointerUp(p.x, p.y);
  EXPECT_EQ(shots.size(), n);
  dudu->destory();
  bus->removeEventListener(id);
}

// The first pass keeps the given order. The second may come in any order but must hold each word
// once, which the count of one per word checks.
TEST_F(PiecesTest, QuestionsFollowTheFileThenFreshShuffles) {
  std::vector<rt::Ref<games::wordkit::word::WordVO>> words;
  for (int i = 0; i < 6; ++i) words.push_back(rt::make<games::wordkit::word::WordVO>());
  games::skarnow::QuestionCreator q;
  q.init(words);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(q.getQuestion(), words[i]);
  std::vector<games::wordkit::word::WordVO*> pass;
  for (int i = 0; i < 6; ++i) pass.push_back(q.getQuestion().get());
  for (auto& w : words) EXPECT_EQ(std::count(pass.begin(), pass.end(), w.get()), 1);
  // After 12 questions the step is 6, not 12: it starts again with each pass.
  EXPECT_EQ(q.step, 6u);
  // A new init drops the shuffled order and starts from the given one.
  q.init(words);
  EXPECT_EQ(q.getQuestion(), words[0]);
}

// With an asked word, 30 percent of the draws take it directly and the other 70 percent pick among
// all ten words, the asked one included: 0.3 + 0.07 = 0.37. With none asked each word has its
// plain tenth. The margins are about four standard deviations for 4000 draws.
TEST_F(PiecesTest, NewFishCarryTheAskedWordAboutThirtyPercentMore) {
  auto& g = *GameSingleton::I();
  for (int i = 0; i < 10; ++i) g.wordList.push_back(rt::make<games::wordkit::word::WordVO>());
  runtime.seed(9);
  int asked = 0, none = 0;
  for (int i = 0; i < 4000; ++i) {
    asked += g.randQue(g.wordList[3]) == g.wordList[3];
    none += g.randQue(nullptr) == g.wordList[3];
  }
  EXPECT_NEAR(asked / 4000.0, 0.3 + 0.7 / 10, 0.03);
  EXPECT_NEAR(none / 4000.0, 0.1, 0.02);
}

}  // namespace skntest
