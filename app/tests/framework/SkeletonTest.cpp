// The scene skeleton's helpers: listeners removed by the teardown, guarded
// callbacks, and typed lookups of a skin's children.
#include <functional>
#include <memory>

#include "FrameworkTest.h"
#include "framework/Framework.h"
#include "rt/native/DebugLog.h"

using namespace framework;
using display::ui::Skin;
using display::ui::UIButton;
using display::ui::UIGameBase;
using display::ui::UISceneBase;

namespace {

constexpr const char* kType = "Test_heard";

// A piece on the loading view's skin (its children: circle_mc, loading_txt).
class Piece : public UIGameBase {
 public:
  Piece() : UIGameBase("b_loading") {}
  // Shared so that a test can keep its own copy and still read the count after the piece is gone.
  std::shared_ptr<int> heard = std::make_shared<int>(0);
  void onEvent(rt::Event&) { ++*heard; }
  // A second handler that counts nothing, so that its listener can be told apart from the one for
  // onEvent.
  void onOther(rt::Event&) {}
};

// Listens on the bus and on a child of its skin through the same handler, so a single count covers
// both, while pauses are counted separately.
class Scene : public UISceneBase {
 public:
  Scene() : UISceneBase("b_loading") {}
  void build() override {
    UISceneBase::build();
    addListener(child<rt::MovieClip>("circle_mc"), rt::MouseEvent::CLICK, &Scene::onEvent);
  }
  std::shared_ptr<int> heard = std::make_shared<int>(0);
  std::shared_ptr<int> paused = std::make_shared<int>(0);

 protected:
  void addListeners() override {
    UISceneBase::addListeners();
    addListener(kType, &Scene::onEvent);
  }
  void pauseGame() override { ++*paused; }

 private:
  void onEvent(rt::Event&) { ++*heard; }
};

class SkeletonTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // No game root runs in these tests, so the stage is put in place by hand for the scenes and
    // pieces that register on it.
    vo::AppVO::STAGE = &stage();
    rt::native::DebugLog::clear();
  }
};

enum class Where { Bus, Stage, SkinChild, Wrapper };
// Destory is the explicit teardown call. Drop merely releases the test's reference, and the piece
// has to clean up as it dies.
enum class End { Destory, Drop };

TEST_F(SkeletonTest, ListenersRegisteredThroughAPieceAreGoneAfterItsTeardown) {
  struct Row {
    const char* name;
    Where where;
    End end;
  } rows[] = {
      {"bus, destory", Where::Bus, End::Destory},
      {"bus, dropped", Where::Bus, End::Drop},
      {"stage, destory", Where::Stage, End::Destory},
      {"stage, dropped", Where::Stage, End::Drop},
      {"skin child, destory", Where::SkinChild, End::Destory},
      {"skin child, dropped", Where::SkinChild, End::Drop},
      {"wrapper, destory", Where::Wrapper, End::Destory},
      {"wrapper, dropped", Where::Wrapper, End::Drop},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto p = utils::create<Piece>();
    // Wraps a clip of the piece's own skin. Just the wrapper rows listen on it, but every row
    // makes one and tears it down at the end.
    rt::Ref<UIButton> button = utils::create<UIButton>(Skin(p->child<rt::MovieClip>("circle_mc")));
    // A strong reference, so the target can still be fired at and questioned once the piece itself
    // has gone.
    rt::Ref<rt::EventDispatcher> target;
    std::string type = kType;
    switch (r.where) {
      case Where::Bus:
        p->addListener(kType, &Piece::onEvent);
        target = event::GameEventDispatcher::I();
        break;
      case Where::Stage:
        p->addListener(&stage(), kType, &Piece::onEvent);
        target = &stage();
        break;
      case Where::SkinChild:
        p->addListener(p->child<rt::TextField>("loading_txt"), kType, &Piece::onEvent);
        target = p->child<rt::TextField>("loading_txt");
        break;
      case Where::Wrapper:
        type = rt::MouseEvent::CLICK;
        p->addListener(button, type, &Piece::onEvent);
        target = button->content;  // a wrapper stands for its skin
        break;
    }
    auto fire = [&] { target->dispatchEvent(type); };
    // Copied out of the piece first, because p is null after the reset in the dropped rows.
    std::shared_ptr<int> heard = p->heard;
    fire();
    // Proves that the listener was really in place. Without this, a registration that never worked
    // would pass the checks after the teardown.
    ASSERT_EQ(*heard, 1);
    if (r.end == End::Destory) p->destory();
    else p.reset();
    fire();
    EXPECT_EQ(*heard, 1) << "heard after the teardown";
    // The unchanged count alone is not enough: a listener left behind that had merely gone quiet
    // would pass it too.
    EXPECT_FALSE(target->hasEventListener(type)) << "the listener is still registered";
    button->destory();
  }
}

