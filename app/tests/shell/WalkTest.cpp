// The walk grid's sampling and cells, and the walking figure.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "shell/com/display/map/MapRange.h"
#include "shell/com/display/map/Robot.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/game/utils/Process.h"

namespace shelltest {
namespace {

using shell::com::display::map::MapRange;
using shell::com::display::map::Robot;
using shell::com::event::MyEvent;
using shell::com::event::MyEventDispatcher;
using shell::com::vo::MapVO;
using shell::qrm::myTools::pools::create;

// A 100 x 100 walk area of 4 x 4 cells at (50, 20), drawn as given.
rt::Ref<MapRange> makeRange(rt::DisplayObjectContainer* parent, const std::function<void(rt::Graphics&)>& draw) {
  // The view is built here from the area, which already has its place and its parent, so the range
  // takes over a position that is set.
  auto area = rt::make<rt::Sprite>();
  area->setName("range");
  area->setX(50);
  area->setY(20);
  area->graphics().beginFill(0x00FF00, 0);
  area->graphics().drawRect(0, 0, 100, 100);  // its size, drawn clear
  area->graphics().endFill();
  draw(area->graphics());
  parent->addChild(area);
  return create<MapRange>(rt::Ref<rt::DisplayObject>(area), 4, 4);
}

class Walk : public ::testing::Test {
 protected:
  void SetUp() override {
    loadShellAssets();
    layer = rt::make<rt::Sprite>();
    host.stage().addChild(layer);
    shell::com::game::utils::Process::I().start();
    // A report without a cell is kept as (-1, -1), so it still counts in the size checks and fails
    // the comparison with a real cell.
    MyEventDispatcher::I().addEventListener(MyEvent::REACH_POINT, [this](rt::Event& e) {
      auto* c = static_cast<MyEvent&>(e).data.as<MapVO>();
      reached.push_back(c ? *c : MapVO(-1, -1));
    });
  }
  void TearDown() override {
    shell::com::game::utils::Process::I().reset();
    // The dispatcher is shared by the whole process and its listener holds this fixture, so it
    // must be reset before the fixture goes.
    MyEventDispatcher::reset();
  }
  rt::Ref<MapRange> openRange() {
    return makeRange(layer.get(), [](rt::Graphics& g) {
      g.beginFill(0x808080);
      g.drawRect(0, 0, 100, 100);
      g.endFill();
    });
  }
  rt::host::HeadlessHost host;
  rt::Ref<rt::Sprite> layer;
  std::vector<MapVO> reached;
};

// In the map 1 is blocked and 0 is open. The centre of cell (0, 0) is at (12.5, 12.5), inside the
// 5 x 5 white square, so that small square alone blocks the whole cell. Cell (1, 0) differs from
// white by one step of red and stays open. Cells where nothing is drawn read 1 as well, as row 3
// shows.
TEST_F(Walk, OnlyAPureWhiteCentrePixelBlocksACell) {
  auto range = makeRange(layer.get(), [](rt::Graphics& g) {
    g.beginFill(0x808080);
    g.drawRect(0, 0, 100, 25);  // row 0 drawn
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRect(10, 10, 5, 5);  // the centre pixel of cell (0, 0) pure white
    g.endFill();
    g.beginFill(0xFEFFFF);
    g.drawRect(0, 25, 25, 25);  // cell (1, 0) almost white
    g.endFill();
  });
  EXPECT_EQ(range->alpha(), 0);
  EXPECT_EQ(range->x(), 50) << "the view took the area's place";
  EXPECT_EQ(range->map[0], (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(range->map[1], (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(range->map[3], (std::vector<int>{1, 1, 1, 1}));
  EXPECT_DOUBLE_EQ(range->cellWidth(), 25);
}

// A point's column is its distance from the area's left edge divided by 25 and cut to a whole
// number: 124.75 gives 74.75 / 25 = 2.99, so column 2. The way back gives the cell's centre, and
// the row comes first in MapVO: (1, 2) lies 2.5 cells across and 1.5 down.
TEST_F(Walk, CellsAndPoints) {
  auto range = openRange();
  struct Case {
    double x, y;
    int row, col;
  };
  for (Case c : {Case{50, 20, 0, 0}, Case{50 + 2.99 * 25, 20, 0, 2}, Case{149.9, 119.9, 3, 3}, Case{74.9, 45.1, 1, 0}})
    EXPECT_EQ(range->position2Index({c.x, c.y}), MapVO(c.row, c.col)) << c.x << "," << c.y;
  EXPECT_EQ(range->index2Point(MapVO(1, 2)), (rt::Point{50 + 62.5, 20 + 37.5}));
}

// The sign of the change decides, not its size, so (-3, -2) faces the same way as (-1, -1). No
// change has no facing and gives null.
TEST(Facing, FromTheChangeInRowAndColumn) {
  struct Case {
    int dRow, dCol;
    const char* want;
  };
  for (Case c :
       {Case{1, 1, "right_down"}, Case{0, 1, "right"}, Case{-1, 1, "right_up"}, Case{1, 0, "down"}, Case{0, 0, nullptr},
        Case{-1, 0, "up"}, Case{1, -1, "left_down"}, Case{0, -1, "left"}, Case{-3, -2, "left_up"}}) {
    const char* got = Robot::facingFor(c.dRow, c.dCol);
    if (!c.want) EXPECT_EQ(got, nullptr);
    else EXPECT_STREQ(got, c.want) << c.dRow << "," << c.dCol;
  }
}

TEST_F(Walk, AOneCellPathEndsInsideRun) {
  auto range = openRange();
  auto robot = create<Robot>();
  layer->addChild(robot);
  robot->init(layer.get(), range.get(), MapVO(1, 1));
  EXPECT_EQ(robot->facing(), "down");
  EXPECT_FALSE(robot->walkCycle()->isPlaying());
  // The figure already stands on the path's last cell, so the report comes within this call and no
  // frame is stepped before the check.
  robot->run({MapVO(1, 1)});
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0], MapVO(1, 1));
  EXPECT_FALSE(robot->walking());
  robot->stopRun();
  EXPECT_EQ(reached.size(), 1u) << "stopRun while standing sends nothing";
}

// 15 px away has not arrived; 14.9 px has.
TEST_F(Walk, ArrivalIsStrictlyUnderFifteenPixels) {
  auto range = openRange();
  auto robot = create<Robot>();
  layer->addChild(robot);
  robot->init(layer.get(), range.get(), MapVO(1, 1));
  rt::Point c = range->index2Point(MapVO(1, 1));
  // The y is still the cell centre's from init, so the distance to the cell is exactly the offset
  // in x.
  robot->setX(c.x - 15);
  robot->run({MapVO(1, 1)});
  EXPECT_TRUE(reached.empty());
  EXPECT_TRUE(robot->walking());
  robot->stopRun();
  // Stopping a walk sends a report of its own, which must not be counted for the second run.
  reached.clear();
  robot->setX(c.x - 14.9);
  robot->run({MapVO(1, 1)});
  EXPECT_EQ(reached.size(), 1u);
}

TEST_F(Walk, AThreeCellPathHeadsForEachCellAndSnapsOnTheLast) {
  auto range = openRange();
  auto robot = create<Robot>();
  layer->addChild(robot);
  robot->init(layer.get(), range.get(), MapVO(0, 0));
  robot->run({MapVO(0, 0), MapVO(1, 1), MapVO(2, 1)});
  // The path's first cell is the one the figure stands on, so it is passed at once and the walk
  // heads for the second.
  EXPECT_EQ(robot->curStep, 1);
  EXPECT_EQ(robot->facing(), "right_down");
  EXPECT_TRUE(robot->walkCycle()->isPlaying());
  // The frame limit ends the loop even if the figure never arrives, and the size check below then
  // fails.
  for (int i = 0; i < 40 && reached.empty(); ++i) host.stepFrame();
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0], MapVO(2, 1));
  EXPECT_EQ(robot->facing(), "down");
  rt::Point end = range->index2Point(MapVO(2, 1));
  EXPECT_EQ(robot->x(), end.x);
  EXPECT_EQ(robot->y(), end.y);
  EXPECT_EQ(robot->walkCycle()->currentFrame(), 1);
  EXPECT_FALSE(robot->walkCycle()->isPlaying());
}

// A stop during the walk jumps to the cell being approached, not back to the last one and not on
// to the path's end, and reports that cell.
TEST_F(Walk, StopRunPutsTheFigureOnTheCellItWasWalkingTo) {
  auto range = openRange();
  auto robot = create<Robot>();
  layer->addChild(robot);
  robot->init(layer.get(), range.get(), MapVO(0, 0));
  robot->run({MapVO(0, 0), MapVO(0, 1), MapVO(0, 2), MapVO(0, 3)});
  host.stepFrame();
  robot->stopRun();
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0], MapVO(0, 1));
  EXPECT_EQ(robot->x(), range->index2Point(MapVO(0, 1)).x);
}

