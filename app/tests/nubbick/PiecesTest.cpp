// The block-grid puzzle's pieces: the progress record, the cell geometry, a
// block's arrow, the cat's run, the level choice's pages and locks, the help
// pages and the disabled look of buttons.
#include "NubbickTest.h"
#include "framework/Framework.h"
#include "framework/utils/DisplayUtil.h"
#include "games/nubbick/Dudu.h"
#include "games/nubbick/Grid.h"
#include "games/nubbick/HelpBox.h"
#include "games/nubbick/LevelBox.h"
#include "games/nubbick/Map.h"
#include "games/nubbick/SceneHelp.h"
#include "games/nubbick/SceneLevel.h"

namespace nbktest {
namespace {

using namespace framework;
using games::nubbick::Dudu;
using games::nubbick::Grid;
using games::nubbick::LevelBox;
using games::nubbick::Map;
using games::nubbick::MapVO;

class PiecesTest : public NubbickTest {
 protected:
  void SetUp() override {
    NubbickTest::SetUp();
    startPieces();
  }
  void TearDown() override {
    // The layer holds the pieces a test puts on show, so it is let go before the base teardown
    // runs.
    layer.reset();
    NubbickTest::TearDown();
  }
  // A level box on a made-up skin with n items.
  rt::Ref<LevelBox> levelBox(int n) {
    auto skin = rt::make<rt::MovieClip>();
    for (const char* b : {"prev_btn", "next_btn"}) {
      auto btn = rt::make<rt::MovieClip>();
      btn->setName(b);
      skin->addChild(btn);
    }
    // Items are named from item1 upward, each with its own lock_mc, so n sets how many levels one
    // page can hold.
    for (int i = 1; i <= n; ++i) {
      auto item = rt::make<rt::MovieClip>();
      item->setName("item" + std::to_string(i));
      auto lock = rt::make<rt::MovieClip>();
      lock->setName("lock_mc");
      item->addChild(lock);
      skin->addChild(item);
    }
    layer->addChild(skin);
    return utils::create<LevelBox>(display::ui::Skin(skin));
  }
};

// Whatever the slot holds, reading gives a number of at least 0. Fractions are cut (7.9 gives 7),
// numeric text counts as its number, and text that cannot be read gives 0. 4294967303 is 2^32 + 7,
// so its low 32 bits leave 7.
TEST_F(PiecesTest, TheProgressRecordAsStoredAndAsRead) {
  struct Case {
    rt::Value slot;
    int passLevel;
  } cases[] = {
      {rt::Value(), 0},  // nothing stored
      {rt::Value(""), 0},
      {rt::Value("abc"), 0},
      {rt::Value("[]"), 0},
      {rt::Value("7"), 0},  // not an object
      {rt::Value("{}"), 0},
      {rt::Value(R"({"passLevel":null})"), 0},
      {rt::Value(R"({"passLevel":7})"), 7},
      {rt::Value(R"({"passLevel":"7"})"), 7},
      {rt::Value(R"({"passLevel":7.9})"), 7},
      {rt::Value(R"({"passLevel":true})"), 1},
      {rt::Value(R"({"passLevel":"x"})"), 0},
      {rt::Value(R"({"passLevel":20})"), 20},
      {rt::Value(R"({"passLevel":99})"), 99},  // every level open, nothing else changes
      {rt::Value(R"({"passLevel":-3})"), 0},   // below 0 would lock level 1
      {rt::Value(R"({"passLevel":-0.5})"), 0},
      {rt::Value(R"({"passLevel":4294967303})"), 7},  // an int of 32 bits, as read
      {rt::Value(R"({"passLevel":7,"other":1})"), 7},
      {rt::Value(R"({"passLevel":7)"), 0},  // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(GameSingleton::readPassLevel(c.slot), c.passLevel) << c.slot.toText();
  EXPECT_EQ(GameSingleton::progressText(8), R"({"passLevel":8})");
}

TEST_F(PiecesTest, CellsAndPointsOnTheBoard) {
  // The bounds are left, right, top, bottom: 540 across 9 columns and 600 down 10 rows both give
  // 60.
  rt::Ref<Map> m = utils::create<Map>(MapVO::createMap(1), data::Bounds(100, 640, 50, 650));
  EXPECT_DOUBLE_EQ(m->cellWidth(), 60);
  EXPECT_DOUBLE_EQ(m->cellHeight(), 60);
  struct Case {
    rt::Point cell;  // (row, column)
    rt::Point centre;
  } centres[] = {{{0, 0}, {130, 80}}, {{9, 8}, {610, 620}}, {{3, 4}, {370, 260}}};
  // A cell's point holds the row first, while the centre holds x first, so the two swap over. Cell
  // (3, 4) gives x = 100 + 4 * 60 + 30 = 370 and y = 50 + 3 * 60 + 30 = 260.
  for (auto& c : centres) EXPECT_EQ(m->index2position(c.cell), c.centre);
  struct Back {
    rt::Point p;
    rt::Point cell;
  } backs[] = {
      {{100, 50}, {0, 0}},                        // the corner
      {{159.9, 50}, {0, 0}},                      // the top edge is row 0
      {{160, 110}, {1, 1}},  {{90, 40}, {0, 0}},  // cut toward zero: just outside still reads row and column 0
      {{30, 50}, {0, -1}},   {{639, 649}, {9, 8}}, {{640, 650}, {10, 9}},  // outside: ignored by the tap
  };
  // The offset from the corner is divided by 60 and cut toward zero. At x = 90 that is -10 / 60,
  // which becomes 0; at x = 30 it is -70 / 60, which becomes -1. The right and bottom edges
  // already read one past the last cell.
  for (auto& b : backs) EXPECT_EQ(m->position2index(b.p), b.cell) << b.p.x << "," << b.p.y;
  // The level's blocks and cat stand at their cells' centres, the cat on top.
  EXPECT_EQ(m->dudu->position(), m->index2position({0, 4}));
  EXPECT_EQ(m->content->getChildIndex(m->dudu->content.get()), m->content->numChildren() - 1);
  ASSERT_NE(m->grid(9, 4), nullptr);
  EXPECT_EQ(m->grid(9, 4)->content->symbolName(), "nbk.grid_out");
  EXPECT_EQ(m->grid(1, 2)->content->symbolName(), "nbk.grid30");
  m->destory();
}

TEST_F(PiecesTest, BlocksComeByColourAndArrowFromTheirPools) {
  struct Case {
    int code;
    const char* skin;
    bool arrow;
  } cases[] = {{10, "nbk.grid10", false},
               {21, "nbk.grid21", true},
               {52, "nbk.grid52", true},
               {62, "nbk.grid62", true},
               {88, "nbk.grid_out", false}};
  for (auto& c : cases) {
    rt::Ref<Grid> g = GameSingleton::I()->getGrid(c.code);
    EXPECT_EQ(g->content->symbolName(), c.skin);
    // The tens digit is the colour and the units digit the direction: 21 gives 2 and 1. The exit's
    // 88 splits the same way into 8 and 8, yet it has no arrow and a skin of its own.
    EXPECT_EQ(g->color, c.code / 10);
    EXPECT_EQ(g->direction, c.code % 10);
    EXPECT_EQ(g->arrow != nullptr, c.arrow) << c.code;
    g->dispose();
    // g still holds the block after dispose, so an equal pointer means the pool handed the same
    // object back and not a new one at a freed address.
    EXPECT_EQ(GameSingleton::I()->getGrid(c.code).get(), g.get()) << "back from its own pool";
  }
}

TEST_F(PiecesTest, AnArrowsFadeEndsWhenTheBlockIsReusedOrItsArrowShownAgain) {
  // The block must carry an arrow for there to be a fade at all; code 21 is colour 2 with
  // direction 1.
  rt::Ref<Grid> g = GameSingleton::I()->getGrid(21);
  layer->addChild(g->content);
  g->init(4, 4);
  ASSERT_TRUE(g->hasArrow());
  g->setHasArrow(false);
  frames(6);
  // Strictly between 0 and 1 shows that the fade is really under way, without which the reuse
  // below would prove nothing.
  EXPECT_LT(g->arrow->alpha(), 1);
  EXPECT_GT(g->arrow->alpha(), 0);
  // Back to its pool in mid-fade (a reset), out again for the next board.
  g->dispose();
  rt::Ref<Grid> again = GameSingleton::I()->getGrid(21);
  ASSERT_EQ(again.get(), g.get());
  again->init(2, 2);
  // The fade is over within 30 frames, as the last step shows, so after 48 a fade left running
  // from the earlier use would have brought the arrow to 0.
  frames(48);
  EXPECT_TRUE(again->hasArrow());
  EXPECT_EQ(again->arrow->alpha(), 1) << "a fresh arrow shows";
  // Shown again mid-fade.
  again->setHasArrow(false);
  frames(6);
  // Showing the arrow has to stop the running fade as well as restore the alpha, or the fade would
  // go on and hide it again.
  again->setHasArrow(true);
  frames(48);
  EXPECT_EQ(again->arrow->alpha(), 1);
  again->setHasArrow(false);
  frames(30);
  EXPECT_EQ(again->arrow->alpha(), 0) << "a used arrow is gone after 1 s";
}

TEST_F(PiecesTest, TheCatRunsTwentyPixelsAFrameAndStopsAtItsTarget) {
  struct Case {
    double from, to;
    int frames;  // until it arrives
    int status;
  } cases[] = {
      {100, 164, 3, 3},                     // one 64 px cell right: 120, 140, 160 -> snaps to 164
      {164, 100, 3, 2},  {100, 110, 1, 3},  // closer than a step: one frame, no overshoot left behind
      {100, 108, 1, 3},  {100, 100, 1, 3},  // already there
      {100, 400, 15, 3},
  };
  // After a step of 20, a rest shorter than another step is closed in the same frame. So 64 px
  // takes 3 frames and not 4, while 300 px takes 15, because the 20 left after the fourteenth is
  // still a full step.
  for (const Case& c : cases) {
    rt::Ref<Dudu> d = GameSingleton::I()->getDudu();
    layer->addChild(d->content);
    d->init(0, 0);
    d->setX(c.from);
    d->setY(50);
    int calls = 0;
    // The target's y of 999 is there to be ignored: the cat must end at the 50 set above.
    d->run({c.to, 999}, [&] { ++calls; });
    // Status 3 is a run to the right and 2 one to the left, and the clip's frame follows it. A run
    // of no length counts as rightward.
    EXPECT_EQ(d->status(), c.status);
    EXPECT_EQ(d->currentFrame(), c.status);
    int n = 0;
    // The limit of 100 makes a run that never arrives fail on its frame count instead of hanging
    // the test.
    while (calls == 0 && n < 100) {
      frames(1);
      ++n;
    }
    EXPECT_EQ(n, c.frames) << c.from << " to " << c.to;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d->x(), c.to);
    EXPECT_EQ(d->y(), 50) << "a run changes only x";
    EXPECT_FALSE(d->running());
    // Further frames after the arrival would show a second callback.
    frames(3);
    EXPECT_EQ(calls, 1);
    d->dispose();
  }
}

TEST_F(PiecesTest, TheCatsDropCallsBackAndADisposedCatCallsNothing) {
  rt::Ref<Dudu> d = GameSingleton::I()->getDudu();
  layer->addChild(d->content);
  d->init(0, 0);
  int calls = 0;
  d->move({200, 300}, 0, [&] { ++calls; });
  // The drop is still under way after 6 frames and done by 10, so the callback belongs to the
  // landing and not to the start.
  frames(6);
  EXPECT_EQ(calls, 0);
  frames(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(d->position(), (rt::Point{200, 300}));
  d->move({200, 400}, 0, [&] { ++calls; });
  d->run({500, 0}, [&] { ++calls; });
  frames(2);
  // Both movements are cut off 2 frames in. The run of 300 px would need 15 frames and the drop at
  // most about 10, so the 48 frames below would bring out a callback from either. The count stays
  // at the 1 of the first drop.
  d->dispose();
  frames(48);
  EXPECT_EQ(calls, 1) << "neither the drop nor the run calls back after dispose";
}

TEST_F(PiecesTest, LevelChoicePagesAndLocks) {
  struct Case {
    int items, passLevel;
    int pages;
    std::vector<int> open;  // open levels on page 1, then page 2
  } cases[] = {
      {10, 0, 2, {1}},
      {10, 6, 2, {1, 2, 3, 4, 5, 6, 7}},
      {10, 19, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {12, 20, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {20, 0, 1, {1}},
      {24, 9, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  // Pages are 20 levels divided by the items, rounded up: 10 items need 2 pages, 12 also need 2,
  // and 20 or more need 1. A level is open up to passLevel + 1, so 0 opens level 1 and 6 opens
  // levels 1 to 7.
  for (const Case& c : cases) {
    // The locks depend on this shared value, so it is set before the box is built and its pages
    // are shown.
    GameSingleton::I()->passLevel = c.passLevel;
    rt::Ref<LevelBox> box = levelBox(c.items);
    EXPECT_EQ(box->pages(), c.pages);
    std::vector<int> open;
    int shown = 0;
    for (int p = 1; p <= box->pages(); ++p) {
      box->showPage(p);
      EXPECT_EQ(box->prev_btn->enabled(), p > 1);
      EXPECT_EQ(box->next_btn->enabled(), p < box->pages());
      EXPECT_EQ(box->prev_btn->filters().size(), p > 1 ? 0u : 1u) << "greyed when it cannot turn";
      for (auto& item : box->itemList) {
        // The last page can have more items than levels: with 12 items, page 2 covers 13 to 24,
        // and 21 to 24 must be hidden.
        if (!item->visible()) {
          EXPECT_GT(item->id, 20);
          continue;
        }
        ++shown;
        EXPECT_EQ(item->lock(), item->id > c.passLevel + 1);
        EXPECT_EQ(item->lock_mc->visible(), item->lock());
        if (!item->lock()) {
          open.push_back(item->id);
          ASSERT_NE(item->uiLevel, nullptr);
          EXPECT_EQ(item->uiLevel->score, item->id);
          EXPECT_TRUE(item->uiLevel->visible());
        } else if (item->uiLevel) {
          // Items are reused from page to page. With 10 items and passLevel 6, the first item
          // shows its number as level 1, then becomes the locked level 11, where that number must
          // be hidden again.
          EXPECT_FALSE(item->uiLevel->visible());
        }
      }
    }
    // The count runs over the pages together, so a level left out or shown twice at a page break
    // is noticed.
    EXPECT_EQ(shown, 20) << c.items << " items";
    EXPECT_EQ(open, c.open) << c.items << " items, passLevel " << c.passLevel;
    box->destory();
  }
  EXPECT_EQ(LevelBox::pagesFor(0), 1) << "a box without items still has its one page";
  // Seven items need a third page: two pages reach only level 14, and three have room for 21.
  EXPECT_EQ(LevelBox::pagesFor(7), 3);
}

TEST_F(PiecesTest, HelpPagesTurnAndGreyTheirButtonsAtTheEnds) {
  launch();
  framework::manager::GameController::I()->showScene<games::nubbick::SceneHelp>();
  auto* help = dynamic_cast<games::nubbick::SceneHelp*>(scene());
  ASSERT_NE(help, nullptr);
  auto& box = *help->helpBox;
  const int pages = box.totalFrames();
  ASSERT_GE(pages, 2);
  EXPECT_EQ(box.currentFrame(), 1);
  EXPECT_FALSE(box.prev_btn->enabled());
  EXPECT_EQ(box.prev_btn->filters().size(), 1u);
  EXPECT_TRUE(box.next_btn->enabled());
  // Pages count from 1, so reaching the last takes pages - 1 taps.
  for (int i = 2; i <= pages; ++i) {
    tapObject(box.next_btn->content.get());
    EXPECT_EQ(box.currentFrame(), i);
  }
  EXPECT_FALSE(box.next_btn->enabled());
  EXPECT_TRUE(box.prev_btn->enabled());
  tapObject(box.next_btn->content.get());
  EXPECT_EQ(box.currentFrame(), pages) << "a greyed button takes no tap";
  // The click sound is counted after the tap on the greyed button, so that tap must have made no
  // sound either.
  EXPECT_EQ(count("sound_b_click2"), pages - 1);
  tapObject(box.prev_btn->content.get());
  EXPECT_EQ(box.currentFrame(), pages - 1);
  // A help skin of one page greys both.
  auto one = rt::make<rt::MovieClip>();
  // A new clip has a single frame, which makes its one page both the first and the last.
  for (const char* b : {"prev_btn", "next_btn"}) {
    auto btn = rt::make<rt::MovieClip>();
    btn->setName(b);
    one->addChild(btn);
  }
  auto single = utils::create<games::nubbick::HelpBox>(display::ui::Skin(one));
  EXPECT_FALSE(single->prev_btn->enabled());
  EXPECT_FALSE(single->next_btn->enabled());
  single->destory();
}

TEST_F(PiecesTest, TheDisabledLookIsTheWeightedGrey) {
  rt::ColorMatrixFilter grey = framework::utils::DisplayUtil::saturation(0);
  // The matrix is stored in rows of five: red, green, blue, alpha, offset. With equal weights in
  // the three colour rows each output channel gets the same value, and as the weights add up to 1,
  // white stays white.
  for (int row = 0; row < 3; ++row) {
    EXPECT_DOUBLE_EQ(grey.matrix[row * 5 + 0], 0.3086);
    EXPECT_DOUBLE_EQ(grey.matrix[row * 5 + 1], 0.6094);
    EXPECT_DOUBLE_EQ(grey.matrix[row * 5 + 2], 0.082);
    EXPECT_DOUBLE_EQ(grey.matrix[row * 5 + 3], 0);
    EXPECT_DOUBLE_EQ(grey.matrix[row * 5 + 4], 0);
  }
  // Index 18 is row 3, column 3: alpha's own factor, kept at 1 so that greying leaves transparency
  // alone.
  EXPECT_EQ(grey.matrix[18], 1);
  rt::ColorMatrixFilter full = framework::utils::DisplayUtil::saturation(1);
  EXPECT_EQ(full.matrix, rt::ColorMatrixFilter{}.matrix) << "saturation 1 changes nothing";
  auto b = utils::create<display::ui::UIButton>(display::ui::Skin("nbk.btn_next"));
  framework::utils::DisplayUtil::disbledSimpleButton(b.get());
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(b->mouseEnabled());
  ASSERT_EQ(b->filters().size(), 1u);
  EXPECT_EQ(b->filters()[0].kind, rt::Filter::Kind::ColorMatrix);
  // Passing false must undo the three changes together; a filter left behind would keep a working
  // button grey.
  framework::utils::DisplayUtil::disbledSimpleButton(b.get(), false);
  EXPECT_TRUE(b->enabled());
  EXPECT_TRUE(b->mouseEnabled());
  EXPECT_TRUE(b->filters().empty());
  b->destory();
}

}  // namespace
}  // namespace nbktest
