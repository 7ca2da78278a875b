// Effects, score flights, the loading view, the managers and sounds by name.
#include "FrameworkTest.h"
#include "fixture/FixBoxes.h"
#include "framework/Framework.h"

using namespace framework;

namespace {

// One sprite serves as the container of effects, boxes and the loading view and also as the layer
// for their dims, so its child count takes in everything the managers put on show.
class EffectsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    layer = rt::make<rt::Sprite>();
    stage().addChild(layer);
    vo::AppVO::STAGE = &stage();
    manager::EffectManager::I()->container = layer;
    manager::BoxManager::I()->container = layer;
    manager::BoxManager::I()->blackLayer = layer;
    manager::LoadingManager::I()->container = layer;
    manager::LoadingManager::I()->blackLayer = layer;
    utils::Process::I()->start();
  }
  rt::Ref<rt::Sprite> layer;
};

// The pool size is read inside the callback, which shows that the effect is already back in the
// pool when its caller hears of the end.
TEST_F(EffectsTest, AnimationEffectEndsTwoFramesBeforeItsLastAndCallsBackOnceFromThePool) {
  int calls = 0;
  std::size_t pooledAtCall = 0;
  manager::GameController::I()->showEffect(
      utils::classOf<display::effect::EffectRight>(), rt::Point{100, 200}, {}, 1, [&] {
        ++calls;
        pooledAtCall = utils::GameObjectPool::size(utils::classOf<display::effect::EffectRight>());
      });
  ASSERT_EQ(layer->numChildren(), 1);
  auto* skin = dynamic_cast<rt::MovieClip*>(layer->getChildAt(0));
  ASSERT_EQ(skin->totalFrames(), 20);
  EXPECT_EQ(skin->x(), 100);
  int frameAtEnd = 0;
  // The loop stops in the very frame that brings the callback, so frameAtEnd holds the frame the
  // clip ended on: 18 of 20. The limit of 40 keeps a missing callback from hanging the test.
  for (int i = 0; i < 40 && calls == 0; ++i) {
    frames(1);
    frameAtEnd = skin->currentFrame();
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(frameAtEnd, 18);
  EXPECT_EQ(pooledAtCall, 1u);
  EXPECT_EQ(layer->numChildren(), 0);
  // Longer than the whole clip, so a second callback from a further run would show up.
  frames(30);
  EXPECT_EQ(calls, 1);
}

// The clock is stopped on both sides of 3500 ms: at 3400 the banner is close to its place but has
// not called back, at 3600 it has. Its skin begins and ends at -100 although the point asked for
// has y 0.
TEST_F(EffectsTest, BannerEndsAfterThreeAndAHalfSecondsAtTheTop) {
  int calls = 0;
  manager::GameController::I()->showEffect(utils::classOf<fixture::EffectBanner>(), rt::Point{300, 0}, {}, 2,
                                           [&] { ++calls; });
  auto* skin = layer->getChildAt(0);
  EXPECT_EQ(skin->y(), -100);
  runtime.advance(3400);
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(skin->y(), -100, 5);
  runtime.advance(200);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(skin->y(), -100);
  EXPECT_EQ(skin->x(), 300);
}

// A callback is passed on purpose and must stay unused, although the note does fade out, leave the
// layer and return to the pool. At 2500 ms it is partly faded; by 3100 ms it is gone.
TEST_F(EffectsTest, NoteNeverCallsBack) {
  int calls = 0;
  manager::GameController::I()->showEffect(utils::classOf<fixture::EffectNote>(), std::nullopt, {}, 3,
                                           [&] { ++calls; });
  auto* skin = layer->getChildAt(0);
  EXPECT_EQ(skin->x(), 512);
  runtime.advance(2500);
  EXPECT_GT(skin->alpha(), 0);
  EXPECT_LT(skin->alpha(), 1);
  runtime.advance(600);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<fixture::EffectNote>()), 1u);
}

