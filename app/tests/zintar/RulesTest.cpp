// Tables of the bubble-and-cannon rules on its pieces: the cannon's aim and
// turn, when it fires, the shell's flight and return, the bubbles', targets'
// and figure's states, the question box, the scores and the questions.
#include <cmath>
#include <set>
#include <sstream>

#include "ZintarTest.h"
#include "framework/Framework.h"
#include "games/zintar/Bubble.h"
#include "games/zintar/Bullet.h"
#include "games/zintar/Cannon.h"
#include "games/zintar/Dudu.h"
#include "games/zintar/GameSingleton.h"
#include "games/zintar/QueBox.h"
#include "rt/assets/Library.h"

namespace znttest {

using namespace framework;
using games::zintar::Bubble;
using games::zintar::Bullet;
using games::zintar::Cannon;
using games::zintar::GameSingleton;

// Collects what the pieces send: the data of a FIRE event lands in fires and that of a HIT_TARGET
// event in hits, so a test steps frames and then counts or compares the entries. A test that runs
// several rows on one fixture has to clear the lists between rows itself. For the cannon, status 1
// is idle, 2 turning and 3 firing.
class RulesTest : public ZintarTest {
 protected:
  void SetUp() override {
    ZintarTest::SetUp();
    startPieces();
    auto bus = event::GameEventDispatcher::I();
    // The ids are kept because removal goes by id, and the lambdas capture this, so they must be
    // gone from the bus before the fixture is.
    fireId = bus->addEventListener(GameSingleton::FIRE,
                                   [this](rt::Event& e) { fires.push_back(static_cast<event::GameEvent&>(e).data); });
    hitId = bus->addEventListener(GameSingleton::HIT_TARGET,
                                  [this](rt::Event& e) { hits.push_back(static_cast<event::GameEvent&>(e).data); });
  }
  void TearDown() override {
    // peek() can give null, and then there is no dispatcher to remove the listeners from.
    if (auto* bus = event::GameEventDispatcher::peek()) {
      bus->removeEventListener(fireId);
      bus->removeEventListener(hitId);
    }
    // Shells in the pool would otherwise carry over to the next test, and the pool sizes checked
    // below as 1 and 0 would depend on which tests ran before.
    utils::GameObjectPool::clear();
    GameSingleton::destory();
    ZintarTest::TearDown();
  }
  // The default place is the pivot that the aim and muzzle tables calculate from, so 512 and 668
  // there must change together with it.
  rt::Ref<Cannon> cannonOn(const char* skin, rt::Point at = {512, 668}) {
    auto clip = rt::assets::Library::createClip(skin);
    clip->setX(at.x);
    clip->setY(at.y);
    layer->addChild(clip);
    return utils::create<Cannon>(display::ui::Skin(clip.get()));
  }
  rt::Ref<Bubble> bubbleOn(int id, rt::Point at = {400, 300}) {
    auto b = rt::assets::Library::createClip("znt.bubble" + std::to_string(id));
    auto t = rt::assets::Library::createClip("znt.target");
    for (auto* c : {t.get(), b.get()}) {
      c->setX(at.x);
      c->setY(at.y);
    }
    // The target goes in first and so comes before the bubble in the layer's child order; both
    // share one centre.
    layer->addChild(t);
    layer->addChild(b);
    return utils::create<Bubble>(display::ui::Skin(b.get()), display::ui::Skin(t.get()), id);
  }
  // Frames until the cannon turned, or -1.
  int framesToTurn(Cannon& c, int limit = 200) {
    // The status is read before a frame is stepped, so a cannon that needs no turn gives 0.
    for (int n = 0; n <= limit; ++n) {
      if (c.status() != 2) return n;
      frames(1);
    }
    return -1;
  }
  std::vector<rt::Value> fires, hits;
  rt::ListenerId fireId = 0, hitId = 0;
};

// A right answer is worth 10 times the difficulty and a wrong one costs 5 times it, so at
// difficulty 3 the score moves by 30 or by -15.
TEST_F(RulesTest, ScoresMoveInStepsOfTheDifficulty) {
  struct Row {
    int difficulty, right, wrong;
  } rows[] = {{1, 10, -5}, {2, 20, -10}, {3, 30, -15}};
  for (auto& r : rows) {
    EXPECT_EQ(GameSingleton::scoreChange(true, r.difficulty), r.right) << r.difficulty;
    EXPECT_EQ(GameSingleton::scoreChange(false, r.difficulty), r.wrong) << r.difficulty;
  }
}

// The game's questions: 1 to 3 by the shared rules, any other value the fixed question.
TEST_F(RulesTest, QuestionsFollowTheChosenDifficultyAndZeroIsNoDraw) {
  // The fixed seed makes the draws repeat, so whether 300 questions show every sign of a row does
  // not vary from run to run.
  runtime.seed(21);
  auto g = GameSingleton::I();
  for (int d : {0, 4, -1, 99}) {
    g->difficulty = d;
    auto q = g->randQuestion();
    EXPECT_EQ(q.question, "1 + 1") << d;
    EXPECT_EQ(q.answer, 2);
    EXPECT_EQ(q.answerList, (std::vector<int>{1, 2, 3, 4}));
  }
  struct Row {
    int difficulty, maxOperand;
    std::set<std::string> signs;
  } rows[] = {{1, 9, {"+", "-"}}, {2, 99, {"+", "-"}}, {3, 999, {"+", "-", "×", "÷"}}};
  for (auto& r : rows) {
    g->difficulty = r.difficulty;
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
      auto q = g->randQuestion();
      std::istringstream in(q.question);
      long a = 0, b = 0;
      std::string sign;
      // Blanks separate operand, sign and operand. The sign is read as a string because × and ÷
      // take more than one byte in UTF-8.
      ASSERT_TRUE(in >> a >> sign >> b) << q.question;
      seen.insert(sign);
      // A zero divisor makes the wanted answer -1, which cannot pass the whole set of checks: the
      // answer has to be among the choices, and no choice may be negative.
      long want = sign == "+" ? a + b : sign == "-" ? a - b : sign == "×" ? a * b : (b ? a / b : -1);
      EXPECT_EQ(q.answer, want) << q.question;
      // Division keeps to its own limit of 81, although its row allows operands up to 999 for the
      // other signs.
      EXPECT_LE(std::max(a, b), sign == "÷" ? 81 : r.maxOperand) << q.question;
      ASSERT_EQ(q.answerList.size(), 4u);
      // Four different values with the answer among them once: a duplicate would let two bubbles
      // be right.
      EXPECT_EQ(std::set<int>(q.answerList.begin(), q.answerList.end()).size(), 4u) << q.question;
      EXPECT_EQ(std::count(q.answerList.begin(), q.answerList.end(), q.answer), 1) << q.question;
      for (int c : q.answerList) EXPECT_GE(c, 0);
    }
    // Equality works both ways: no sign of the row is left out and none from a harder row slips
    // in.
    EXPECT_EQ(seen, r.signs) << r.difficulty;
  }
}

