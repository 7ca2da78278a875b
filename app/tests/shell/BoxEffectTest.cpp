// Boxes one at a time over a shade, effects at once, the tip's timing, the
// played-clip effect and the start movie's end.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "TestLib.h"
#include "shell/com/display/AppStartMovie.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/display/ui/box/BoxBase.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowBoxEventVO.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/EffectManager.h"
#include "shell/com/manager/LoadUIManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace shelltest {
namespace {

using shell::com::display::effect::AEffect;
using shell::com::display::effect::EffectTips;
using shell::com::display::ui::box::BoxBase;
using shell::com::event::MyEvent;
using shell::com::event::MyEventDispatcher;
using shell::com::event::vo::ShowBoxEventVO;
using shell::com::event::vo::ShowEffectEventVO;
using shell::com::manager::BoxManager;
using shell::com::manager::WindowManager;
using shell::mobileTool::vo::AppVO;
using shell::qrm::myTools::pools::Class;
using shell::qrm::myTools::pools::EmptySprite;
using shell::qrm::myTools::pools::ObjectPool;

// BoxA and BoxB add nothing to BoxBase and are later bound to the same skin. They differ in type
// alone, which lets a dynamic_cast tell which of two waiting requests is on display.
class BoxA : public BoxBase {
 public:
  SHELL_CLASS(BoxA)
  explicit BoxA(rt::Ref<rt::DisplayObject> skin = nullptr) : BoxBase(std::move(skin)) {}
};
class BoxB : public BoxBase {
 public:
  SHELL_CLASS(BoxB)
  explicit BoxB(rt::Ref<rt::DisplayObject> skin = nullptr) : BoxBase(std::move(skin)) {}
};
// A played clip of 20 frames.
class Clip20 : public AEffect {
 public:
  SHELL_CLASS(Clip20)
  Clip20() : AEffect(linked("test.clip20")) {}
};

class Boxes : public AppTest {
 protected:
  // Binding names the library symbol from which a box class gets its skin. A class left out here,
  // as BoxUnbound is further down, has no skin and its request is dropped.
  void SetUp() override {
    startToMap();
    loadTestLib();
    shell::com::manager::LoadUIManager::I().bind(Class::of<BoxA>(), {"test.box", "box"});
    shell::com::manager::LoadUIManager::I().bind(Class::of<BoxB>(), {"test.box", "box"});
  }
  // Requests travel as events, the way the shell gets them, so the tests cover the queue and the
  // shade as well as the box. The request is given a pointer to the Class, so c must outlive the
  // call, because the box may have to wait for its turn.
  static void showBox(const Class& c, rt::Value data = {}, std::optional<rt::Point> p = {}, bool black = true) {
    MyEventDispatcher::I().send(MyEvent::SHOW_BOX, rt::make<ShowBoxEventVO>(&c, data, p, black));
  }
  // An empty p leaves the place to the pointer's last position; the default is the middle of the
  // design size.
  static void showTip(const std::string& text, std::optional<rt::Point> p = AppVO::CENTER_POINT(), bool black = false) {
    MyEventDispatcher::I().send(MyEvent::SHOW_EFFECT,
                                rt::make<ShowEffectEventVO>(&Class::of<EffectTips>(), p, black, nullptr, 3, text));
  }
  rt::DisplayObjectContainer* boxLayer() const { return BoxManager::I().container.get(); }
  rt::DisplayObjectContainer* shadeLayer() const { return BoxManager::I().blackLayer.get(); }
  rt::DisplayObjectContainer* effectLayer() const { return shell::com::manager::EffectManager::I().container.get(); }
};

// The second request arrives while the first box is open and must wait. Closing the first brings
// up the second, and the back key is handed back once no box is left.
TEST_F(Boxes, OneAtATimeInTheOrderOfTheRequests) {
  showBox(Class::of<BoxA>(), "first");
  showBox(Class::of<BoxB>(), {}, rt::Point{100, 200}, false);
  ASSERT_EQ(boxLayer()->numChildren(), 1);
  auto* a = dynamic_cast<BoxA*>(boxLayer()->getChildAt(0));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->data().toText(), "first");
  // No point was given, so the box sits at the centre of the 1024x768 design size: 512 and 384.
  EXPECT_EQ(a->x(), 512);
  EXPECT_EQ(a->y(), 384);
  ASSERT_EQ(shadeLayer()->numChildren(), 1);
  EXPECT_EQ(a->black.get(), shadeLayer()->getChildAt(0));
  EXPECT_FALSE(WindowManager::I().useBackKey);
  // The stage has the design size here, so the scale is 1 and the box's own position can be used
  // as stage pixels.
  host->tap(a->x() + 40, a->y() - 40);  // its close button
  ASSERT_EQ(boxLayer()->numChildren(), 1);
  auto* b = dynamic_cast<BoxB*>(boxLayer()->getChildAt(0));
  ASSERT_NE(b, nullptr) << "the next request shows at once";
  EXPECT_EQ(b->x(), 100);
  EXPECT_EQ(shadeLayer()->numChildren(), 0) << "without black: no shade";
  // The flag must stay off across the change from one box to the next. If closing A switched it on
  // for good, the back key would work behind B.
  EXPECT_FALSE(WindowManager::I().useBackKey);
  b->close();
  EXPECT_EQ(boxLayer()->numChildren(), 0);
  EXPECT_TRUE(WindowManager::I().useBackKey);
  showBox(Class::of<BoxA>(), "again");
  // The raw pointer is still good after the close because the cache keeps the box. The cached
  // object must take the new data and not show "first" again.
  EXPECT_EQ(boxLayer()->getChildAt(0), a) << "the same object from the cache";
  EXPECT_EQ(a->data().toText(), "again");
  MyEventDispatcher::I().send(MyEvent::HIDE_BOX);
  EXPECT_EQ(boxLayer()->numChildren(), 0);
}

