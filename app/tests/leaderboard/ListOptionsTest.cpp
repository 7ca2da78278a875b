// The kinetic list's settings: the items' class and skins, the scroll
// indicator and the glide to a whole item, on the virtual clock.
#include <cmath>

#include "ListFixture.h"
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"
#include "rt/time/TimerQueue.h"
#include "rt/tween/Tween.h"

namespace ranktest {
namespace {

using leaderboard::rankUI::ui::Skin;
using leaderboard::rankUI::ui::UIBase;
using leaderboard::rankUI::ui::UIClass;
using leaderboard::rankUI::ui::list::ListRegulation;
using leaderboard::rankUI::utils::poor::ObjectPool;

// Tells which skin it was made with: "-" for none, else the class or clip name.
class Skinned : public UIBase {
 public:
  Skinned() : madeWith("-") {}
  // A skin that carries a clip is told by the clip's name, and the class name counts when there is
  // no clip.
  explicit Skinned(const Skin& s) : UIBase(s), madeWith(s.clip ? s.clip->name() : s.className) {}
  std::string madeWith;
};

// An 8 x 8 square drawn from its top-left corner.
class Bar : public UIBase {
 public:
  // The square gives the indicator a known 8 px thickness; the length expected of it along the
  // axis, 25 to 35, comes from the list and not from this drawing.
  Bar() {
    content->graphics().beginFill(0x333333, 1);
    content->graphics().drawRect(0, 0, 8, 8);
    content->graphics().endFill();
  }
};

// The helpers read the list's landscape flag and work in distances along its axis, so one table of
// cases serves columns and rows alike.
class ListOptions : public List {
 protected:
  // Presses at local coordinate at along the axis, moves by `by` in four steps
  // and rests (so no throw); releases unless told to hold. The stage point reached.
  rt::Point pull(const ListRegulation& l, double at, double by, bool release = true) {
    // make() puts the list at (100, 100), hence the 100 added along the axis. The fixed coordinate
    // falls inside the cells: 20 px into a row's 48, 50 px into a column's 200.
    auto point = [&](double d) { return l.landscape ? rt::Point{100 + at + d, 120} : rt::Point{150, 100 + at + d}; };
    host->press(point(0).x, point(0).y);
    for (int i = 1; i <= 4; ++i) host->move(point(by * i / 4).x, point(by * i / 4).y);
    // The rest lets the pull's speed die away before the release; without it the list would coast
    // on and the exact positions expected by the callers would not hold.
    host->advance(400);
    if (release) host->release(point(by).x, point(by).y);
    return point(by);
  }
  // Off the stage and gone, so that the next list takes the presses.
  void drop(rt::Ref<ListRegulation>& l) {
    host->stage().removeChild(l->content.get());
    l.reset();
  }
  // Centre of the indicator in the list's skin: {along the axis, across it}.
  std::pair<double, double> centre(const ListRegulation& l) {
    // Measured in the list's own coordinates, so the list's place on the stage does not enter the
    // expected numbers.
    rt::Rectangle b = l.slider()->content->getBounds(l.content.get());
    double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    return l.landscape ? std::pair{cx, cy} : std::pair{cy, cx};
  }
  std::size_t timers() { return host->runtime().timers().size(); }
  std::size_t tweens() { return host->runtime().tweens().activeCount(); }
};

// Covers which skin wins when several are set, how many items are built, and that the same objects
// come back from the pool on a rebuild.
TEST_F(ListOptions, EachItemIsMadeWithItsSkinInOrderOfPrecedence) {
  struct Case {
    const char* what;
    unsigned total;
    bool defaultSkin;
    unsigned listed;  // skins in skinList
    // Its size is also the number of items expected: a total of 1 with a window of 3 still builds
    // 3, a total of 4 builds 4.
    std::vector<std::string> madeWith;
  };
  const Case cases[] = {
      {"no skin set", 4, false, 0, {"-", "-", "-", "-"}},
      {"a list shorter than the items", 4, false, 2, {"clip0", "clip1", "-", "-"}},
      {"fewer items than the window", 1, false, 3, {"clip0", "clip1", "clip2"}},
      {"the default skin before the list", 4, true, 2, std::vector<std::string>(4, "rank_board_item")},
  };
  for (const Case& c : cases) {
    // The pool outlives each list, so items left by the case before would spoil the count checked
    // at the end of this one.
    ObjectPool::clear();
    std::vector<rt::Ref<rt::MovieClip>> clips;
    auto l = make(c.total, 3, 50, [&](ListRegulation& l) {
      l.itemClass = UIClass::of<Skinned>();
      if (c.defaultSkin) l.defaultSkin = Skin("rank_board_item");
      for (unsigned i = 0; i < c.listed; ++i) {
        // Kept in clips as well as in skinList, so that an item's content can be compared with the
        // very clip it was given.
        clips.push_back(rt::make<rt::MovieClip>());
        clips.back()->setName("clip" + std::to_string(i));
        l.skinList.push_back(Skin(clips.back()));
      }
    });
    ASSERT_EQ(l->itemList.size(), c.madeWith.size()) << c.what;
    std::vector<UIBase*> made;
    for (std::size_t i = 0; i < c.madeWith.size(); ++i) {
      auto* item = dynamic_cast<Skinned*>(l->itemList[i].get());
      ASSERT_NE(item, nullptr) << c.what;
      EXPECT_EQ(item->madeWith, c.madeWith[i]) << c.what << " " << i;
      // Items past the end of the list have no clip to compare, and with a default skin the listed
      // clips go unused.
      if (i < clips.size() && !c.defaultSkin) {
        EXPECT_EQ(item->content, clips[i]) << "wrapped in place";
      }
      if (c.defaultSkin) {
        EXPECT_NE(item->getChildByName("name_txt"), nullptr) << "the library's skin";
      }
      made.push_back(item);
    }
    l->initItem();
    for (std::size_t i = 0; i < made.size(); ++i)
      EXPECT_EQ(l->itemList[i].get(), made[i]) << c.what << ": a rebuild takes item " << i << " back from the pool";
    // The raw pointers in made stay usable after this, since the items move into the pool instead
    // of being destroyed.
    l->reset();
    EXPECT_EQ(ObjectPool::count<Skinned>(), made.size()) << c.what;
    for (UIBase* item : made) EXPECT_EQ(item->parent(), nullptr) << c.what;
    drop(l);
  }
}

// Follows one indicator through its life: built and hidden, moved by selection and by hand, shown,
// hidden by a timer, pooled, reused, and dropped once the items fit.
TEST_F(ListOptions, TheIndicatorIsSizedPlacedMovedAndRemoved) {
  // Cells are 200 x 48: a column of 3 at 50 has a 200 x 148 window, a row of 2 at 250 a 450 x 48 one.
  struct Case {
    const char* what;
    bool row;
    unsigned total, show;
    double d;
    // Whether the list is given an indicator class. Without one, or when the items fit the window,
    // slider() is expected to stay null.
    bool set;
    double length = 0, across = 0;      // of the indicator (none: length 0); across: its centre
    // Half the length in from either end of the window: for the column 25 / 2 = 12.5 and 148 -
    // 12.5 = 135.5.
    double start = 0, end = 0;          // its centre along the axis at either end of the list
    // The centre travels in proportion to the scroll. The column can scroll (10 - 3) * 50 = 350,
    // so a pull of -175 is half way: 12.5 + 0.5 * (135.5 - 12.5) = 74. The first row scrolls 3250,
    // so -325 is a tenth: 15 + 0.1 * 420 = 57.
    double at = 0, by = 0, pulled = 0;  // pulled from local at by `by`: its centre then
  };
  // The lengths agree with the window divided by the item count, held between 25 and 35: 450 / 15
  // = 30 stands, 450 / 5 = 90 becomes 35, and 148 / 10 = 14.8 becomes 25.
  const Case cases[] = {
      {"column", false, 10, 3, 50, true, 25, 196, 12.5, 135.5, 120, -175, 74},
      {"column, no class", false, 10, 3, 50, false},
      {"column, fewer items than the window", false, 2, 3, 50, true},
      {"row", true, 15, 2, 250, true, 30, 44, 15, 435, 400, -325, 57},
      {"row, held at 35", true, 5, 2, 250, true, 35, 44, 17.5, 432.5, 400, -375, 225},
      {"row, as many items as the window", true, 2, 2, 250, true},
  };
  for (const Case& c : cases) {
    ObjectPool::clear();
    // Taken before the list exists, so that a pending hide shows up as a count above it.
    std::size_t idle = timers();
    auto l = make(c.total, c.show, c.d, [&](ListRegulation& l) {
      l.landscape = c.row;
      if (c.set) l.sliderClass = UIClass::of<Bar>();
    });
    if (c.length == 0) {
      EXPECT_EQ(l->slider(), nullptr) << c.what;
      drop(l);
      continue;
    }
    ASSERT_NE(l->slider(), nullptr) << c.what;
    UIBase* bar = l->slider();
    EXPECT_EQ(bar->parent(), l->content.get());
    EXPECT_DOUBLE_EQ(c.row ? bar->width() : bar->height(), c.length) << c.what;
    EXPECT_DOUBLE_EQ(c.row ? bar->height() : bar->width(), 8) << c.what;
    EXPECT_DOUBLE_EQ(centre(*l).second, c.across) << c.what << ": along the far edge";
    EXPECT_DOUBLE_EQ(centre(*l).first, c.start) << c.what;
    EXPECT_FALSE(bar->visible()) << c.what << ": hidden from its first frame";
    // The last item's own offset lies past the scroll bound (-450 against -350 in the column), yet
    // the indicator must stop at its end position.
    l->defaultSelect(static_cast<int>(c.total) - 1);
    EXPECT_DOUBLE_EQ(centre(*l).first, c.end) << c.what;
    // Back to offset 0, from which the pulled positions in the table are reckoned.
    l->defaultSelect(0);
    EXPECT_DOUBLE_EQ(centre(*l).first, c.start) << c.what;

    // Still held, so the centre is read before a release can start anything.
    rt::Point held = pull(*l, c.at, c.by, false);
    EXPECT_DOUBLE_EQ(centre(*l).first, c.pulled) << c.what << ": moves with the list";
    EXPECT_TRUE(bar->visible()) << c.what << ": shown while the list is pulled";
    host->release(held.x, held.y);
    host->stepFrame();
    EXPECT_TRUE(bar->visible()) << c.what;
    EXPECT_GT(timers(), idle) << c.what << ": its hide is due";
    host->advance(600);
    EXPECT_FALSE(bar->visible()) << c.what << ": hidden a while after the list rests";
    l->defaultSelect(static_cast<int>(c.total) - 1);
    host->stepFrame();
    EXPECT_TRUE(bar->visible()) << c.what << ": shown when it moves unpressed";

    // Leaves a hide pending on purpose, so that reset() has a timer to cancel.
    pull(*l, c.at, c.by);
    host->stepFrame();
    ASSERT_GT(timers(), idle);
    l->reset();
    EXPECT_EQ(l->slider(), nullptr) << c.what;
    EXPECT_EQ(bar->parent(), nullptr) << c.what;
    EXPECT_EQ(ObjectPool::count<Bar>(), 1u) << c.what << ": back in its pool";
    EXPECT_EQ(timers(), idle) << c.what << ": no hide left";
    l->initItem();
    EXPECT_EQ(l->slider(), bar) << c.what << ": taken from its pool";
    // With as many items as the window shows there is nothing to scroll, so the rebuild must give
    // the indicator back to the pool.
    l->totalItemCount = c.show;
    l->initItem();
    EXPECT_EQ(l->slider(), nullptr) << c.what << ": the items fit";
    EXPECT_EQ(ObjectPool::count<Bar>(), 1u) << c.what;
    drop(l);
  }
}

TEST_F(ListOptions, AReleaseWithoutThrowGlidesToAWholeItemWithinTheBounds) {
  // Cells 200 apart (end bound -1400), or 100 apart with 5 items (end bound -200).
  struct Case {
    const char* what;
    bool row, glide;
    unsigned total;
    double d, at, by;
    // The target is the nearest multiple of d, kept within the end bound: -290 / 200 = -1.45 gives
    // -200, 90 px away, so 90 / 500 = 0.18 s. Past the end, -280 would round to -300 but is held
    // at -200, and 80 / 500 = 0.16 s.
    double target, seconds;
  };
  const Case cases[] = {
      {"column", false, true, 10, 200, 420, -290, -200, 0.18},
      {"row", true, true, 10, 200, 420, -290, -200, 0.18},
      {"past the end", false, true, 5, 100, 220, -280, -200, 0.16},
      {"not set", false, false, 10, 200, 420, -290, -290, 0},
  };
  for (const Case& c : cases) {
    auto l = make(c.total, 3, c.d, [&](ListRegulation& l) {
      l.landscape = c.row;
      l.autoPlaceMiddle = c.glide;
    });
    pull(*l, c.at, c.by);
    if (!c.glide) {
      EXPECT_EQ(l->glide(), nullptr) << c.what;
      host->advance(1000);
      EXPECT_EQ(l->position(), c.target) << c.what;
      drop(l);
      continue;
    }
    ASSERT_NE(l->glide(), nullptr) << c.what;
    EXPECT_NEAR(l->glide()->duration(), c.seconds, 1e-9) << c.what << ": 500 px per second";
    // Rounded to whole milliseconds to compare with the frame clock, as the product of a
    // fractional second may fall just beside the whole number.
    std::int64_t end = std::llround(l->glide()->endTime() * 1000);
    // Each frame before the end time must still be short of the target; the first frame at or
    // after it must land there exactly and clear the glide.
    while (host->runtime().nextFrameTime() < end) {
      host->stepFrame();
      EXPECT_NE(l->position(), c.target) << c.what << " at " << host->runtime().now();
    }
    host->stepFrame();
    EXPECT_EQ(l->position(), c.target) << c.what;
    EXPECT_EQ(l->glide(), nullptr) << c.what;
    drop(l);
  }
}

TEST_F(ListOptions, AThrowGlidesOnOnceItSlowsBelowOnePixelAFrame) {
  for (bool glide : {false, true}) {
    auto l = make(40, 3, 50, [&](ListRegulation& l) { l.autoPlaceMiddle = glide; });
    // No rest before the release, unlike pull(), so the list keeps the speed of the drag.
    drag(240, -300, 6);
    ASSERT_NE(l->speed(), 0);
    bool slow = false;
    double from = 0;
    // Without the glide setting the loop runs all 200 frames, time enough for the coasting to pass
    // below 1 px a frame.
    for (int i = 0; i < 200 && !l->glide(); ++i) {
      host->stepFrame();
      slow = slow || (l->speed() != 0 && std::abs(l->speed()) < 1);
      // Ends up as the position in the frame where the glide appeared, which is where its distance
      // is measured from.
      from = l->position();
    }
    EXPECT_EQ(slow, !glide) << "the coasting stops below 1 px a frame only before a glide";
    if (!glide) {
      EXPECT_EQ(l->glide(), nullptr);
      drop(l);
      continue;
    }
    ASSERT_NE(l->glide(), nullptr);
    EXPECT_EQ(l->speed(), 0);
    host->advance(1000);
    double to = l->position();
    EXPECT_EQ(std::fmod(to, 50), 0) << to;
    // Items are 50 apart, so the nearest one is at most 25 px off; a glide in the direction of the
    // throw alone could go further.
    EXPECT_LE(std::abs(to - from), 25) << "the nearest whole item";
  }
}

TEST_F(ListOptions, APressStopsTheGlideARebuildDropsIt) {
  auto l = make(10, 3, 200, [](ListRegulation& l) { l.autoPlaceMiddle = true; });
  pull(*l, 420, -290);
  // One frame in, the list is on its way from -290 to -200, so the press catches it between two
  // items.
  host->stepFrame();
  ASSERT_NE(l->glide(), nullptr);
  double at = l->position();
  host->press(150, 400);
  EXPECT_EQ(l->glide(), nullptr);
  host->advance(500);
  EXPECT_EQ(l->position(), at) << "held where the press caught it";
  host->release(150, 400);

  pull(*l, 420, -290);
  ASSERT_NE(l->glide(), nullptr);
  l->initItem();
  EXPECT_EQ(l->glide(), nullptr);
  host->advance(500);
  // The rebuild starts the list at 0 again; a glide that survived it would have carried the list
  // away during the 500 ms.
  EXPECT_EQ(l->position(), 0);
}

TEST_F(ListOptions, TeardownLeavesNothingOnStageOrInATimer) {
  // The counts before the list is made are what destory() must bring back.
  std::size_t idleTimers = timers(), idleTweens = tweens();
  auto l = make(10, 3, 200, [](ListRegulation& l) {
    l.autoPlaceMiddle = true;
    l.sliderClass = UIClass::of<Bar>();
  });
  UIBase* bar = l->slider();
  pull(*l, 420, -290);
  ASSERT_NE(l->glide(), nullptr);
  host->advance(400);  // the glide has ended and the indicator rests
  ASSERT_GT(timers(), idleTimers) << "its hide is due";
  // The first glide is over by now, so a second pull gives destory() a running glide to end.
  pull(*l, 420, -290);
  ASSERT_NE(l->glide(), nullptr);
  // Noted before the teardown, to check afterwards that each item has left its parent.
  std::vector<UIBase*> items;
  for (auto& i : l->itemList) items.push_back(i.get());
  l->destory();
  EXPECT_EQ(timers(), idleTimers);
  EXPECT_EQ(tweens(), idleTweens);
  EXPECT_EQ(l->content->parent(), nullptr);
  EXPECT_EQ(bar->parent(), nullptr);
  EXPECT_EQ(ObjectPool::count<Bar>(), 1u);
  EXPECT_EQ(ObjectPool::count<Cell>(), items.size());
  for (UIBase* i : items) EXPECT_EQ(i->parent(), nullptr);
  // Lets a further second of frames run on the emptied stage, where a callback left behind by the
  // list would fire.
  host->advance(1000);
}

}  // namespace
}  // namespace ranktest