// Points tapped all round the pivot, below it included: the cannon turns the
// short way at 200 degrees a second and stands exactly on the aim at the end.
TEST_F(RulesTest, TheCannonTurnsTheShortWayToTheTappedPoint) {
  // Angles run clockwise from straight up, with y growing downwards, so a point to the right is at
  // 90. The seconds are the shorter arc divided by 200: from 170 to -135, which is also 225, the
  // arc is 55 degrees and takes 0.275 s, where the long way round would be 305 degrees.
  struct Row {
    const char* where;
    double from;
    rt::Point p;
    double aim;      // the angle as it reads back, in (-180, 180]
    double seconds;  // of the turn
  } rows[] = {
      {"straight up, already aimed", 0, {512, 368}, 0, 0},
      {"up and right", 0, {812, 368}, 45, 0.225},
      {"right", 0, {812, 668}, 90, 0.45},
      {"below, right", 0, {812, 968}, 135, 0.675},
      {"straight down", 0, {512, 968}, 180, 0.9},
      {"below, left", 0, {212, 968}, -135, 0.675},
      {"left", 0, {212, 668}, -90, 0.45},
      {"up and left", 0, {212, 368}, -45, 0.225},
      {"below left from below right: across the bottom", 170, {212, 968}, -135, 0.275},
      {"just right of down from just left of it", -170, {542, 968}, 174.28940686250036, 0.07855296568749821},
      {"below right from below left", -135, {812, 968}, 135, 0.45},
      {"up from down, either way: clockwise", 180, {512, 368}, 0, 0.9},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.where);
    auto c = cannonOn("znt.cannon");
    c->setRotation(r.from);
    c->shoot(nullptr, r.p);
    // Normalised before comparing, since a turn across the bottom can end beyond 180: 170 plus 55
    // is 225, which reads back as -135.
    EXPECT_NEAR(Cannon::normalise(c->targetAngle()), r.aim, 1e-9);
    EXPECT_NEAR(c->turnSeconds(), r.seconds, 1e-9);
    int n = framesToTurn(*c);
    ASSERT_GE(n, 0);
    // The turn takes its duration on the 24 fps clock, to the frame.
    EXPECT_NEAR(n, std::ceil(r.seconds * 24), 1.0);
    EXPECT_EQ(c->status(), 3);
    EXPECT_DOUBLE_EQ(c->rotation(), Cannon::normalise(r.aim));
    // The shell leaves the barrel on the line from the pivot to the point.
    rt::Point m = c->muzzle();
    double len = std::hypot(r.p.x - 512, r.p.y - 668);
    // The muzzle lies 142 pixels from the pivot along the aim. For the point (812, 668) the
    // distance is 300 and the muzzle is at (654, 668); aimed straight up it is at (512, 526),
    // where the shells of the flight table start.
    EXPECT_NEAR(m.x, 512 + 142 * (r.p.x - 512) / len, 1e-6);
    EXPECT_NEAR(m.y, 668 + 142 * (r.p.y - 668) / len, 1e-6);
    // The cannon is still in its firing state here, so it is discarded before the next row steps
    // any frames.
    c->destory();
  }
}

