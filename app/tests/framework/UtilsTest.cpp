// MyMaths, LangUtil, the pools, the frame ticker, Heartbeat and Quake.
#include <set>

#include "FrameworkTest.h"
#include "framework/Framework.h"

using namespace framework;
using utils::MyMaths;

namespace {

class UtilsTest : public FrameworkTest {};

TEST_F(UtilsTest, GetRandomBoundsAndRounding) {
  struct Case {
    double min, max;
    std::set<double> allowed;
  };
  // Half values go up at both ends before drawing: 0.5..2.5 becomes 1..3, and -2.5..-0.5 becomes
  // -2..0, not -3..-1. The last case passes its bounds the wrong way round and must still cover
  // 1..3.
  for (const Case& c :
       {Case{3, 3, {3}}, Case{0.5, 2.5, {1, 2, 3}}, Case{-2.5, -0.5, {-2, -1, 0}}, Case{3, 1, {1, 2, 3}}}) {
    std::set<double> seen;
    // The set comparison below also fails when an allowed value never turns up. With three roughly
    // even outcomes, 400 draws make a chance miss practically impossible.
    for (int i = 0; i < 400; ++i) {
      double r = MyMaths::getRandom(c.min, c.max, true);
      EXPECT_TRUE(c.allowed.count(r)) << c.min << ".." << c.max << " gave " << r;
      seen.insert(r);
    }
    EXPECT_EQ(seen, c.allowed) << c.min << ".." << c.max;
  }
  // Without the rounding flag the result stays fractional, and the upper bound is excluded while
  // the lower one may occur.
  for (int i = 0; i < 200; ++i) {
    double r = MyMaths::getRandom(-2, -0.5);
    EXPECT_GE(r, -2);
    EXPECT_LT(r, -0.5);
  }
}

TEST_F(UtilsTest, ProbabilityAndLists) {
  // Chances are in percent, and both ends are exact: 0 may not succeed even once, 100 may not
  // fail.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(MyMaths::probability(0));
    EXPECT_TRUE(MyMaths::probability(100));
  }
  std::vector<int> src = {1, 2};
  EXPECT_TRUE(MyMaths::randomAry(std::vector<int>{}).empty());
  // Asking for 3 of 2 elements gives each element once, without repeats or padding. The draw order
  // is random, so the copy is sorted before comparing; the source list must keep its own order.
  auto drawn = MyMaths::randomAry(src, 3);
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, src);
  EXPECT_EQ(src, (std::vector<int>{1, 2}));
  EXPECT_EQ(MyMaths::limitIn(5, 0, 3), 3);
  EXPECT_EQ(MyMaths::limitIn(5, 9, 3), 3) << "min above max gives max";
  std::vector<rt::Value> l;
  MyMaths::unrepeatPush(l, rt::Value(3));
  MyMaths::unrepeatPush(l, rt::Value(3.0));
  MyMaths::unrepeatPush(l, rt::Value("3"));
  EXPECT_EQ(l.size(), 2u) << "numbers by value, texts apart";
  EXPECT_NEAR(MyMaths::aToR(180), M_PI, 1e-12);
  EXPECT_NEAR(MyMaths::rToA(M_PI / 2), 90, 1e-12);
  rt::ValueList recs;
  for (auto [a, b] : {std::pair{1, 5}, std::pair{2, 1}, std::pair{1, 9}}) {
    rt::Value r = rt::Value::map();
    r.set("a", a);
    r.set("b", b);
    recs.push_back(r);
  }
  // Keys apply in turn, and the flag means ascending. Equal values of a fall through to b, here
  // descending, so (1,5), (2,1), (1,9) becomes (1,9), (1,5), (2,1).
  MyMaths::sort(recs, {{"a", true}, {"b", false}});
  EXPECT_EQ(recs[0]["b"].toInt(), 9);
  EXPECT_EQ(recs[1]["b"].toInt(), 5);
  EXPECT_EQ(recs[2]["a"].toInt(), 2);
}