class BoxUnbound : public BoxBase {
 public:
  SHELL_CLASS(BoxUnbound)
  explicit BoxUnbound(rt::Ref<rt::DisplayObject> skin = nullptr) : BoxBase(std::move(skin)) {}
};

// The dropped request must not hold its place in the queue, or the boxes asked for after it would
// never appear.
TEST_F(Boxes, ABoxWithoutASkinIsDroppedAndTheNextShown) {
  showBox(Class::of<BoxUnbound>());
  showBox(Class::of<BoxA>());
  ASSERT_EQ(boxLayer()->numChildren(), 1);
  EXPECT_NE(dynamic_cast<BoxA*>(boxLayer()->getChildAt(0)), nullptr);
}

// A box disposed into the cache and later ended by a cache clear hands its
// shade back once: the pool never holds one shade twice.
TEST_F(Boxes, TheShadeGoesBackOnce) {
  // The pool outlives a single box, so the test compares with the size found at the start and
  // assumes no fixed number.
  std::size_t before = ObjectPool::size(typeid(EmptySprite));
  showBox(Class::of<BoxA>());
  // These references keep the box and its shade alive, so both can still be looked at after the
  // cache has ended the box.
  rt::Ref<BoxA> a(dynamic_cast<BoxA*>(boxLayer()->getChildAt(0)));
  rt::Ref<EmptySprite> shade = a->black;
  a->close();
  // The count ends one higher, not level, because this shade was newly made and not drawn from the
  // pool.
  EXPECT_EQ(ObjectPool::size(typeid(EmptySprite)), before + 1);
  EXPECT_FALSE(a->black);
  // Clearing the cache ends the box a second way. Since close() has already emptied black, there
  // is no shade left to hand back.
  BoxManager::I().oc.clear();
  EXPECT_TRUE(a->destroyed());
  EXPECT_EQ(ObjectPool::size(typeid(EmptySprite)), before + 1);
  // Disposing of a shade that is already in the pool must leave the count alone. A double entry
  // would give two boxes the same shade.
  ObjectPool::disposeObject(shade.get());
  EXPECT_EQ(ObjectPool::size(typeid(EmptySprite)), before + 1);
}