// Frame 1 of the cannon's clip is the idle look and frame 2 the firing one, which holds the
// animation st_mc. The shot goes out on a set frame of st_mc, and the return to idle follows from
// its length.
TEST_F(RulesTest, TheCannonFiresOnceAtFrameEightThenGoesBackToIdle) {
  auto c = cannonOn("znt.cannon");
  ASSERT_EQ(c->totalFrames(), 2);
  rt::Ref<Bubble> b = bubbleOn(2);
  c->shoot(b, {512, 300});
  ASSERT_EQ(c->status(), 3);  // already aimed: no turn
  EXPECT_EQ(c->currentFrame(), 2);
  ASSERT_NE(c->st_mc(), nullptr);
  int total = c->st_mc()->totalFrames();
  // The animation has to be long enough for the shot on frame 8 to come before the return to idle
  // at total - 2.
  EXPECT_GE(total, 12);
  int firedAt = 0, idleAt = 0;
  for (int i = 0; i < 40 && c->status() == 3; ++i) {
    frames(1);
    // Notes the animation's frame right after the step in which the shot first shows up; -1 would
    // mean that st_mc had already gone.
    if (!fires.empty() && !firedAt) firedAt = c->st_mc() ? c->st_mc()->currentFrame() : -1;
    if (c->status() == 1) idleAt = i + 1;
  }
  ASSERT_EQ(fires.size(), 1u);
  EXPECT_EQ(firedAt, Cannon::FIRE_FRAME);
  EXPECT_EQ(fires[0]["bubble"].as<Bubble>(), b.get());
  EXPECT_EQ(fires[0]["targetPoint"]["x"].toNumber(), 512);
  EXPECT_EQ(fires[0]["targetPoint"]["y"].toNumber(), 300);
  // With 12 frames, for example, 9 steps lead from frame 1 to frame 10.
  EXPECT_EQ(idleAt, total - 3);  // st_mc starts on frame 1 and is back at total - 2
  EXPECT_EQ(c->currentFrame(), 1);
  frames(30);
  EXPECT_EQ(fires.size(), 1u);
}

// A firing animation of fewer than eight frames, or none at all, still fires
// once before the cannon is idle again, so play never locks.
TEST_F(RulesTest, AShortOrMissingFiringAnimationStillFiresOnce) {
  for (const char* skin : {"test.cannon_short", "test.cannon_bare"}) {
    SCOPED_TRACE(skin);
    fires.clear();
    auto c = cannonOn(skin);
    c->shoot(nullptr, {512, 100});
    ASSERT_EQ(c->status(), 3);
    // The limit of 20 frames turns a cannon that stays locked into a failed status check instead
    // of an endless loop.
    for (int i = 0; i < 20 && c->status() == 3; ++i) frames(1);
    EXPECT_EQ(c->status(), 1);
    EXPECT_EQ(fires.size(), 1u);
    frames(10);
    EXPECT_EQ(fires.size(), 1u);
    c->destory();
  }
}

