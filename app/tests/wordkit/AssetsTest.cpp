// The skins and sounds the kit asks for exist, and a cover and an end scene
// render headless to PNG (written beside the test binary for a look).
#include "WordkitTest.h"
#include "framework/Framework.h"
#include "games/glenquist/Config.h"
#include "games/gorrimay/Config.h"
#include "games/mizzard/Config.h"
#include "games/plinket/Config.h"
#include "games/skarnow/Config.h"
#include "games/tamberly/Config.h"
#include "games/vorpley/Config.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneEnd.h"
#include "games/wordkit/GameConfig.h"
#include "rt/assets/Library.h"
#include "rt/render/CairoRenderer.h"

namespace {

using AssetsTest = WordkitTest;
using rt::assets::Library;

// Goes through the seven configurations and checks them against the loaded libraries, so a
// misspelt skin or sound name shows up here and not as a gap in a running game.
TEST_F(AssetsTest, EverySkinAndTitleSoundExists) {
  for (const games::wordkit::GameConfig* c :
       {&games::skarnow::config(), &games::vorpley::config(), &games::tamberly::config(), &games::mizzard::config(),
        &games::glenquist::config(), &games::plinket::config(), &games::gorrimay::config()}) {
    SCOPED_TRACE(c->title);
    EXPECT_TRUE(Library::hasClass(c->coverSkin));
    EXPECT_TRUE(Library::hasClass(c->endSkin));
    EXPECT_TRUE(Library::hasSound(c->titleSound()));
    EXPECT_EQ(c->coverSkin, c->prefix + ".scene_cover");
    auto cover = Library::createClip(c->coverSkin);
    EXPECT_NE(cover->getChildByName("start_btn"), nullptr);
    // Compared as two truth values, so it fails both for a missing help button and for one that
    // the configuration doesn't know of. The level buttons below are checked the same way.
    EXPECT_EQ(cover->getChildByName("help_btn") != nullptr, c->help != games::wordkit::GameConfig::Help::None);
    EXPECT_EQ(cover->getChildByName("level1") != nullptr, c->levels);
    auto end = Library::createClip(c->endSkin);
    EXPECT_NE(end->getChildByName("score_mc"), nullptr);
    EXPECT_NE(end->getChildByName("cover_btn"), nullptr);
  }
  // This game shares another game's end scene, so an end skin can't be derived from the prefix as
  // the cover skin is.
  EXPECT_EQ(games::glenquist::config().endSkin, "mzd.scene_end");
  EXPECT_TRUE(Library::hasClass("skn.scene_help"));
  EXPECT_TRUE(Library::hasClass("plk.box_help"));
  EXPECT_NE(Library::createClip("plk.box_help")->getChildByName("close_btn"), nullptr);
  EXPECT_NE(Library::createClip("skn.scene_help")->getChildByName("back_btn"), nullptr);
  EXPECT_TRUE(Library::hasClass("b_num1"));
  for (const char* s : {"sound_b_click", "sound_b_win", "sound_b_lose"}) EXPECT_TRUE(Library::hasSound(s)) << s;
}

// Share of pixels that differ from the top-left one: a blank picture has none.
double variety(const rt::CairoRenderer& r) {
  // Pixels are compared as whole 32-bit values, four bytes each, with rows a stride apart.
  // Sampling each eighth pixel both ways takes 128 * 96 = 12288 samples from a picture of 1024 by
  // 768.
  const std::uint8_t* p = r.pixels();
  auto at = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(p + y * r.stride() + x * 4); };
  int differ = 0, n = 0;
  for (int y = 0; y < r.height(); y += 8)
    for (int x = 0; x < r.width(); x += 8, ++n) differ += at(x, y) != at(0, 0);
  return static_cast<double>(differ) / n;
}

TEST_F(AssetsTest, CoverAndEndSceneRenderToPng) {
  auto host = rt::make<StubHost>();
  stage().addChild(host);
  host->launch(rt::make<games::vorpley::Kva_vorpley>());
  rt::CairoRenderer renderer(1024, 768);
  renderer.render(stage());
  EXPECT_GT(variety(renderer), 0.5);
  EXPECT_TRUE(renderer.writePng(WORDKIT_OUT "/vrp_cover.png"));
  // Score and result go into the state before the end scene is shown, because the scene takes what
  // it displays from there. The play itself is skipped.
  auto* state = games::vorpley::config().state();
  state->gameScore = 1280;
  state->win = true;
  framework::manager::GameController::I()->showScene<games::vorpley::SceneEnd>();
  frames(1);
  renderer.render(stage());
  // More than half of the samples must differ from the corner pixel, so a scene that drew just its
  // background in one colour would fail.
  EXPECT_GT(variety(renderer), 0.5);
  EXPECT_TRUE(renderer.writePng(WORDKIT_OUT "/vrp_end.png"));
  host->end();
}

}  // namespace