TEST_F(SkeletonTest, ASceneLosesItsBusStageAndSkinListenersWhenItTearsDown) {
  auto s = utils::create<Scene>();
  // Keeps the clip alive beyond the scene, so it can be clicked again after the teardown.
  rt::Ref<rt::MovieClip> circle(s->child<rt::MovieClip>("circle_mc"));
  std::shared_ptr<int> heard = s->heard, paused = s->paused;
  event::GameEventDispatcher::send(kType);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  circle->dispatchEvent(rt::MouseEvent::CLICK);
  // One from the bus and one from the click on the clip. The pause goes to its own counter.
  ASSERT_EQ(*heard, 2);
  ASSERT_EQ(*paused, 1);
  // The scene class above never registers this one, so it comes from the base and shows that the
  // base's stage listeners are covered as well.
  ASSERT_TRUE(stage().hasEventListener(kva::KvaGameEvent::ACTIVATE));
  s->destory();
  event::GameEventDispatcher::send(kType);
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  circle->dispatchEvent(rt::MouseEvent::CLICK);
  EXPECT_EQ(*heard, 2);
  EXPECT_EQ(*paused, 1);
  for (const std::string& t : {std::string(kType), event::GameEvent::PAUSE_GAME, event::GameEvent::RESUME_GAME})
    EXPECT_FALSE(event::GameEventDispatcher::I()->hasEventListener(t)) << t;
  EXPECT_FALSE(stage().hasEventListener(kva::KvaGameEvent::ACTIVATE));
  EXPECT_FALSE(stage().hasEventListener(kva::KvaGameEvent::DEACTIVATE));
  EXPECT_FALSE(circle->hasEventListener(rt::MouseEvent::CLICK));
}

TEST_F(SkeletonTest, RemoveListenerStopsOneEarlyAndAddingTwiceIsOneListener) {
  auto p = utils::create<Piece>();
  p->addListener(&stage(), kType, &Piece::onEvent);
  p->addListener(&stage(), kType, &Piece::onEvent);
  p->addListener(&stage(), "Test_other", &Piece::onOther);
  stage().dispatchEvent(kType);
  // The same target, type and method added twice make one listener, so a single event counts 1 and
  // not 2, and one removal is enough to clear it.
  EXPECT_EQ(*p->heard, 1);
  p->removeListener(&stage(), kType, &Piece::onEvent);
  stage().dispatchEvent(kType);
  EXPECT_EQ(*p->heard, 1);
  EXPECT_FALSE(stage().hasEventListener(kType));
  // Removing one listener must leave the piece's others in place; this one goes with destory.
  EXPECT_TRUE(stage().hasEventListener("Test_other"));
  p->destory();
  EXPECT_FALSE(stage().hasEventListener("Test_other"));
}

enum class Call { Timer, TweenEnd, SoundEnd, Delay };
enum class Owner { Live, Destoryed, Dropped };

TEST_F(SkeletonTest, AGuardedCallbackDoesNothingOnceItsOwnerIsTornDownOrGone) {
  struct Row {
    Call call;
    Owner owner;
    int calls;
  } rows[] = {
      {Call::Timer, Owner::Live, 1},    {Call::Timer, Owner::Destoryed, 0},    {Call::Timer, Owner::Dropped, 0},
      {Call::TweenEnd, Owner::Live, 1}, {Call::TweenEnd, Owner::Destoryed, 0}, {Call::TweenEnd, Owner::Dropped, 0},
      {Call::SoundEnd, Owner::Live, 1}, {Call::SoundEnd, Owner::Destoryed, 0}, {Call::SoundEnd, Owner::Dropped, 0},
      {Call::Delay, Owner::Live, 1},    {Call::Delay, Owner::Destoryed, 0},    {Call::Delay, Owner::Dropped, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(r.call) << ", owner " << static_cast<int>(r.owner));
    auto p = utils::create<Piece>();
    auto calls = std::make_shared<int>(0);
    Piece* raw = p.get();
    // Touches the owner: a call that got through on a dead one would be caught by the sanitizer.
    auto fn = [raw, calls] {
      raw->setX(raw->x() + 1);
      ++*calls;
    };
    switch (r.call) {
      case Call::Timer: rt::setTimeout(utils::guard(p, fn), 100); break;
      case Call::TweenEnd:
        rt::tween::to(p->content.get(), 0.1,
                      {.props = {{rt::tween::Prop::Alpha, 0}}, .onComplete = utils::guard(p, fn)});
        break;
      case Call::SoundEnd: manager::GameManager::I()->startBoxSound("click", 1, utils::guard(p, fn)); break;
      // The function is passed bare here, since startDelay belongs to the piece and has to do the
      // guarding itself. The other three calls wrap it in utils::guard.
      case Call::Delay: p->startDelay(100, fn); break;
    }
    if (r.owner == Owner::Destoryed) p->destory();
    if (r.owner == Owner::Dropped) p.reset();
    // Far beyond the 100 ms of the timer, the delay and the 0.1 second tween, and it has to
    // outlast the click sound as well, or the live sound row would see no call.
    runtime.advance(3000);
    EXPECT_EQ(*calls, r.calls);
    // In the destoryed rows this is the second destory on the same piece, so the call has to bear
    // repeating. In the dropped rows p is null.
    if (p) p->destory();
  }
}