TEST_F(RulesTest, APausedCannonNeitherTurnsNorFires) {
  auto c = cannonOn("znt.cannon");
  c->shoot(nullptr, {812, 668});  // 90 degrees: 0.45 s
  // The turn needs about 11 frames, so after 4 the cannon is caught part of the way round.
  frames(4);
  c->setPause(true);
  double r = c->rotation();
  EXPECT_GT(r, 0);
  // Two seconds, far more than the rest of the turn needs, so a clock that kept running through
  // the pause would show.
  frames(48);
  EXPECT_EQ(c->rotation(), r);
  EXPECT_EQ(c->status(), 2);
  c->setPause(false);
  EXPECT_GE(framesToTurn(*c), 1);
  EXPECT_EQ(c->rotation(), 90);
  // Three frames into the animation is still short of the firing frame, so this second pause holds
  // back a shot that has yet to come.
  frames(3);
  c->setPause(true);
  int f = c->st_mc()->currentFrame();
  frames(30);
  EXPECT_EQ(c->st_mc()->currentFrame(), f);
  EXPECT_TRUE(fires.empty());
  c->setPause(false);
  frames(20);
  EXPECT_EQ(fires.size(), 1u);
}

// The seconds are the distance over 1000: from (512, 526) to (812, 126) is 300 across and 400 up,
// so 500 pixels and 0.5 s, or 12 frames.
TEST_F(RulesTest, AShellFliesAtAThousandPixelsASecondAndArrivesOnce) {
  struct Row {
    rt::Point from, to;
    double seconds;
  } rows[] = {{{512, 526}, {512, 226}, 0.3}, {{512, 526}, {812, 126}, 0.5}, {{0, 0}, {600, 800}, 1.0}};
  rt::Ref<Bubble> b = bubbleOn(1);
  for (auto& r : rows) {
    hits.clear();
    auto s = GameSingleton::I()->getBullet();
    s->setPosition(r.from);
    layer->addChild(s->content);
    s->run(b, r.to);
    EXPECT_NEAR(s->flightSeconds(), r.seconds, 1e-9);
    int n = 0;
    while (hits.empty() && n < 100) {
      frames(1);
      ++n;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].as<Bubble>(), b.get());
    EXPECT_NEAR(n, std::ceil(r.seconds * 24), 1.0);
    // Compared exactly: the shell has to stop on the point itself, not a step short of it or past
    // it.
    EXPECT_EQ(s->x(), r.to.x);
    EXPECT_EQ(s->y(), r.to.y);
    EXPECT_FALSE(s->flying());
    frames(5);
    EXPECT_EQ(hits.size(), 1u);
    // Goes back to the pool, from which the next row may be handed the same shell, so run() must
    // work on a used one.
    s->dispose();
  }
}

// Back in the pool a shell holds nothing: no bubble, no flight, no parent; a
// paused shell stands still and a shell returned mid-flight never arrives.
TEST_F(RulesTest, AShellReturnedToThePoolHoldsNothingAndNeverArrives) {
  rt::Ref<Bubble> b = bubbleOn(3);
  auto s = GameSingleton::I()->getBullet();
  s->setPosition({100, 700});
  layer->addChild(s->content);
  s->run(b, {900, 100});
  // The way is 1000 pixels, 24 frames of flight. Only 3 frames before the pause and 2 after it are
  // flown, so dispose() comes well before the arrival.
  frames(3);
  s->setPause(true);
  rt::Point at = s->position();
  frames(24);
  EXPECT_EQ(s->position().x, at.x);
  s->setPause(false);
  frames(2);
  EXPECT_NE(s->position().x, at.x);
  s->dispose();
  EXPECT_EQ(s->bubble(), nullptr);
  EXPECT_FALSE(s->flying());
  EXPECT_EQ(s->content->parent(), nullptr);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Bullet>()), 1u);
  // Twice the whole flight time, enough for a flight left running to arrive.
  frames(48);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(GameSingleton::I()->getBullet().get(), s.get()) << "handed out again";
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Bullet>()), 0u);
}

// Status 3 and 4 are the two bursts, on frames 2 and 3 of the bubble, and both put the target into
// status 2. A burst ends by itself in status 5.
TEST_F(RulesTest, BubbleStatesShowTheirFramesAndBurstsHoldOnTheLastFrame) {
  struct Row {
    int status, frame, targetStatus;
  } rows[] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 2}, {4, 3, 2}};
  for (auto& r : rows) {
    SCOPED_TRACE(r.status);
    auto b = bubbleOn(1);
    b->setStatus(r.status);
    EXPECT_EQ(b->currentFrame(), r.frame);
    EXPECT_EQ(b->target->status(), r.targetStatus);
    if (r.status >= 3) {
      ASSERT_NE(b->st_mc, nullptr);
      int total = b->st_mc->totalFrames();
      int n = 0;
      while (b->status() != 5 && n < 60) {
        frames(1);
        ++n;
      }
      EXPECT_EQ(b->status(), 5);
      // The burst is over after total - 3 steps, yet its clip already stands on the last frame:
      // with 12 frames, status 5 comes after 9 steps and shows frame 12.
      EXPECT_EQ(n, total - 3);
      EXPECT_EQ(b->st_mc->currentFrame(), total);
      frames(30);
      EXPECT_EQ(b->st_mc->currentFrame(), total) << "held";
      EXPECT_EQ(b->target->status(), 1) << "the target came back to rest";
      EXPECT_EQ(b->target->currentFrame(), 1);
    }
    b->destory();
  }
}