TEST_F(EffectsTest, ScoreFlightInTheCallersContainerAndBackToThePool) {
  auto mine = rt::make<rt::Sprite>();
  stage().addChild(mine);
  struct Case {
    int v;
    // Frame 1 goes with zero and positive scores, frame 2 with negative ones.
    int signFrame;
    // The frame of each digit clip, leftmost first. Frame 10 shows the digit 0, so -300 gives 3,
    // 10, 10; the minus is left to the sign clip.
    std::vector<int> digits;
    int plateFrame;  // the pill fits the digits
  };
  for (const Case& c : {Case{12, 1, {1, 2}, 2}, Case{0, 1, {10}, 1}, Case{-15, 2, {1, 5}, 2},
                        Case{-300, 2, {3, 10, 10}, 3}, Case{123456, 1, {1, 2, 3, 4, 5, 6}, 5}}) {
    manager::GameController::I()->showScoreEffect(mine.get(), c.v, rt::Point{200, 300});
    ASSERT_EQ(mine->numChildren(), 1);
    EXPECT_EQ(layer->numChildren(), 0);
    // The container holds only the skin clip; selfOf leads from it back to the wrapper that owns
    // the digits, sign and plate.
    auto* fly = dynamic_cast<display::effect::FlyScore*>(display::ui::UIGameBase::selfOf(mine->getChildAt(0)));
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->sign->currentFrame(), c.signFrame) << c.v;
    EXPECT_TRUE(fly->sign->visible());
    std::vector<int> got;
    for (auto& d : fly->score->digits()) got.push_back(d->currentFrame());
    EXPECT_EQ(got, c.digits);
    ASSERT_NE(fly->plate, nullptr);
    EXPECT_EQ(fly->plate->currentFrame(), c.plateFrame) << c.v;
    EXPECT_EQ(fly->scaleX(), 0);
    // The label is still in flight at 2400 ms and has ended by 2600 ms, 100 above its start.
    runtime.advance(2400);
    EXPECT_LT(fly->y(), 300);
    runtime.advance(200);
    EXPECT_EQ(mine->numChildren(), 0);
    EXPECT_NEAR(fly->y(), 200, 1e-9);
    // The size is 1 after every case, not growing to 5: each flight takes the label the last one
    // gave back. That is why sign, digits, plate and scale are checked anew each time.
    EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<display::effect::FlyScore>()), 1u);
  }
}

TEST_F(EffectsTest, ScoreFlightsOfAContainerEndAtOnceOnRequestTheOthersFlyOn) {
  auto mine = rt::make<rt::Sprite>(), other = rt::make<rt::Sprite>();
  stage().addChild(mine);
  stage().addChild(other);
  int called = 0;
  auto mc = manager::GameController::I();
  mc->showScoreEffect(mine.get(), 10, rt::Point{100, 100});
  mc->showScoreEffect(mine.get(), -5, rt::Point{300, 100});
  mc->showScoreEffect(other.get(), 20, rt::Point{500, 100});
  auto* kept = display::ui::UIGameBase::selfOf(other->getChildAt(0));
  // This flight is taken from the pool and started by hand so that it can be given a callback; the
  // flights above are requested without one.
  auto fly = utils::GameObjectPool::getObject<display::effect::FlyScore>();
  fly->run({700, 100}, 100, [&] { ++called; });
  mine->addChild(fly->content);
  runtime.advance(1000);
  ASSERT_EQ(mine->numChildren(), 3);
  display::effect::FlyBase::finishAll(mine.get());
  EXPECT_EQ(mine->numChildren(), 0);
  EXPECT_EQ(called, 1) << "the callback, as at the flight's end";
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<display::effect::FlyScore>()), 3u);
  ASSERT_EQ(other->numChildren(), 1);
  // This brings the clock to 2400 ms, just short of the normal end, and the next step to 2600 ms.
  // The flights cut short must not call back again when their own time passes, so called stays at
  // 1.
  runtime.advance(1400);
  EXPECT_EQ(other->getChildAt(0), kept->content.get()) << "another container's label flies on";
  runtime.advance(200);
  EXPECT_EQ(other->numChildren(), 0);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<display::effect::FlyScore>()), 4u);
}

TEST_F(EffectsTest, LoadingPercent) {
  struct Case {
    rt::Value data;
    std::string text;
  };
  for (const Case& c :
       {Case{rt::Value::list({0, 0}), ""}, Case{rt::Value::list({512, 1024}), "50%"},
        Case{rt::Value::list({1, 3}), "33%"}, Case{rt::Value::list({2, 3}), "66%"}, Case{rt::Value(), ""}}) {
    auto l = utils::create<display::loading::Loading>();
    l->setData(c.data);
    EXPECT_EQ(l->loading_txt->text(), c.text) << c.data.toText();
  }
}

