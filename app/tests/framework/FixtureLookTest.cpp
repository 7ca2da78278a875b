// Draws the fixture game with the framework's art, to look at by eye
// (framework_look_*.png in the test's working folder); asserts only that
// the framework's layers draw where they should.
#include "FrameworkTest.h"
#include "fixture/Kva_fixture.h"
#include "framework/Framework.h"
#include "rt/render/CairoRenderer.h"

using namespace framework;

namespace {

class FixtureLookTest : public FrameworkTest {
 protected:
  // The colour at a stage point, as 0xRRGGBB.
  static std::uint32_t at(const rt::CairoRenderer& r, int x, int y) {
    const std::uint8_t* p = r.pixels() + y * r.stride() + x * 4;
    return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
  }
};

TEST_F(FixtureLookTest, PlaySceneWithCountInAndExitBox) {
  auto game = rt::make<fixture::Kva_fixture>();
  stage().addChild(game);
  tap(512, 500);
  frames(30);
  rt::CairoRenderer r(1024, 768);
  r.render(stage());
  r.writePng("framework_look_countin.png");
  EXPECT_EQ(at(r, 60, 24), 0x4CB5F5u) << "the back button";
  tap(60, 56);
  manager::GameController::I()->showScoreEffect(game.get(), -15, rt::Point{200, 500});
  manager::GameController::I()->showRightWrong(true, rt::Point{800, 500});
  frames(8);
  r.render(stage());
  r.writePng("framework_look_exit.png");
  EXPECT_EQ(at(r, 512, 384 - 150), 0xFFF8E7u) << "the exit panel";
  game->destroy();
}

}  // namespace
