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