TEST_F(UtilsTest, BuildListStopsAtTheFirstGap) {
  auto c = rt::make<rt::Sprite>();
  for (const char* n : {"item1", "item2", "item4", "b0", "b1"}) {
    auto s = rt::make<rt::Sprite>();
    s->setName(n);
    c->addChild(s);
  }
  // By default the search looks for names starting with "item" from index 1. It finds item1 and
  // item2, then stops because item3 is absent, so item4 is not reached.
  EXPECT_EQ(MyMaths::buildList(c.get()).size(), 2u);
  auto b = MyMaths::buildList(c.get(), "b", 0);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0]->name(), "b0");
  EXPECT_TRUE(MyMaths::buildList(c.get(), "item", 3).empty());
  // The last argument caps the search: item2 exists but is left out.
  EXPECT_EQ(MyMaths::buildList(c.get(), "item", 1, 1).size(), 1u);
  std::vector<rt::Ref<display::ui::UIButton>> buttons;
  utils::UIUtil::builderList<display::ui::UIButton>(c.get(), buttons);
  EXPECT_EQ(buttons.size(), 2u);
  buttons.clear();
  // Nothing is called item5 yet, so the list stays empty. Once that child is added below, the same
  // call finds it although the start 5 is already past the limit 3.
  utils::UIUtil::builderList<display::ui::UIButton>(c.get(), buttons, "item", 5, 3);
  EXPECT_TRUE(buttons.empty());
  auto five = rt::make<rt::Sprite>();
  five->setName("item5");
  c->addChild(five);
  utils::UIUtil::builderList<display::ui::UIButton>(c.get(), buttons, "item", 5, 3);
  EXPECT_EQ(buttons.size(), 1u) << "the first index is always tried";
  utils::UIUtil::destoryList(buttons);
  EXPECT_TRUE(buttons.empty());
}

TEST_F(UtilsTest, BusListenersOnceAndDroppedWithTheBus) {
  struct L : rt::Object {
    int heard = 0;
    void on(rt::Event&) { ++heard; }
  };
  auto l = rt::make<L>();
  auto bus = event::GameEventDispatcher::I();
  bus->addEventListener("x", l.get(), &L::on);
  // Registering the same object and method again adds nothing, so one send is heard once.
  bus->addEventListener("x", l.get(), &L::on);
  event::GameEventDispatcher::send("x");
  EXPECT_EQ(l->heard, 1);
  event::GameEventDispatcher::destory();
  EXPECT_EQ(event::GameEventDispatcher::peek(), nullptr);
  event::GameEventDispatcher::send("x");
  // The local reference keeps the old bus alive after destory, which lets the test show that its
  // listeners were dropped too. It also keeps the address in use, so the final comparison with a
  // new bus means something.
  bus->dispatchEvent(rt::make<event::GameEvent>("x"));
  EXPECT_EQ(l->heard, 1);
  EXPECT_NE(event::GameEventDispatcher::I(), bus);
}

TEST_F(UtilsTest, UnrepeatPushComparesObjectsByIdentity) {
  auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>();
  std::vector<rt::Value> l;
  MyMaths::unrepeatPush(l, rt::Value(a));
  MyMaths::unrepeatPush(l, rt::Value(a));
  MyMaths::unrepeatPush(l, rt::Value(b));
  EXPECT_EQ(l.size(), 2u);
  // Removal hands back the element it took out, and only that one leaves the list.
  EXPECT_EQ(MyMaths::deleteInAry(l, rt::Value(a)).object(), a.get());
  EXPECT_EQ(l.size(), 1u);
}

TEST_F(UtilsTest, LangUtilReplacesPlaceholders) {
  // Each {n} takes the list element at that index, at every place it occurs. A single value that
  // is not a list serves as {0}, a none value becomes empty text, and without arguments the
  // placeholder stays as written.
  EXPECT_EQ(utils::LangUtil::getString("a{0}b{1}{0}", rt::Value::list({"x", 2})), "axb2x");
  EXPECT_EQ(utils::LangUtil::getString("n={0}", rt::Value(7)), "n=7");
  EXPECT_EQ(utils::LangUtil::getString("{0}", rt::Value::list({rt::Value()})), "");
  EXPECT_EQ(utils::LangUtil::getString("{0}"), "{0}");
}