// Fully visible for 2 s, faded out by 3 s, then back in the pool at alpha 1.
TEST_F(Boxes, TipTiming) {
  showTip("你好");
  ASSERT_EQ(effectLayer()->numChildren(), 1);
  rt::Ref<EffectTips> tip(dynamic_cast<EffectTips*>(effectLayer()->getChildAt(0)));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->word(), "你好");
  EXPECT_EQ(tip->word_txt->text(), "你好");
  EXPECT_EQ(tip->x(), 512);
  EXPECT_FALSE(tip->mouseEnabled());
  struct Step {
    int atMs;
    double minAlpha, maxAlpha;
    bool shown;
  };
  int now = 0;
  // Times count from the request, so each turn advances by the difference: 1000, 950, 550 and 600
  // ms. At 2500 ms the fade is half way and the wide range allows for any easing. At 3100 ms the
  // tip is off the display and its alpha is back at 1, ready for the next use.
  for (Step s :
       {Step{1000, 1, 1, true}, Step{1950, 1, 1, true}, Step{2500, 0.05, 0.95, true}, Step{3100, 1, 1, false}}) {
    host->advance(s.atMs - now);
    now = s.atMs;
    EXPECT_EQ(tip->parent() != nullptr, s.shown) << s.atMs;
    EXPECT_GE(tip->alpha(), s.minAlpha) << s.atMs;
    EXPECT_LE(tip->alpha(), s.maxAlpha) << s.atMs;
  }
  showTip("再来");
  EXPECT_EQ(effectLayer()->getChildAt(0), tip.get()) << "the next tip reuses it";
  // Effects have no queue as boxes do: the second tip joins the first in the layer.
  showTip("两个");
  EXPECT_EQ(effectLayer()->numChildren(), 2) << "tips in one frame lie over each other";
}

TEST_F(Boxes, AnEffectWithoutAPointGoesWhereThePointerWas) {
  host->move(300, 200);
  showTip("这里", std::nullopt, true);
  auto* tip = effectLayer()->getChildAt(0);
  // The effect's x and y are in the layer's space, so the stage point has to be converted before
  // the two are compared.
  rt::Point expect = effectLayer()->globalToLocal({300, 200});
  EXPECT_DOUBLE_EQ(tip->x(), expect.x);
  EXPECT_DOUBLE_EQ(tip->y(), expect.y);
  auto* shade = shell::com::manager::EffectManager::I().blackLayer.get();
  ASSERT_EQ(shade->numChildren(), 1) << "black: a clear blocking shade";
  // 3200 ms is past the tip's 3 s, and the shade has to leave together with the tip or it would go
  // on blocking the map.
  host->advance(3200);
  EXPECT_EQ(shade->numChildren(), 0);
}

// The clip has 20 frames, so the effect ends on reaching frame 18.
TEST_F(Boxes, APlayedClipEndsTwoFramesBeforeItsLast) {
  MyEventDispatcher::I().send(MyEvent::SHOW_EFFECT,
                              rt::make<ShowEffectEventVO>(&Class::of<Clip20>(), rt::Point{10, 10}, false, nullptr, 1));
  rt::Ref<Clip20> e(dynamic_cast<Clip20*>(effectLayer()->getChildAt(0)));
  ASSERT_TRUE(e);
  int last = 0;
  // The frame is read before each step, so last holds the newest frame on which the effect was
  // still on display. The step that reaches 18 also removes it, which is why last stays below 18.
  // The limit of 30 steps ends the loop if the effect never goes away.
  for (int i = 0; i < 30 && e->parent(); ++i) {
    last = e->mc()->currentFrame();
    host->stepFrame();
  }
  EXPECT_EQ(e->parent(), nullptr);
  EXPECT_EQ(e->mc()->currentFrame(), 18);
  EXPECT_LT(last, 18);
}

TEST_F(Boxes, TheStartMovieStopsOnTheFrameBeforeItsLast) {
  auto movie = shell::qrm::myTools::pools::create<shell::com::display::AppStartMovie>();
  root->addChild(movie);
  EXPECT_EQ(movie->mc()->currentFrame(), 1);
  EXPECT_FALSE(movie->mc()->isPlaying());
  // calledAt stays at -1 until the callback runs. If it never does, the 200-frame limit ends the
  // wait and the check after the loop fails.
  int total = movie->mc()->totalFrames(), calledAt = -1, frames = 0;
  movie->run([&](shell::com::display::AppStartMovie* m) {
    EXPECT_EQ(m, movie.get());
    calledAt = m->mc()->currentFrame();
  });
  while (calledAt < 0 && frames++ < 200) host->stepFrame();
  EXPECT_EQ(calledAt, total - 1);
  // Further frames must not move the clip on: stopping is part of the ending, not just the
  // callback.
  host->stepFrames(10);
  EXPECT_EQ(movie->mc()->currentFrame(), total - 1) << "the last frame is never shown";
  // The second call finds the movie already ended and must do no harm.
  movie->destory();
  movie->destory();
  EXPECT_EQ(movie->parent(), nullptr);
}

}  // namespace
}  // namespace shelltest
