// The shell's tool kit: debug log, frame ticker, pool, touch button, lists,
// chances, labels and the text table.
#include <gtest/gtest.h>

#include "TestLib.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/HeadlessHost.h"
#include "shell/com/game/utils/Process.h"
#include "shell/com/util/LangUtil.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/pools/EmptySprite.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"
#include "shell/qrm/myTools/ui/MultiLineTxtItem.h"
#include "shell/qrm/myTools/ui/SkinView.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"
#include "shell/qrm/myTools/util/MyMaths.h"

namespace shelltest {
namespace {

using namespace shell::qrm::myTools;
using shell::com::game::utils::Process;
using shell::com::util::LangUtil;

class ToolKit : public ::testing::Test {
 protected:
  void SetUp() override { loadTestLib(); }
  // The log, the ticker and the pool are shared by the whole process, so each test has to leave
  // them empty. The host is a member and is destroyed only after this, so it still exists while
  // they let go of their objects.
  void TearDown() override {
    debug::DebugText::I().reset();
    Process::I().reset();
    pools::ObjectPool::reset();
  }
  rt::host::HeadlessHost host;
};

TEST_F(ToolKit, DebugLogKeepsTwentyLinesAndClearsOnClick) {
  auto& d = debug::DebugText::I();
  // Before create() there is nowhere to show a line, so it is dropped and not kept for later.
  d.print("before create");
  EXPECT_TRUE(d.lines().empty());
  auto layer = rt::make<rt::Sprite>();
  host.stage().addChild(layer);
  d.create(layer.get(), 1.5);
  EXPECT_EQ(layer->scaleX(), 1.5);
  EXPECT_FALSE(d.backdrop()->visible());
  for (int i = 1; i <= 21; ++i) d.print("line", i);
  ASSERT_EQ(d.lines().size(), 20u);
  EXPECT_EQ(d.lines().front(), "line 2");
  EXPECT_EQ(d.lines().back(), "line 21");
  EXPECT_TRUE(d.backdrop()->visible());
  EXPECT_DOUBLE_EQ(d.backdrop()->width(), d.field()->textWidth() + 10);
  host.tap(3, 3);  // the backdrop; the text lets the pointer through
  EXPECT_TRUE(d.lines().empty());
  EXPECT_FALSE(d.backdrop()->visible());
  // A null argument is written as the word null, and a call without arguments still adds an empty
  // line, so the log then has two lines.
  d.print(nullptr, nullptr);
  d.print();
  ASSERT_EQ(d.lines().size(), 2u);
  EXPECT_EQ(d.lines()[0], "null null");
  EXPECT_EQ(d.lines()[1], "");
}

TEST_F(ToolKit, FrameTickerRunsEveryRegistration) {
  auto& p = Process::I();
  int a = 0, b = 0;
  // Only the addresses serve as keys, so the values are never set or read.
  int key1, key2;
  // The same key may be registered more than once: both handlers run, and one removeHandler() call
  // takes both away.
  p.addHandler(&key1, [&] { ++a; });
  p.addHandler(&key1, [&] { ++a; });
  p.addHandler(&key2, [&] {
    ++b;
    p.removeHandler(&key1);  // not called later in this tick
  });
  host.stepFrames(2);
  EXPECT_EQ(a, 0) << "handlers wait for start";
  // A second start() must not make the handlers run twice a frame. After one step a is 2, from its
  // two handlers, and b is 1.
  p.start();
  p.start();
  host.stepFrame();
  // Both key1 handlers were added before the key2 handler and have run by the time it removes
  // them. From the next frame on a stays at 2 while b goes on.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  host.stepFrame();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  p.removeHandler(&key1);  // not registered: nothing
}

TEST_F(ToolKit, PoolIsLastInFirstOutByExactClassAndHoldsAnObjectOnce) {
  using pools::Class;
  using pools::EmptySprite;
  using pools::ObjectPool;
  auto a = ObjectPool::get<EmptySprite>();
  auto b = ObjectPool::get<EmptySprite>();
  a->setX(7);
  // The pool now holds a and then b, with the second return of b ignored. The next two requests
  // give b and then a, and the third finds the pool empty and makes a new object.
  ObjectPool::disposeObject(a.get());
  ObjectPool::disposeObject(b.get());
  ObjectPool::disposeObject(b.get());  // twice: held once
  EXPECT_EQ(ObjectPool::size(typeid(EmptySprite)), 2u);
  EXPECT_EQ(ObjectPool::get<EmptySprite>(), b);
  // The arguments are for a constructor, and a pooled object is not constructed again, so they
  // have no effect here.
  auto again = ObjectPool::get<EmptySprite>({std::any(1), std::any(2)});
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->x(), 7) << "handed back as it was left";
  EXPECT_NE(ObjectPool::get<EmptySprite>(), a) << "empty: a new one";
  // Handed back without a class: found again under its own exact class only.
  ObjectPool::disposeObject(a.get());
  // EmptySprite is a kind of Sprite, but a request for Sprite must not receive it: the lookup goes
  // by the exact class and ignores inheritance.
  EXPECT_EQ(ObjectPool::getObject(Class::of<rt::Sprite>()).get() == a.get(), false);
  EXPECT_EQ(ObjectPool::get<EmptySprite>(), a);
  // Ten arguments are the most that construct() takes; with eleven it returns null.
  pools::Args eleven(11, std::any(0));
  EXPECT_FALSE(pools::construct(Class::of<EmptySprite>(), eleven));
  EXPECT_TRUE(pools::construct(Class::of<EmptySprite>(), pools::Args(10, std::any(0))));
}

TEST_F(ToolKit, EmptySpriteResetsItselfOnDispose) {
  auto s = pools::ObjectPool::get<pools::EmptySprite>();
  host.stage().addChild(s);
  s->addChild(rt::make<rt::Sprite>());
  s->graphics().drawRect(0, 0, 5, 5);
  s->setX(3);
  s->setScaleX(2);
  s->setRotation(30);
  s->setVisible(false);
  s->setMouseEnabled(false);
  // Unlike ObjectPool::disposeObject(), which leaves the state alone, the sprite's own dispose()
  // restores its defaults, leaves its parent and then goes into the pool. The next user gets a
  // sprite as good as new.
  s->dispose();
  EXPECT_EQ(s->parent(), nullptr);
  EXPECT_EQ(s->numChildren(), 0);
  EXPECT_TRUE(s->graphics().empty());
  EXPECT_EQ(s->x(), 0);
  EXPECT_EQ(s->scaleX(), 1);
  EXPECT_EQ(s->rotation(), 0);
  EXPECT_TRUE(s->visible());
  EXPECT_TRUE(s->mouseEnabled());
  EXPECT_EQ(pools::ObjectPool::get<pools::EmptySprite>(), s);
}

// Frames shown by a button of 1, 2 or 3 frames after each step.
TEST_F(ToolKit, TouchButtonFrames) {
  struct Case {
    const char* skin;
    int rest, pressed, disabled;
  };
  // With one frame nothing can change. With two there is a pressed frame but none for disabled, so
  // a disabled button rests on frame 1. Only the third skin has a frame of its own for that state.
  for (Case c : {Case{"test.btn1", 1, 1, 1}, Case{"test.btn2", 1, 2, 1}, Case{"test.btn3", 1, 2, 3}}) {
    SCOPED_TRACE(c.skin);
    auto b = pools::create<ui::TouchScreenButton>(ui::SkinView::linked(c.skin));
    host.stage().addChild(b);
    int clicks = 0;
    b->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    EXPECT_EQ(b->mc()->currentFrame(), c.rest);
    // The point (20, 20) is the middle of the 40 by 40 face, as the button sits at the stage's
    // origin.
    host.press(20, 20);
    EXPECT_EQ(b->mc()->currentFrame(), c.pressed);
    host.release(20, 20);
    EXPECT_EQ(b->mc()->currentFrame(), c.rest);
    EXPECT_EQ(clicks, 1);
    b->setEnabled(false);
    EXPECT_EQ(b->mc()->currentFrame(), c.disabled);
    host.press(20, 20);
    EXPECT_EQ(b->mc()->currentFrame(), c.disabled) << "a disabled button keeps its frame";
    host.release(20, 20);
    EXPECT_EQ(clicks, 1) << "no click reaches the owner";
    // Selecting a disabled button leaves its frame alone, but taking the selection away goes to
    // frame 1 while the button is still disabled. For the third skin the frame then moves from 3
    // to 1, so the frame alone does not tell whether a button is enabled.
    b->setSelected(true);
    EXPECT_EQ(b->mc()->currentFrame(), c.disabled);
    b->setSelected(false);
    EXPECT_EQ(b->mc()->currentFrame(), 1);
    EXPECT_FALSE(b->enabled());
    b->setEnabled(true);
    EXPECT_EQ(b->mc()->currentFrame(), 1);
    // A second call has to be harmless, since more than one owner may end the same button.
    b->destory();
    b->destory();
    EXPECT_EQ(b->parent(), nullptr);
  }
}

// A view pins itself while it is constructed; made either way it is freed
// once nothing holds it.
TEST_F(ToolKit, ViewsAreFreedOnceDropped) {
  // The count is compared with its value at the start, so buttons still alive from elsewhere do
  // not matter.
  int before = rt::live::count<ui::TouchScreenButton>();
  pools::create<ui::TouchScreenButton>(ui::SkinView::linked("test.btn3"));
  EXPECT_EQ(rt::live::count<ui::TouchScreenButton>(), before);
  // The results of both calls are dropped at once. After create() the button is gone immediately,
  // while after make() the count is checked only once a frame has passed, which gives the pin time
  // to be released.
  rt::make<ui::TouchScreenButton>(ui::SkinView::linked("test.btn3"));
  host.stepFrame();
  EXPECT_EQ(rt::live::count<ui::TouchScreenButton>(), before);
}

TEST_F(ToolKit, BuildListStopsAtTheFirstGap) {
  auto parts = rt::assets::Library::createClip("test.parts");
  EXPECT_EQ(util::MyMaths::buildList(parts.get()).size(), 3u);
  // Without item3, and with item2 renamed to item4, the names run item1, item4. The search ends at
  // the missing item2, so only item1 is found.
  parts->removeChild(parts->getChildByName("item3"));
  parts->getChildByName("item2")->setName("item4");
  EXPECT_EQ(util::MyMaths::buildList(parts.get()).size(), 1u);
  EXPECT_EQ(util::MyMaths::buildList(parts.get(), "item", 4).size(), 1u);
  // With 0 as the last argument the list is empty, although item1 is there.
  EXPECT_EQ(util::MyMaths::buildList(parts.get(), "item", 1, 0).size(), 0u);
}

TEST_F(ToolKit, ProbabilityEnds) {
  // The draw is random, so a single pass would prove little; 200 rounds make a wrong limit at
  // either end likely to show.
  for (int i = 0; i < 200; ++i) {
    EXPECT_FALSE(util::MyMaths::probability(0));
    EXPECT_FALSE(util::MyMaths::probability(-5));
    EXPECT_TRUE(util::MyMaths::probability(100));
  }
}

TEST_F(ToolKit, SortByKeysInOrder) {
  struct P {
    int a, b;
  };
  std::vector<P> v{{2, 1}, {1, 5}, {2, 3}, {1, 2}};
  // The flag gives the direction, true for rising and false for falling, and a later key counts
  // only where the earlier ones are equal. Here a rises to 1, 1, 2, 2, and b falls within each
  // group: 5, 2 and then 3, 1.
  util::MyMaths::sort<P>(v, {{[](const P& p) { return p.a; }, true}, {[](const P& p) { return p.b; }, false}});
  std::vector<std::pair<int, int>> got;
  for (auto& p : v) got.emplace_back(p.a, p.b);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 5}, {1, 2}, {2, 3}, {2, 1}}));
}