// A tap gets through only with canClick set and the bubble in status 1. The rows vary one
// condition at a time and tap either the bubble or its target, as both pass on the choice.
TEST_F(RulesTest, BubblesAnswerTapsOnlyWhileWaitingWithTheGateOpen) {
  std::vector<Bubble*> chosen;
  event::GameEventDispatcher::I()->addEventListener(GameSingleton::SELECT_BUBBLE, [&](rt::Event& e) {
    chosen.push_back(static_cast<event::GameEvent&>(e).data.as<Bubble>());
  });
  auto b = bubbleOn(4, {300, 300});
  struct Row {
    bool gate;
    int status;
    bool onTarget;
    bool sent;
  } rows[] = {{true, 1, false, true},  {true, 1, true, true},  {false, 1, false, false}, {true, 2, false, false},
              {true, 3, false, false}, {true, 4, true, false}, {true, 5, false, false}};
  for (auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "gate " << r.gate << " status " << r.status << " target " << r.onTarget);
    chosen.clear();
    manager::GameManager::I()->canClick = r.gate;
    b->setStatus(r.status);
    if (r.onTarget) tap(300 + 84, 300);  // the target's ring, outside the bubble
    else tap(300, 300);
    EXPECT_EQ(chosen.size(), r.sent ? 1u : 0u);
    if (r.sent) {
      EXPECT_EQ(chosen[0], b.get());
    }
  }
}

// The pause is set both in the shared flag and on the figure, and lifted in both. The 40 frames in
// between would let the reaction finish if either status or animation went on.
TEST_F(RulesTest, TheFigureReactsOnceAndWaitsWhileThePlayIsPaused) {
  auto clip = rt::assets::Library::createClip("znt.dudu");
  layer->addChild(clip);
  auto d = utils::create<games::zintar::Dudu>(display::ui::Skin(clip.get()));
  EXPECT_EQ(d->currentFrame(), 1);
  for (int s : {2, 3}) {
    SCOPED_TRACE(s);
    d->setStatus(s);
    EXPECT_EQ(d->currentFrame(), s);
    ASSERT_NE(d->st_mc, nullptr);
    frames(3);
    GameSingleton::I()->pause = true;
    d->setPause(true);
    int f = d->st_mc->currentFrame();
    frames(40);
    EXPECT_EQ(d->status(), s);
    EXPECT_EQ(d->st_mc->currentFrame(), f);
    GameSingleton::I()->pause = false;
    d->setPause(false);
    for (int i = 0; i < 40 && d->status() != 1; ++i) frames(1);
    EXPECT_EQ(d->status(), 1);
    EXPECT_EQ(d->currentFrame(), 1);
  }
}

TEST_F(RulesTest, TheQuestionBoxShowsChoiceIOnFieldIAndKnowsTheRightBubble) {
  runtime.seed(5);
  auto clip = rt::assets::Library::createClip("znt.que_box");
  layer->addChild(clip);
  auto q = utils::create<games::zintar::QueBox>(display::ui::Skin(clip.get()));
  ASSERT_EQ(q->ansTxtList.size(), 4u);
  EXPECT_EQ(q->que_txt->text(), "");
  for (auto& t : q->ansTxtList) EXPECT_EQ(t->text(), "");
  // Before the first question no bubble is right, whatever its id.
  for (int id = 1; id <= 4; ++id) EXPECT_FALSE(q->isRight(id));
  GameSingleton::I()->difficulty = 2;
  for (int round = 0; round < 20; ++round) {
    q->showQuestion();
    EXPECT_EQ(q->que_txt->text(), q->queVO.question);
    int right = 0;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(q->ansTxtList[static_cast<std::size_t>(i)]->text(),
                std::to_string(q->queVO.answerList[static_cast<std::size_t>(i)]));
      // Ids count from 1 and the list from 0, so bubble i + 1 stands for choice i.
      if (q->isRight(i + 1)) {
        ++right;
        EXPECT_EQ(q->queVO.answerList[static_cast<std::size_t>(i)], q->queVO.answer);
      }
    }
    EXPECT_EQ(right, 1);
  }
  EXPECT_FALSE(q->isRight(0));
  EXPECT_FALSE(q->isRight(5));
}

}  // namespace znttest