TEST_F(UtilsTest, PoolHandsBackTheLastObjectOnce) {
  using display::effect::EffectRight;
  auto a = utils::GameObjectPool::getObject<EffectRight>();
  auto b = utils::GameObjectPool::getObject<EffectRight>();
  a->setX(77);
  utils::GameObjectPool::disposeObject(a);
  // A second dispose of a pooled object must not store it twice, or two later callers would share
  // one instance. The size is therefore 2 after three calls, and b, disposed last, comes out
  // first.
  utils::GameObjectPool::disposeObject(a);
  utils::GameObjectPool::disposeObject(b);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<EffectRight>()), 2u);
  EXPECT_EQ(utils::GameObjectPool::getObject<EffectRight>(), b);
  auto again = utils::GameObjectPool::getObject<EffectRight>();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->x(), 77) << "as it was left";
  utils::GameObjectPool::disposeObject(a);
  // Clearing destroys what the pool holds. Because a is still referenced here, the next getObject
  // can't reuse its address by accident, and inequality proves that a new object was made.
  utils::GameObjectPool::clear();
  EXPECT_TRUE(a->isDestored());
  EXPECT_NE(utils::GameObjectPool::getObject<EffectRight>(), a);
  // With eleven arguments construct gives null, so a caller has to check its result.
  EXPECT_EQ(utils::construct(utils::classOf<EffectRight>(), rt::ValueList(11, rt::Value(1))), nullptr);
}

TEST_F(UtilsTest, Poor2KeepsVariantsApart) {
  using display::effect::EffectWrong;
  auto o = utils::GameObjectPoor2::getObject<EffectWrong>(2);
  utils::GameObjectPoor2::disposeObject(o, 2);
  EXPECT_NE(utils::GameObjectPoor2::getObject<EffectWrong>(3), o);
  EXPECT_NE(utils::GameObjectPoor2::getObject<EffectWrong>(), o);
  // Ids are matched by their text, so an object stored under the number 2 is found under "2",
  // while id 3 and the call without an id both got other objects.
  EXPECT_EQ(utils::GameObjectPoor2::getObject<EffectWrong>(rt::Value("2")), o) << "3 and \"3\" share a stack";
  utils::GameObjectPoor2::disposeObject(o, 0);
  EXPECT_EQ(utils::GameObjectPoor2::size(utils::classOf<EffectWrong>(), 0), 1u);
  EXPECT_EQ(utils::GameObjectPoor2::size(utils::classOf<EffectWrong>()), 0u) << "id 0 is not no id";
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<EffectWrong>()), 0u) << "separate tables";
}