TEST_F(EffectsTest, LoadingShownOnceUpdatedAndHidden) {
  auto c = manager::GameController::I();
  c->showLoading();
  auto* first = manager::LoadingManager::I()->loading();
  ASSERT_NE(first, nullptr);
  // Repeated calls must update the view already open: same pointer, latest figures, and 3 of 4
  // reads 75%.
  c->showLoading(1, 4);
  c->showLoading(3, 4);
  EXPECT_EQ(manager::LoadingManager::I()->loading(), first);
  EXPECT_EQ(first->loading_txt->text(), "75%");
  EXPECT_EQ(layer->numChildren(), 2) << "the view and its dim";
  c->hideLoading();
  EXPECT_EQ(manager::LoadingManager::I()->loading(), nullptr);
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(EffectsTest, BoxReplacedWithoutItsCallbackAndHideRequestCallsFirst) {
  auto c = manager::GameController::I();
  std::vector<std::string> order;
  c->showBox<fixture::BoxPlain>();
  // Held weakly because the replaced box may be freed at once; either a dead pointer or a
  // destroyed object counts as closed.
  rt::Weak<display::box::BoxBase> first(manager::BoxManager::I()->box());
  c->showBox<fixture::BoxHelp>();
  EXPECT_TRUE(first.expired() || first->isDestored());
  EXPECT_NE(dynamic_cast<fixture::BoxHelp*>(manager::BoxManager::I()->box()), nullptr);
  EXPECT_NE(manager::BoxManager::I()->dim()->parent(), nullptr);
  rt::Weak<display::box::BoxBase> open(manager::BoxManager::I()->box());
  // The callback records what it finds when it runs: the box and its dim must both still be there,
  // and both are gone once send returns.
  event::GameEventDispatcher::send(event::GameEvent::HIDE_BOX, rt::make<event::vo::HideBoxVO>(true, [&] {
                                     order.push_back(open ? "box alive" : "box gone");
                                     order.push_back(manager::BoxManager::I()->dim()->parent() ? "dim" : "no dim");
                                   }));
  EXPECT_EQ(order, (std::vector<std::string>{"box alive", "dim"}));
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  // The dim object outlives the box and is only taken off its parent, so dim() can still be
  // followed here.
  EXPECT_EQ(manager::BoxManager::I()->dim()->parent(), nullptr);
  // Nothing open: a request's callback never runs.
  bool ran = false;
  event::GameEventDispatcher::send(event::GameEvent::HIDE_BOX,
                                   rt::make<event::vo::HideBoxVO>(true, [&] { ran = true; }));
  EXPECT_FALSE(ran);
}

TEST_F(EffectsTest, BoxOpensAtOnceAndCallsBackBeforeItIsAdded) {
  for (bool useTween : {true, false}) {
    // Starts as true so that a callback that never runs fails the check below. When it does run,
    // box() already gives the new box, which has no parent yet.
    bool inLayer = true;
    event::GameEventDispatcher::send(
        event::GameEvent::SHOW_BOX,
        rt::make<event::vo::ShowBoxVO>(utils::classOf<fixture::BoxPlain>(), rt::Point{10, 20}, useTween, rt::Value(),
                                       [&] { inLayer = manager::BoxManager::I()->box()->parent() != nullptr; }));
    auto* box = manager::BoxManager::I()->box();
    EXPECT_FALSE(inLayer);
    EXPECT_EQ(box->parent(), layer.get());
    // Checked with no time passed: with or without the tween flag the box has its full size and
    // takes input at once. The second round opens over the first round's box.
    EXPECT_EQ(box->scaleX(), 1);
    EXPECT_TRUE(box->mouseEnabled());
    EXPECT_EQ(box->position(), (rt::Point{10, 20}));
  }
  event::GameEventDispatcher::send(event::GameEvent::HIDE_BOX);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
}

TEST_F(EffectsTest, WrapperTeardownOnceAndSkinSwap) {
  auto w = utils::create<display::ui::UIGameBase>(display::ui::Skin("b_box"));
  layer->addChild(w->content);
  w->setX(5);
  w->setY(6);
  w->setRotation(30);
  w->setScaleX(2);
  // This reference keeps the first skin alive after the swap, so its parent can still be read.
  rt::Ref<rt::MovieClip> old = w->content;
  w->setContent(display::ui::Skin("b_loading"));
  EXPECT_EQ(old->parent(), nullptr);
  EXPECT_EQ(w->content->parent(), nullptr) << "the new skin is not put in the old one's place";
  EXPECT_EQ(w->content->symbolName(), "b_loading");
  // Position, rotation and scale were set before the swap and must carry over to the new clip,
  // which also has to lead back to the same wrapper.
  EXPECT_EQ(w->x(), 5);
  EXPECT_EQ(w->y(), 6);
  EXPECT_NEAR(w->rotation(), 30, 1e-9);
  EXPECT_EQ(w->scaleX(), 2);
  EXPECT_EQ(display::ui::UIGameBase::selfOf(w->content.get()), w.get());
  layer->addChild(w->content);
  w->destory();
  EXPECT_TRUE(w->isDestored());
  EXPECT_EQ(w->content->parent(), nullptr);
  // The skin is put back by hand after the teardown. A second destory that did any work would take
  // it out again, so its parent tells whether the call was ignored.
  layer->addChild(w->content);
  w->destory();
  EXPECT_EQ(w->content->parent(), layer.get()) << "a second destory does nothing";
}

// The first count-in is still running after five frames. Starting another must drop its callback
// altogether, neither calling it at the switch nor later.
TEST_F(EffectsTest, SecondCountInReplacesTheFirst) {
  auto c = manager::GameController::I();
  int first = 0, second = 0;
  c->readyStart([&] { ++first; });
  frames(5);
  c->readyStart([&] { ++second; });
  runtime.advance(5000);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(EffectsTest, RightWrongSoundsAndOnlySound) {
  auto c = manager::GameController::I();
  // The last argument asks for the sound alone, so nothing joins the layer; the call without it
  // below adds one effect.
  c->showRightWrong(true, rt::Point{1, 2}, true);
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_EQ(played().back(), "sound_b_right");
  c->showRightWrong(false);
  EXPECT_EQ(layer->numChildren(), 1);
  EXPECT_EQ(played().back(), "sound_b_wrong");
}

TEST_F(EffectsTest, SoundTableKeepsTheLatestPlayOfAName) {
  auto m = manager::GameManager::I();
  int ends = 0;
  m->startSound("sound_b_lose", 1, [&] { ++ends; });  // 140 ms
  // The first play runs from 0 to 140 ms and the second from 100 to 240 ms. At 220 ms just the
  // first has ended, and its end must not remove the entry that now belongs to the second.
  runtime.advance(100);
  m->startSound("sound_b_lose", 1, [&] { ++ends; });
  rt::SoundChannel* newer = utils::ISound::channel("sound_b_lose");
  runtime.advance(120);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(utils::ISound::channel("sound_b_lose"), newer) << "the older end left the newer entry";
  m->stopSound("sound_b_lose");
  runtime.advance(500);
  EXPECT_EQ(ends, 1) << "a stopped play never reports";
  bool inTable = true;
  // The flag starts as true and is cleared only if the callback finds the name already gone from
  // the table, so the entry must be dropped before the caller is told.
  m->startSound("sound_b_click", 1, [&] { inTable = utils::ISound::channel("sound_b_click") != nullptr; });
  runtime.advance(500);
  EXPECT_FALSE(inTable);
  m->startBGSound("sound_b_win");
  // A loop count of -1 means endless, which is why the channel is still in the table five seconds
  // later.
  EXPECT_EQ(audio.plays().back().loops, -1);
  runtime.advance(5000);
  EXPECT_NE(utils::ISound::channel("sound_b_win"), nullptr);
  // A name without a sound must neither throw nor report an end; the callback fails the test if it
  // ever runs.
  m->startSound("no.such.sound", 1, [] { ADD_FAILURE(); });
  runtime.advance(500);
}

TEST_F(EffectsTest, PlayAreaHelpers) {
  auto parent = rt::make<rt::Sprite>();
  auto clip = rt::make<rt::Sprite>();
  clip->graphics().beginFill(0);
  clip->graphics().drawRect(0, 0, 80, 40);
  clip->setX(10);
  clip->setY(20);
  parent->addChild(clip);
  // False leaves the clip in its parent, while the default used further down takes it out. The
  // edges are in the parent's coordinates: 10 + 80 gives 90 and 20 + 40 gives 60.
  data::Bounds b = manager::GameManager::getBoundsByClip(clip.get(), false);
  EXPECT_EQ(clip->parent(), parent.get());
  EXPECT_EQ(b.bLeft, 10);
  EXPECT_EQ(b.bRight, 90);
  EXPECT_EQ(b.bUp, 20);
  EXPECT_EQ(b.bDown, 60);
  EXPECT_EQ(b.width(), 80);
  EXPECT_EQ(b.centerY(), 40);
  manager::GameManager::getBoundsByClip(clip.get());
  EXPECT_EQ(clip->parent(), nullptr);

  auto at = [](double x, double y) {
    auto s = rt::make<rt::Sprite>();
    s->setX(x);
    s->setY(y);
    return s;
  };
  // The last two lie 100 from the origin on opposite sides, so the tie is settled by their order
  // in the list.
  std::vector<rt::Ref<rt::Sprite>> items = {at(800, 0), at(100, 0), at(-100, 0)};
  rt::Point o{0, 0};
  EXPECT_EQ(manager::GameManager::getMinDistanceItem(o, items), items[1]) << "the earlier of two equally near";
  std::vector<rt::Ref<rt::Sprite>> far = {at(768, 0), at(0, 900)};
  EXPECT_EQ(manager::GameManager::getMinDistanceItem(o, far), nullptr);
  EXPECT_EQ(manager::GameManager::getMinDistanceItem(o, std::vector<rt::Ref<rt::Sprite>>{}), nullptr);
  // A threshold of the caller's: nearer than 1000, not 1000 itself.
  EXPECT_EQ(manager::GameManager::getMinDistanceItem(o, far, 1000), far[0]);
  EXPECT_EQ(manager::GameManager::getMinDistanceItem(o, std::vector<rt::Ref<rt::Sprite>>{at(0, 1000)}, 1000), nullptr);
}

TEST_F(EffectsTest, ScreenEventsSetTheVolumeOfPlayingSounds) {
  // The scene is what listens to the stage and changes the volume, so it must exist before the
  // events are sent. Once it is destroyed the same event leaves the volume at 1.
  auto scene = utils::create<display::ui::UISceneBase>();
  manager::GameManager::I()->startBGSound("sound_b_win");
  stage().dispatchEvent(rt::make<rt::Event>(kva::KvaGameEvent::DEACTIVATE));
  EXPECT_EQ(utils::ISound::channel("sound_b_win")->volume(), 0);
  stage().dispatchEvent(rt::make<rt::Event>(kva::KvaGameEvent::ACTIVATE));
  EXPECT_EQ(utils::ISound::channel("sound_b_win")->volume(), 1);
  scene->destory();
  stage().dispatchEvent(rt::make<rt::Event>(kva::KvaGameEvent::DEACTIVATE));
  EXPECT_EQ(utils::ISound::channel("sound_b_win")->volume(), 1) << "a destroyed scene no longer listens";
}

TEST_F(EffectsTest, DisposeKeepsHooksAndTimersDestoryEndsThem) {
  // Both the frame hook and the timer raise the same count, so a rise after dispose shows that
  // something still runs, and a standstill after the pool is cleared shows that both have ended.
  struct Ticker : display::ui::UIGameBase {
    int ticks = 0;
    void arm() {
      // Set twice on purpose: a hook registered twice would give four ticks in two frames instead
      // of two.
      setUseUpdate(true);
      setUseUpdate(true);
      delay = rt::setTimeout([this] { ++ticks; }, 100);
    }
    void update() override { ++ticks; }
  };
  auto t = utils::create<Ticker>();
  t->arm();
  frames(2);
  EXPECT_EQ(t->ticks, 2) << "one step per frame however often it was set";
  t->dispose();
  runtime.advance(200);
  EXPECT_GT(t->ticks, 4) << "a pooled object keeps its hook and timer";
  // Clearing the pool destroys what it holds. The test's own reference keeps the object readable
  // afterwards, so its count can be compared.
  utils::GameObjectPool::clear();
  int before = t->ticks;
  frames(3);
  EXPECT_EQ(t->ticks, before);
  EXPECT_TRUE(t->isDestored());
}

}  // namespace