TEST_F(ToolKit, LabelsOfOneAndThreeLinesShareTheirMiddle) {
  auto label = pools::create<ui::MultiLineTxtItem>(ui::SkinView::linked("test.label"));
  ASSERT_NE(label->_txt, nullptr);
  double middle = label->middle();
  // The skin's text box starts at y 100 and is 40 high, so its middle is at 100 + 20 = 120.
  EXPECT_DOUBLE_EQ(middle, 100 + 20);
  label->setText("一行");
  double oneTop = label->_txt->y(), oneH = label->_txt->height();
  EXPECT_DOUBLE_EQ(oneH, label->_txt->textHeight() + label->dis);
  // The text has no line breaks, so the extra height comes from wrapping at the width of the box.
  // The label grows up and down alike, which is why its top has to move while the middle stays.
  label->setText(
      "第一行很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长");
  EXPECT_GT(label->_txt->height(), oneH);
  EXPECT_DOUBLE_EQ(label->_txt->y() + label->_txt->height() / 2, middle);
  EXPECT_DOUBLE_EQ(oneTop + oneH / 2, middle);
}

TEST(LangUtil, FillsPlaceholdersInTurn) {
  struct Case {
    std::string text;
    std::vector<rt::Value> values;
    std::string want;
  };
  // A null value becomes empty text, and a placeholder without a value stays as it is. Each value
  // is put in over the whole text before the next one, so "{0}-{1}" with the values "{1}" and "y"
  // first becomes "{1}-{1}" and then "y-y".
  const Case cases[] = {
      {LangUtil::SHARE, {"Kelvara", nullptr, 57}, "嘿嘿，我在《Kelvara-》中获得57分，谁比我厉害呢？"},
      {LangUtil::SHARE, {"Kelvara", "打蚊子", 0}, "嘿嘿，我在《Kelvara-打蚊子》中获得0分，谁比我厉害呢？"},
      {LangUtil::SHARE2, {"K"}, "嘿嘿，我在《K-{1}》中获得了胜利，无人能及！"},
      {"{0}{0}", {"x"}, "xx"},
      {"{0}-{1}", {"{1}", "y"}, "y-y"},
      {"plain {0}", {}, "plain {0}"},
  };
  for (const Case& c : cases) EXPECT_EQ(LangUtil::getString(c.text, c.values), c.want) << c.text;
  EXPECT_STREQ(LangUtil::TIPS_LOAD_GAME_FAIL, "加载游戏失败");
  EXPECT_STREQ(LangUtil::TIPS_QUIT_GAME, "再按一次将退出应用");
}

}  // namespace
}  // namespace shelltest