TEST_F(SkeletonTest, AGuardedCallbackHoldsItsOwnerWhileItRuns) {
  auto p = utils::create<Piece>();
  // After p is reset this holder has the last reference outside the guard, and the callback can
  // let go of it from within.
  auto owner = std::make_shared<rt::Ref<Piece>>(p);
  p.reset();
  bool ran = false;
  rt::setTimeout(utils::guard(owner->get(),
                              [owner, &ran] {
                                Piece* self = owner->get();
                                owner->reset();  // the last reference but the guard's
                                self->setX(3);
                                // Writing and then reading back through self works only if the
                                // guard still holds the piece at this point.
                                ran = self->x() == 3;
                              }),
                 10);
  runtime.advance(100);
  EXPECT_TRUE(ran);
  // The guard must also let go once the callback has returned, or the piece would never be freed.
  EXPECT_EQ(rt::live::count<Piece>(), 0);
}

TEST_F(SkeletonTest, ChildLookupsFindTheTypedChildOrReportTheAssetNameAndType) {
  // The log is compared as whole lines, so a change to the wording of either report has to be made
  // here as well.
  const std::string missing = "framework: b_loading: child \"nothing\" is missing (a rt::MovieClip expected)";
  const std::string mistyped = "framework: b_loading: child \"loading_txt\" is a rt::TextField, not a rt::MovieClip";
  struct Row {
    const char* name;
    std::function<rt::DisplayObject*(Piece&)> look;
    const char* child;   // the child expected back: its name, or null for none
    bool standIn;        // a new empty child rather than the skin's own
    std::string report;  // the line written, or empty
  } rows[] = {
      {"clip", [](Piece& p) { return p.child<rt::MovieClip>("circle_mc"); }, "circle_mc", false, ""},
      {"text field", [](Piece& p) { return p.child<rt::TextField>("loading_txt"); }, "loading_txt", false, ""},
      {"by a base type", [](Piece& p) { return p.child<rt::DisplayObjectContainer>("circle_mc"); }, "circle_mc", false,
       ""},
      {"missing", [](Piece& p) { return p.child<rt::MovieClip>("nothing"); }, "nothing", true, missing},
      {"of another type", [](Piece& p) { return p.child<rt::MovieClip>("loading_txt"); }, "loading_txt", true,
       mistyped},
      {"optional, present", [](Piece& p) { return p.optionalChild<rt::MovieClip>("circle_mc"); }, "circle_mc", false,
       ""},
      {"optional, missing", [](Piece& p) { return p.optionalChild<rt::MovieClip>("nothing"); }, nullptr, false, ""},
      {"optional, of another type", [](Piece& p) { return p.optionalChild<rt::MovieClip>("loading_txt"); }, nullptr,
       false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    rt::native::DebugLog::clear();
    auto p = utils::create<Piece>();
    int before = p->numChildren();
    rt::DisplayObject* own = r.child ? p->getChildByName(r.child) : nullptr;
    rt::DisplayObject* got = r.look(*p);
    if (!r.child) {
      EXPECT_EQ(got, nullptr);
    } else {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(got->name(), r.child);
      EXPECT_EQ(got->parent(), p->content.get());
      EXPECT_EQ(got == own, !r.standIn) << "the skin's own child, unless one stands in";
    }
    EXPECT_EQ(p->numChildren(), before + (r.standIn ? 1 : 0));
    std::vector<std::string> expected;
    if (!r.report.empty()) expected.push_back(r.report);
    EXPECT_EQ(rt::native::DebugLog::lines(), expected);
    // Asked again: the same answer (a stand-in is found again), not reported twice.
    EXPECT_EQ(r.look(*p), got);
    EXPECT_EQ(rt::native::DebugLog::lines(), expected);
    p->destory();
  }
}

}  // namespace