// A child further down the screen must have the higher index, so that it is drawn over those
// behind it. The two sprites are added in the wrong order on purpose: adding the figure has to
// sort the whole layer.
TEST_F(Walk, TheLayerStaysInDepthOrder) {
  auto range = openRange();
  auto low = rt::make<rt::Sprite>(), high = rt::make<rt::Sprite>();
  low->setY(200);
  high->setY(60);
  layer->addChild(low);
  layer->addChild(high);
  auto robot = create<Robot>();
  layer->addChild(robot);
  robot->init(layer.get(), range.get(), MapVO(3, 0));  // y 107.5
  EXPECT_LT(layer->getChildIndex(range.get()), layer->getChildIndex(high.get()));
  EXPECT_LT(layer->getChildIndex(high.get()), layer->getChildIndex(robot.get()));
  EXPECT_LT(layer->getChildIndex(robot.get()), layer->getChildIndex(low.get()));
  // Row 0 has its centre at y 32.5, above the sprite at y 60, so the figure has to change places
  // with it during the walk.
  robot->run({MapVO(3, 0), MapVO(2, 0), MapVO(1, 0), MapVO(0, 0)});
  for (int i = 0; i < 40 && reached.empty(); ++i) host.stepFrame();
  EXPECT_LT(layer->getChildIndex(robot.get()), layer->getChildIndex(high.get())) << "now above it on screen";
}

}  // namespace
}  // namespace shelltest
