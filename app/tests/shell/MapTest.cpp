#include "AppFixture.h"

namespace shelltest {
namespace {

using shell::com::display::map::UIMap2;

TEST_F(AppTest, MapGridIsSampled) {
  startToMap();
  ASSERT_NE(map(), nullptr);
  auto* m = map();
  ASSERT_TRUE(m->mapRange);
  int walkable = 0;
  for (auto& row : m->mapRange->map)
    for (int v : row) walkable += v == 0;
  EXPECT_GT(walkable, 30 * 51 / 2);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {
TEST_F(AppTest, DebugTapBuilding) {
  startToMap();
  auto* m = map();
  auto* hot = m->building(7)->hot.get();
  rt::Rectangle r = hot->getBounds(&host->stage());
  double x = r.x + r.width / 2, y = r.y + r.height / 2;
  auto* t = host->stage().hitTarget(x, y);
  std::printf("hit %s %s\n", t ? t->className().c_str() : "none", t ? t->name().c_str() : "");
  host->tap(x, y);
  std::printf("buildingID %d walking %d\n", m->buildingID, int(m->robot->walking()));
}
}  // namespace
}  // namespace shelltest
