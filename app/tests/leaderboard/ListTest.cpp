// The kinetic list on the virtual clock with a synthetic pointer: taps and
// drags, throws, the spring back, pages, placeholders and bounds.
#include "ListFixture.h"
#include "leaderboard/rankUI/ui/list/ListRegulationEvolution.h"
#include "rt/display/Shape.h"

namespace ranktest {
namespace {

using leaderboard::rankUI::ui::Skin;
using leaderboard::rankUI::ui::UIClass;
using leaderboard::rankUI::ui::list::ListRegulation;
using leaderboard::rankUI::ui::list::ListRegulationEvolution;

// Travel of 10 px between press and release still counts as a tap, 11 px is a drag. The last case
// taps again after the swallowed drag, so a list left in its drag state would fail there.
TEST_F(List, ATapClicksTheItemADragIsSwallowed) {
  auto l = make(10);
  struct Case {
    double dy;
    bool click;
  };
  for (Case c : {Case{10, true}, Case{11, false}, Case{0, true}}) {
    int before = cell(*l, 0)->clicks;
    host->press(150, 110);
    host->move(150, 110 + c.dy);
    host->release(150, 110 + c.dy);
    host->advance(1000);  // the list springs back under the pointer
    EXPECT_EQ(cell(*l, 0)->clicks - before, c.click ? 1 : 0) << c.dy;
  }
}

TEST_F(List, APressStopsACoastingListAndCanBeATap) {
  auto l = make(40);
  drag(240, -300, 6);
  EXPECT_NE(l->speed(), 0) << "thrown";
  double at = l->position();
  host->press(150, 120);
  EXPECT_EQ(l->speed(), 0) << "stopped at once";
  EXPECT_EQ(l->position(), at);
  Cell* under = nullptr;
  // The throw decides which row lies under the pointer, so it is looked up by its bounds on the
  // stage; rows without a parent are detached and can't be hit.
  for (auto& i : l->itemList) {
    rt::Rectangle r = i->content->getBounds(&host->stage());
    if (i->content->parent() && r.contains(150, 120)) under = static_cast<Cell*>(i.get());
  }
  ASSERT_NE(under, nullptr);
  int before = under->clicks;
  host->release(150, 125);
  EXPECT_EQ(under->clicks, before + 1);
}

TEST_F(List, AThrowStartsAtTheMeasuredSpeedAndDecays) {
  // Starting at 108 px and losing a tenth per frame, the throw covers about 1,080 px in all, far
  // less than 400 rows, so friction and not the end bound stops the list.
  auto l = make(400);
  l->frictionIndex = 0.9;
  // The pointer moves up at 1.5 px/ms, sampled at every frame's own time.
  double y0 = 240;
  std::int64_t t0 = host->runtime().nextFrameTime();
  host->press(150, y0);
  for (int i = 0; i < 6; ++i) {
    // Computed from the time of the coming frame, so the speed stays 1.5 px/ms even if frames
    // differ in length.
    double y = y0 - 1.5 * double(host->runtime().nextFrameTime() - t0);
    host->move(150, y);
  }
  host->release(150, y0 - 1.5 * double(host->runtime().nextFrameTime() - t0));
  EXPECT_DOUBLE_EQ(l->speed(), -120 * 0.9) << "120 px per frame, one frame of friction";
  double last = std::abs(l->speed());
  for (int i = 0; i < 10; ++i) {
    host->stepFrame();
    EXPECT_LT(std::abs(l->speed()), last);
    last = std::abs(l->speed());
  }
  host->advance(5000);
  // Shrinking by a factor only approaches 0, so an exact 0 means the list ends the coast itself.
  EXPECT_EQ(l->speed(), 0);
}

TEST_F(List, ARestBeforeTheReleaseGivesNoThrow) {
  auto l = make(40);
  drag(240, -200, 4, 400);
  EXPECT_EQ(l->speed(), 0);
}

TEST_F(List, PulledPastTheStartItSpringsBack) {
  auto l = make(10);
  drag(120, 40, 4, 400);
  std::vector<double> seen{l->position()};
  for (int i = 0; i < 5; ++i) {
    host->stepFrame();
    seen.push_back(l->position());
  }
  // The pull of 40 px shows as a position of 20. Each frame then halves the distance, and after
  // 1.25 the remaining 0.625 becomes 0 instead of running on.
  EXPECT_EQ(seen, (std::vector<double>{20, 10, 5, 2.5, 1.25, 0}));
}

TEST_F(List, PagesKeepOnlyTheItemsNearTheWindow) {
  auto l = make(10);
  int changes = 0;
  l->content->addEventListener(rt::Event::CHANGE, [&](rt::Event&) { ++changes; });
  EXPECT_EQ(l->page(), 1u);
  auto ids = l->attached();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<unsigned>{1, 2, 3, 4}));
  struct Case {
    double pos;
    unsigned page;
  };
  // Dragged and held, so the position stays where the pointer put it.
  host->press(150, 200);
  // At 50 px a row the page turns at half a row: -12.5 stays on page 1, -25 gives page 2, -150 is
  // three rows and gives page 4.
  for (Case c : {Case{-12.5, 1}, Case{-25, 2}, Case{-150, 4}, Case{-400, 9}}) {
    host->move(150, 200 + c.pos);
    EXPECT_EQ(l->position(), c.pos);
    EXPECT_EQ(l->page(), c.page) << c.pos;
    ids = l->attached();
    std::sort(ids.begin(), ids.end());
    std::vector<unsigned> want;
    // One item before the page and three after it stay attached, cut to 1..10: page 4 keeps 3 to
    // 7, page 9 keeps 8 to 10.
    for (unsigned i = std::max(1u, c.page - 1); i <= std::min(10u, c.page + 3); ++i) want.push_back(i);
    EXPECT_EQ(ids, want) << c.pos;
    for (unsigned i = 1; i <= 10; ++i)
      EXPECT_EQ(l->itemList[i - 1]->content->parent() != nullptr, std::find(want.begin(), want.end(), i) != want.end());
  }
  EXPECT_EQ(changes, 3) << "one per page change";
  host->move(150, 200 - 2000);
  EXPECT_EQ(l->page(), 10u) << "never past the number of items";
  host->release(150, 200 - 2000);
}

