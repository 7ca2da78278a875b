// The island map after each game, on every screen class: the figure stands on
// that game's building's cell and is seen whole: nothing drawn after it covers
// it (no house of the object layer, not the banner advertisement of either
// size), and every house keeps its name and emoji in sight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Painted.h"
#include "ShellGames.h"
#include "rt/native/Ads.h"

namespace shellgames {
namespace {

using rt::native::Ads;
using rt::native::BannerSize;
using shell::com::display::map::Building;

class MapAfterGame : public ShellGames, public ::testing::WithParamInterface<ScreenClass> {
 protected:
  MapAfterGame() : ShellGames("mapaftergame", GetParam()) {}

  // Where the banner shows, of either size: centred at the top of the stage.
  std::vector<rt::Rectangle> banners() const {
    std::vector<rt::Rectangle> out;
    for (BannerSize s : {BannerSize::Standard, BannerSize::FullBanner}) {
      double w = Ads::bannerWidth(s), h = Ads::bannerHeight(s);
      out.push_back({std::round((host->stage().stageWidth() - w) / 2), 0, w, h});
    }
    return out;
  }
  // A house's name on its sign and its emoji.
  std::vector<rt::DisplayObject*> namesOf(Building& b) const {
    std::vector<rt::DisplayObject*> out;
    for (const char* n : {"name_txt", "figure"})
      if (rt::DisplayObject* d = b.mc() ? b.mc()->getChildByName(n) : nullptr) out.push_back(d);
    return out;
  }

  void expectHousesInSight() {
    rt::Stage& st = host->stage();
    for (auto& b : map()->buildings) {
      SCOPED_TRACE("building " + std::to_string(b->id));
      rt::Rectangle house = testkit::shownBox(st, *b);
      ASSERT_FALSE(house.isEmpty());
      for (const rt::Rectangle& ad : banners()) EXPECT_FALSE(house.intersects(ad)) << text(house);
      std::vector<rt::DisplayObject*> names = namesOf(*b);
      ASSERT_EQ(names.size(), 2u);
      for (auto& other : map()->buildings) {
        if (other == b) continue;
        for (rt::DisplayObject* n : names)
          EXPECT_FALSE(testkit::shownBox(st, *n).intersects(testkit::shownBox(st, *other)))
              << "under building " << other->id;
      }
    }
  }

  void expectFigureSeenWhole(int id) {
    rt::Stage& st = host->stage();
    auto* m = map();
    Building* b = m->building(id);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(m->robot, nullptr);
    EXPECT_EQ(m->robot->curIndex(), b->mapVO) << "on its building's cell";
    rt::Rectangle figure = testkit::shownBox(st, *m->robot);
    ASSERT_FALSE(figure.isEmpty());
    std::vector<Painted> all = painted(st, st);
    std::size_t last = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
      if (testkit::within(all[i].object, m->robot.get())) last = i;
    ASSERT_GT(last, 0u);
    for (std::size_t i = last + 1; i < all.size(); ++i)
      EXPECT_FALSE(all[i].box.intersects(figure))
          << pathOf(all[i].object) << " " << text(all[i].box) << " over the figure " << text(figure);
    for (const rt::Rectangle& ad : banners()) EXPECT_FALSE(figure.intersects(ad)) << "banner over " << text(figure);
    for (auto& other : m->buildings)
      for (rt::DisplayObject* n : namesOf(*other))
        EXPECT_FALSE(figure.intersects(testkit::shownBox(st, *n)))
            << "the figure over the name of building " << other->id;
  }
};

TEST_P(MapAfterGame, TheFigureOnEachBuildingIsSeenWhole) {
  ASSERT_NO_FATAL_FAILURE(closeAd());
  ASSERT_NO_FATAL_FAILURE(expectHousesInSight());
  for (int id = 1; id <= 13; ++id) {
    SCOPED_TRACE("after the game of building " + std::to_string(id));
    ASSERT_NO_FATAL_FAILURE(enterBuilding(id));
    ASSERT_NO_FATAL_FAILURE(leave());
    host->advance(1000);
    ASSERT_NO_FATAL_FAILURE(closeAd());
    ASSERT_NO_FATAL_FAILURE(expectFigureSeenWhole(id));
    ASSERT_TRUE(host->screenshot(outPath("map_after_" + std::to_string(id))));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapAfterGame, ::testing::ValuesIn(SCREEN_CLASSES), screenName);

}  // namespace
}  // namespace shellgames