TEST_F(UtilsTest, ProcessSendsEachTransitionOnceAndRunsHandlersPerOccurrence) {
  std::vector<std::string> seen;
  for (const std::string& t : {event::GameEvent::PAUSE_GAME, event::GameEvent::RESUME_GAME})
    event::GameEventDispatcher::I()->addEventListener(t, [&seen, t](rt::Event&) { seen.push_back(t); });
  auto p = utils::Process::I();
  // The process begins stopped, so the first start is a real transition and sends RESUME_GAME. The
  // repeated start and stop change nothing and send nothing.
  p->start();
  p->start();
  p->stop();
  p->stop();
  EXPECT_EQ(seen, (std::vector<std::string>{event::GameEvent::RESUME_GAME, event::GameEvent::PAUSE_GAME}));
  int a = 0, late = 0;
  int key = 0;
  bool added = false;
  p->addHandler(&key, [&] { ++a; });
  // A second handler under the same key joins the first instead of replacing it, so a grows by 2
  // per frame.
  p->addHandler(&key, [&] {
    ++a;
    if (!added) p->addHandler(&late, [&] { ++late; });
    added = true;
  });
  p->start();
  frames(1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(late, 0) << "added during a pass: from the next frame";
  frames(1);
  EXPECT_EQ(late, 1);
  // Removal by key drops both handlers at once: a stays at the 4 reached after two frames, while
  // late, under its own key, goes on to 2.
  p->removeHandler(&key);
  frames(1);
  EXPECT_EQ(a, 4);
  p->stop();
  frames(3);
  EXPECT_EQ(late, 2);
}

TEST_F(UtilsTest, HeartbeatPeriods) {
  struct Case {
    double second;
    std::vector<int> calls;  // ticks on which it calls, within 50
  };
  // Periods are counted in frames at 24 per second, so 1 gives 24 and 0.5 gives 12. A period of
  // 0.01 is 0.24 of a frame and never calls, unlike an exact 0, which calls on every frame.
  for (const Case& c : {Case{1, {24, 48}}, Case{0.5, {12, 24, 36, 48}}, Case{0.01, {}}}) {
    std::vector<int> got;
    int tick = 0;
    auto hb = rt::make<utils::Heartbeat>(c.second, [&] { got.push_back(tick); });
    // The loop variable is the one the handler captured, so it is set before the frame runs and
    // the handler records the current tick.
    for (tick = 1; tick <= 50; ++tick) frames(1);
    EXPECT_EQ(got, c.calls) << c.second;
    hb->destory();
  }
  int every = 0;
  auto hb = rt::make<utils::Heartbeat>(0, [&] { ++every; });
  frames(3);
  hb->setPause(true);
  frames(5);
  hb->setPause(false);
  frames(1);
  EXPECT_EQ(every, 4);
  // Ending twice is allowed, and the count stays at 4: three frames before the pause and one after
  // it.
  hb->destory();
  hb->destory();
  frames(2);
  EXPECT_EQ(every, 4);
}

// The handler ends its heartbeat and drops the only reference to it.
TEST_F(UtilsTest, HeartbeatEndedInsideItsOwnHandler) {
  for (double second : {0.0, 0.5}) {
    int calls = 0;
    rt::Ref<utils::Heartbeat> hb;
    hb = rt::make<utils::Heartbeat>(second, [&] {
      ++calls;
      // destory has to come first, since reset clears the reference through which the heartbeat is
      // reached.
      hb->destory();
      hb.reset();
    });
    frames(30);
    EXPECT_EQ(calls, 1) << second;
    EXPECT_EQ(hb, nullptr);
  }
  // The heartbeat must be freed even though its last outside reference went away during its own
  // call. A surviving one would also have called again within the 30 frames.
  EXPECT_EQ(rt::live::count<utils::Heartbeat>(), 0);
}

TEST_F(UtilsTest, HeartbeatPauseStopsTheCount) {
  int calls = 0;
  auto hb = rt::make<utils::Heartbeat>(1, [&] { ++calls; });
  frames(20);
  hb->setPause(true);
  frames(30);
  // A pause keeps the frames already counted: 20 before it and 3 after make 23, so the call comes
  // on the next one. A restarted count would need 24 more.
  hb->setPause(false);
  frames(3);
  EXPECT_EQ(calls, 0);
  frames(1);
  EXPECT_EQ(calls, 1);
  hb->destory();
}

TEST_F(UtilsTest, QuakeShakesThenRestsAndCallsBack) {
  struct Case {
    double amp, time;
    int shakes;   // frames it shakes on before the end
    int offsets;  // of them, frames with a non-zero amplitude
  };
  utils::Process::I()->start();
  // The amplitude drops in equal steps over time frames, or by 1 per frame when time is 0. So 10
  // runs 10, 9, ... 0, which is 11 frames with the last at rest, and 3 over 5 frames falls by 0.6.
  // Zero amplitude ends on the first frame.
  for (const Case& c : {Case{10, 0, 11, 10}, Case{3, 5, 5, 5}, Case{0, 0, 0, 0}}) {
    auto target = rt::make<rt::Sprite>();
    target->setX(100);
    target->setY(50);
    auto q = rt::make<utils::Quake>(target.get());
    int ended = -1, frame = 0;
    rt::ValueList got;
    q->startQuake(c.amp, c.time,
                  [&](const rt::ValueList& args) {
                    ended = frame;
                    got = args;
                  },
                  {rt::Value("a")});
    int offsets = 0;
    // The limit of 20 turns a quake that never ends into a failed check on ended instead of an
    // endless loop.
    for (frame = 1; frame <= 20 && ended < 0; ++frame) {
      frames(1);
      if (ended < 0 && (target->x() != 100 || target->y() != 50)) ++offsets;
      if (ended < 0 && c.amp > 0) {
        // The distance from rest equals the current amplitude exactly; only the direction is left
        // open, hence the absolute value.
        EXPECT_NEAR(std::abs(target->x() - 100), c.amp - (frame - 1) * c.amp / (c.time ? c.time : c.amp), 1e-9);
      }
    }
    EXPECT_EQ(ended, c.shakes + 1) << c.amp << "," << c.time;
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(target->x(), 100) << "back at rest";
    EXPECT_EQ(target->y(), 50);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].str(), "a");
  }
}

}  // namespace