TEST_F(List, TheBuildsAttachmentsAreKnownToThePageStep) {
  auto l = rt::make<ListRegulation>();
  l->itemClass = UIClass::of<Cell>();
  l->stage2 = &host->stage();
  l->totalItemCount = 20;
  host->stage().addChild(l->content);
  l->initItem();
  l->defaultSelect(12);  // before the first frame
  host->stepFrame();
  auto ids = l->attached();
  std::sort(ids.begin(), ids.end());
  // defaultSelect counts from 0, so 12 is the thirteenth item and page 13, whose window is 12 to
  // 16. Rows attached while building must be known to the list, or this step would leave them on
  // the stage.
  EXPECT_EQ(ids, (std::vector<unsigned>{12, 13, 14, 15, 16}));
  EXPECT_EQ(l->itemList[0]->content->parent(), nullptr) << "the first row left with its page";
}

TEST_F(List, BoundsHoldTheWindowFull) {
  auto l = make(10);
  // Ten items with three in view leave seven rows of 50 px to scroll.
  EXPECT_EQ(l->endBound(), -350);
  // Putting index 9 first would take -450; the bound stops it at -350, with the item last in view.
  EXPECT_EQ(l->defaultSelect(9), l->itemList[9].get());
  EXPECT_EQ(l->position(), -350) << "stopped at the end bound";
  EXPECT_TRUE(l->inView(l->itemList[9].get()));
  EXPECT_FALSE(l->inView(l->itemList[0].get()));
  EXPECT_FALSE(l->inView(nullptr));
  // No more items than slots: the list never moves and both bounds are 0.
  auto few = make(2, 3);
  EXPECT_EQ(few->endBound(), 0);
  host->press(150, 120);
  host->move(150, 60);
  host->release(150, 60);
  host->advance(500);
  EXPECT_EQ(few->position(), 0);
}

TEST_F(List, PlaceholdersGiveCountAxisAndSpacing) {
  struct Case {
    std::vector<std::pair<double, double>> at;
    unsigned count;
    bool row;
    double distance;
  };
  // The axis is the coordinate that changes between placeholders, the spacing is the step between
  // them. With none, the list has three slots, vertical, 50 px apart.
  const Case cases[] = {
      {{{0, 0}, {120, 0}, {240, 0}, {360, 0}}, 4, true, 120},
      {{{0, 0}, {0, 60}, {0, 120}, {0, 180}, {0, 240}}, 5, false, 60},
      {{}, 3, false, 50},
  };
  for (const Case& c : cases) {
    auto skin = rt::make<rt::MovieClip>();
    for (std::size_t i = 0; i < c.at.size(); ++i) {
      auto s = rt::make<rt::Shape>();
      s->setName("item" + std::to_string(i + 1));
      s->setX(c.at[i].first);
      s->setY(c.at[i].second);
      skin->addChild(s);
    }
    auto other = rt::make<rt::Shape>();
    skin->addChild(other);
    auto l = rt::make<ListRegulationEvolution>(Skin(skin));
    EXPECT_EQ(l->showItemCount, c.count);
    EXPECT_EQ(l->landscape, c.row);
    EXPECT_EQ(l->itemDistance, c.distance);
    EXPECT_EQ(skin->numChildren(), c.at.empty() ? 1 : 0) << "placeholders and the rest go";
  }
}

}  // namespace
}  // namespace ranktest
