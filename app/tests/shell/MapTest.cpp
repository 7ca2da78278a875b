// The island map on the real app: the figure, taps on buildings and ground,
// the arrow, arrival, the settings button, and paths on every screen class.
#include "AppFixture.h"
#include "rt/path/AStar.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/display/ui/box/setting/BoxSetting.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/EffectManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shelltest {
namespace {

using shell::com::display::map::Building;
using shell::com::vo::GameVO;
using shell::com::vo::MapVO;

// The map on a catalogue without games: every arrival at a building shows
// the failure tip, and the map stays.
class Map : public AppTest {
 protected:
  void SetUp() override {
    startToMap();
    GameVO::I().playList.clear();
  }
  // The texts of the tips on display.
  std::vector<std::string> tips() const {
    // Effects of other classes in the layer are skipped. The texts come in the order of the layer.
    std::vector<std::string> out;
    auto* layer = shell::com::manager::EffectManager::I().container.get();
    for (auto& c : layer->children())
      if (auto* t = dynamic_cast<shell::com::display::effect::EffectTips*>(c.get())) out.push_back(t->word());
    return out;
  }
  // Bounds are taken in stage space, so the centre can be tapped directly whatever the map's
  // position or scale.
  rt::Point hotCentre(int id) const {
    rt::Rectangle r = map()->building(id)->hot->getBounds(&host->stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tapBuilding(int id) {
    rt::Point p = hotCentre(id);
    host->tap(p.x, p.y);
  }
  void walkUntilStill(int maxFrames = 400) {
    // The map and its figure are looked up again on each turn, because a step can end in an
    // arrival and the map may be replaced then. The frame limit keeps a figure that never stops
    // from hanging the test.
    for (int i = 0; i < maxFrames && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
  }
};

// The door's cell is column 25, row 45. Door and arrow are hidden at the start, and status 1 on
// each building means that none is chosen.
TEST_F(Map, TheFigureStartsOnTheDoorFacingDown) {
  auto* m = map();
  EXPECT_EQ(m->robot->curIndex(), MapVO(25, 45));
  EXPECT_EQ(m->robot->facing(), "down");
  EXPECT_FALSE(m->robot->walking());
  EXPECT_FALSE(m->door->visible());
  EXPECT_FALSE(m->arrow->visible());
  EXPECT_EQ(m->robot->parent(), m->containerObject);
  for (auto& b : m->buildings) EXPECT_EQ(b->status(), 1);
}

// Follows one tap through its whole course: selection, arrow and path come at once, then the walk,
// and on arrival the arrow goes, the game's number is set and the launch is tried.
TEST_F(Map, ABuildingTapWalksThereAndArrivalTriesTheLaunch) {
  auto* m = map();
  tapBuilding(7);
  EXPECT_EQ(m->buildingID, 7);
  EXPECT_EQ(m->building(7)->status(), 2);
  EXPECT_EQ(m->building(7)->mc()->currentFrame(), 2);
  EXPECT_EQ(m->building(1)->status(), 1);
  ASSERT_TRUE(m->arrow->visible());
  rt::Point c = m->mapRange->index2Point(MapVO(21, 28));
  EXPECT_EQ(m->arrow->x(), c.x);
  EXPECT_EQ(m->arrow->y(), c.y);
  std::size_t len = m->robot->pathList.size();
  // The goal is 17 rows and 4 columns away. Diagonal steps can cover the columns on the way, so 17
  // steps are the least, and the list also holds the starting cell, which makes 18.
  EXPECT_GE(len, 18u) << "door (25,45) to (21,28): at least 17 steps";
  EXPECT_LE(len, 24u);
  walkUntilStill();
  EXPECT_EQ(m->robot->curIndex(), MapVO(21, 28));
  EXPECT_FALSE(m->arrow->visible());
  EXPECT_EQ(GameVO::I().curGameID, 7);
  EXPECT_EQ(tips(), (std::vector<std::string>{"加载游戏失败"}));
  auto* tip = shell::com::manager::EffectManager::I().container->getChildAt(0);
  EXPECT_EQ(tip->x(), 512);
  EXPECT_EQ(tip->y(), 384);
  // Longer than the 3 s of a tip, so the next launch is counted from an empty layer.
  host->advance(3500);
  EXPECT_TRUE(tips().empty());
  // Standing on it, the same building launches inside the tap.
  rt::Point p = hotCentre(7);
  // Press and release are split to show that the launch comes with the press: the tip is there
  // before the release, and no walk is needed.
  host->press(p.x, p.y);
  EXPECT_EQ(tips().size(), 1u);
  host->release(p.x, p.y);
}

TEST_F(Map, AGroundTapMarksThePressedPointAndLaunchesNothing) {
  auto* m = map();
  rt::Point goal = m->mapRange->index2Point(MapVO(20, 10));
  // Moved off the cell's centre on purpose. The arrow must mark this very point, while the figure
  // still walks to cell (20,10).
  goal.x += 5;
  goal.y -= 4;
  rt::Point s = toStage(goal);
  host->tap(s.x, s.y);
  EXPECT_EQ(m->buildingID, 0);
  ASSERT_TRUE(m->arrow->visible());
  // The point went to stage space and back, so rounding in the last digits is allowed for.
  EXPECT_NEAR(m->arrow->x(), goal.x, 1e-9);
  EXPECT_NEAR(m->arrow->y(), goal.y, 1e-9);
  walkUntilStill();
  EXPECT_EQ(m->robot->curIndex(), MapVO(20, 10));
  EXPECT_TRUE(tips().empty());
}

// A tap that finds no path changes nothing: the walk under way keeps its goal
// and the selection stays.
TEST_F(Map, ATapWithoutAPathChangesNothing) {
  auto* m = map();
  tapBuilding(7);
  // A few frames put the walk to building 7 under way before the failing tap.
  host->stepFrames(3);
  auto& b5 = m->building(5)->mapVO;
  m->grid.setWalkable({b5.col, b5.row}, false);  // building 5 out of reach
  tapBuilding(5);
  // The search has to succeed before anything is changed. If the selection moved first, building 5
  // would be lit while the figure arrived at 7.
  EXPECT_EQ(m->buildingID, 7);
  EXPECT_EQ(m->building(7)->status(), 2);
  EXPECT_EQ(m->building(5)->status(), 1);
  EXPECT_TRUE(m->robot->walking());
  walkUntilStill();
  EXPECT_EQ(m->robot->curIndex(), MapVO(21, 28));
  EXPECT_EQ(GameVO::I().curGameID, 7);
}

TEST_F(Map, ATapDuringAWalkStartsFromTheFiguresCell) {
  auto* m = map();
  tapBuilding(13);
  host->stepFrames(4);
  // Read before the tap, since this is the cell from which the new path must begin. A path from
  // the old starting point would make the figure jump.
  MapVO here = m->robot->curIndex();
  tapBuilding(10);
  ASSERT_FALSE(m->robot->pathList.empty());
  EXPECT_EQ(m->robot->pathList.front(), here);
  EXPECT_EQ(m->buildingID, 10);
  EXPECT_EQ(m->building(13)->status(), 1);
}

TEST_F(Map, TheSettingsButtonStopsTheWalkAndOpensTheBox) {
  auto* m = map();
  tapBuilding(9);
  host->stepFrames(5);
  // A copy, because stopping the walk may change the figure's own list.
  auto path = m->robot->pathList;
  rt::Rectangle r = m->setting_btn->getBounds(&host->stage());
  host->tap(r.x + r.width / 2, r.y + r.height / 2);  // a click, on the release
  EXPECT_FALSE(m->robot->walking());
  MapVO at = m->robot->curIndex();
  // The search leaves out the first cell, where the walk began: the figure has to stop on a cell
  // ahead of it and not be sent back.
  EXPECT_NE(std::find(path.begin() + 1, path.end(), at), path.end()) << "a cell it was walking to";
  EXPECT_EQ(m->robot->x(), m->mapRange->index2Point(at).x) << "on its centre";
  EXPECT_EQ(m->buildingID, 0);
  for (auto& b : m->buildings) EXPECT_EQ(b->status(), 1);
  // Stopping early is not an arrival, so no launch may be tried although a building had been
  // chosen.
  EXPECT_TRUE(tips().empty());
  auto* box =
      dynamic_cast<shell::com::display::ui::box::setting::BoxSetting*>(shell::com::manager::BoxManager::I().openBox());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x(), 512);
  EXPECT_EQ(shell::com::manager::BoxManager::I().blackLayer->numChildren(), 1);
  // The shade takes the taps meant for the map.
  tapBuilding(9);
  // The box is still open, so this tap landed on the shade. The same tap after closing the box
  // starts a walk, which shows that the shade has gone too.
  EXPECT_FALSE(m->robot->walking());
  rt::Rectangle c = box->close_btn->getBounds(&host->stage());
  host->tap(c.x + c.width / 2, c.y + c.height / 2);
  EXPECT_EQ(shell::com::manager::BoxManager::I().openBox(), nullptr);
  tapBuilding(9);
  EXPECT_TRUE(m->robot->walking());
}

// On every screen class each building is reachable from the door.
TEST_F(AppTest, EveryBuildingIsReachableOnEveryScreenClass) {
  // One stage for each screen class, in its own design size. Each skin places its buildings
  // itself, so a path has to be proved for all three.
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{960, 640}, std::pair{1136, 640}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    startToMap(w, h);
    auto* m = map();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->buildings.size(), 13u);
    auto& d = m->door->mapVO;
    EXPECT_EQ(m->mapRange->map.size(), static_cast<std::size_t>(m->rows));
    for (auto& b : m->buildings) {
      // The search runs on the map's own grid from the door's cell, where the figure starts. An
      // empty path means that the building can't be reached.
      auto path = rt::path::AStar::findPath(m->grid, {d.col, d.row}, {b->mapVO.col, b->mapVO.row});
      EXPECT_FALSE(path.empty()) << "building " << b->id;
    }
    TearDown();
  }
}

}  // namespace
}  // namespace shelltest
