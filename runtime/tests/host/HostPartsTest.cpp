/*
 * Checks the small parts around a host one by one: fitting the stage into a window, trimming the
 * heap after scopes close, translating SDL keys, and reading the command line. The command line
 * works in two steps. parse turns the arguments into options or an error text and accepts paths
 * that do not exist; resolve then fills in folders and file contents in the same options object
 * and returns an empty string when all went well.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <SDL2/SDL_keycode.h>

#include "rt/core/Scope.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/CommandLine.h"
#include "rt/host/KeyMap.h"
#include "rt/host/Letterbox.h"
#include "rt/host/MemoryRelease.h"
#include "rt/text/FontCaches.h"

using namespace rt::host;

namespace {

TEST(Letterbox, KeepsTheAspectWithBandsAndMapsBack) {
  // Stage size, window size, and the part of the window that the stage should fill.
  struct Case {
    int sw, sh, ww, wh;
    rt::Rectangle target;
  } cases[] = {{1024, 768, 1024, 768, {0, 0, 1024, 768}},
               {1024, 768, 2048, 1536, {0, 0, 2048, 1536}},
               {1024, 768, 1600, 768, {288, 0, 1024, 768}},  // bands left and right
               {1024, 768, 512, 800, {0, 208, 512, 384}}};   // bands above and below
  for (const auto& c : cases) {
    // The smaller of the two ratios is the scale, and the space left over is halved. For 512x800
    // the ratios are 0.5 and about 1.04, so the picture is 512x384 and starts at (800 - 384) / 2 =
    // 208. For 1600x768 the scale is 1 and the side band (1600 - 1024) / 2 = 288.
    Letterbox lb(c.sw, c.sh, c.ww, c.wh);
    EXPECT_EQ(lb.target(), c.target) << c.ww << "x" << c.wh;
    // Mapping back must undo both the band and the scale: the target's corners land on the stage's
    // (0, 0) and (sw, sh), within rounding.
    rt::Point corner = lb.toStage(c.target.x, c.target.y);
    rt::Point far = lb.toStage(c.target.right(), c.target.bottom());
    EXPECT_NEAR(corner.x, 0, 1e-9);
    EXPECT_NEAR(corner.y, 0, 1e-9);
    EXPECT_NEAR(far.x, c.sw, 1e-9);
    EXPECT_NEAR(far.y, c.sh, 1e-9);
  }
}

// The trim waits for the frames in which what the closed scope held is let go;
// the fonts held over from scaled text go first.
TEST(MemoryRelease, TrimsTheHeapTwoFramesAfterAScopeCloses) {
  rt::host::MemoryRelease m;
  m.frame();
  EXPECT_EQ(m.trims(), 0) << "nothing closed";
  // The counter is static and shared by the whole process, so the test compares with its value
  // here and not with zero.
  const int fontReleases = rt::text::FontCaches::releases();
  rt::scope::close(rt::scope::open());
  // First frame after the close: still waiting. The trim comes with the second one.
  m.frame();
  EXPECT_EQ(m.trims(), 0);
  m.frame();
  EXPECT_EQ(m.trims(), 1);
  EXPECT_EQ(rt::text::FontCaches::releases(), fontReleases + 1);
  m.frame();
  EXPECT_EQ(m.trims(), 1) << "once per close";
  rt::scope::close(rt::scope::open());
  rt::scope::close(rt::scope::open());
  // Four frames are more than the two that one trim needs, so a second trim for the second close
  // would show up here.
  for (int i = 0; i < 4; ++i) m.frame();
  EXPECT_EQ(m.trims(), 2) << "closes close together: one trim";
  EXPECT_GT(rt::host::MemoryRelease::residentKb(), 0);
  EXPECT_GE(rt::host::MemoryRelease::peakKb(), rt::host::MemoryRelease::residentKb());
}

TEST(KeyMap, DeviceKeysAndCommonKeys) {
  // Letters map to the code of their capital (SDLK_a is 97, the key code 65), while digits, Return
  // and Space keep their value. Escape and Backspace both act as the device's back key and F1 as
  // its menu key. Caps Lock has no mapping here and gives 0.
  const std::pair<int, unsigned> cases[] = {{SDLK_ESCAPE, rt::Keyboard::BACK},
                                            {SDLK_BACKSPACE, rt::Keyboard::BACK},
                                            {SDLK_F1, rt::Keyboard::MENU},
                                            {SDLK_a, 65},
                                            {SDLK_z, 90},
                                            {SDLK_5, 53},
                                            {SDLK_RETURN, 13},
                                            {SDLK_SPACE, 32},
                                            {SDLK_LEFT, 37},
                                            {SDLK_DOWN, 40},
                                            {SDLK_F2, 113},
                                            {SDLK_CAPSLOCK, 0}};
  for (auto [sdl, code] : cases) EXPECT_EQ(KeyMap::keyCode(sdl), code) << sdl;
  // The character code keeps the small letter, unlike the key code.
  EXPECT_EQ(KeyMap::charCode(SDLK_a), unsigned('a'));
}

TEST(CommandLine, ReadsEveryOption) {
  auto r =
      CommandLine::parse({"--headless", "--size", "1280x800", "--profile", "ipad", "--resources", "/r", "--storage",
                          "/s", "--documents", "/d", "--params", "p.json", "--seed", "42", "--run-ms", "500"});
  // Must be an ASSERT: the next line dereferences options, which is empty when parsing fails.
  ASSERT_TRUE(r.options) << r.error;
  const AppOptions& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 800);
  EXPECT_EQ(o.profile, "ipad");
  EXPECT_EQ(o.resources, "/r");
  EXPECT_EQ(o.params, "p.json");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.runMs, 500);
  auto s = CommandLine::parse({"--script", "x.txt"});
  ASSERT_TRUE(s.options);
  EXPECT_TRUE(s.options->headless);  // scripts run headless
  auto w = CommandLine::parse({"--window", "--script", "x.txt"});
  ASSERT_TRUE(w.options);
  EXPECT_TRUE(w.options->headless);  // on the virtual clock, shown in a window
  EXPECT_TRUE(w.options->window);
  // Refused without a script, though the pair --window and --script above is accepted and turns
  // headless on.
  EXPECT_FALSE(CommandLine::parse({"--headless", "--window"}).options);
  EXPECT_TRUE(CommandLine::parse({"--help"}).help);
  EXPECT_TRUE(CommandLine::parse({"--headless", "--version"}).version);
}

TEST(CommandLine, RefusesUnusableArguments) {
  // Each entry is a whole command line with one fault: a malformed or out-of-range value, an
  // option lacking its value, an unknown word, or a server address without the http scheme.
  // 86400001 is one more than the milliseconds in 24 hours.
  const std::vector<std::vector<std::string>> bad = {{"--size", "1024"},
                                                     {"--size", "0x10"},
                                                     {"--size", "axb"},
                                                     {"--profile", "iphone"},
                                                     {"--seed", "-1"},
                                                     {"--run-ms", "soon"},
                                                     {"--run-ms", "86400001"},
                                                     {"--run-ms", "1e300"},
                                                     {"--resources"},
                                                     {"--bogus"},
                                                     {"extra"},
                                                     {"--script", ""},
                                                     {"--rank-server", "ftp://x"},
                                                     {"--rank-server", "127.0.0.1:8765"},
                                                     {"--rank-key-file"}};
  for (const auto& args : bad) {
    auto r = CommandLine::parse(args);
    // A refusal has two halves: no options to run with, and a text that says why.
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

TEST(CommandLine, ResolvesDefaultFoldersAndRefusesAMissingResourceRoot) {
  std::string src = KELVARA_SOURCE_ROOT;
  // Stands in for the process environment, so the result does not depend on the machine; null
  // means the variable is unset.
  auto env = [](const char* n) -> const char* {
    std::string k = n;
    return k == "HOME" ? "/home/kid" : k == "XDG_DATA_HOME" ? "/data" : nullptr;
  };
  AppOptions o;
  // The roots are tried in order: /nowhere has no resources, so the second one is taken and
  // resources, assets and installRoot all come from it.
  EXPECT_EQ(CommandLine::resolve(o, {"/nowhere", src}, env), "");
  EXPECT_EQ(o.resources, src + "/lib2");
  EXPECT_EQ(o.installRoot, src);
  EXPECT_EQ(o.assets, src + "/assets");
  // With both variables set, the data folder comes from XDG_DATA_HOME, while documents come from
  // HOME.
  EXPECT_EQ(o.storage, "/data/kelvara");
  EXPECT_EQ(o.documents, "/home/kid/Documents");
  AppOptions missing;
  // A resource folder given explicitly is not replaced by a found one: this fails although src
  // would do as a root.
  missing.resources = "/nowhere/lib2";
  EXPECT_NE(CommandLine::resolve(missing, {src}, env), "");
  AppOptions none;
  EXPECT_NE(CommandLine::resolve(none, {"/nowhere"}, env), "");
}

TEST(CommandLine, TheLeaderboardKeyComesFromAFile) {
  std::string src = KELVARA_SOURCE_ROOT;
  auto env = [](const char*) -> const char* { return nullptr; };
  auto r = CommandLine::parse({"--rank-server", "http://127.0.0.1:8765", "--rank-key-file", "/nowhere/key"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->rankServer, "http://127.0.0.1:8765");
  AppOptions o = *r.options;
  // The environment above has no variables to derive these folders from, so they are set by hand
  // and the error can come from the key file.
  o.storage = o.documents = "/tmp";
  std::string err = CommandLine::resolve(o, {src}, env);
  EXPECT_NE(err, "");
  EXPECT_EQ(err.find("12345678"), std::string::npos);
  // The unnamed stream below closes at the end of its statement, so the file is complete before
  // resolve opens it.
  std::string file = testing::TempDir() + "/rank.key";
  { std::ofstream(file) << "12345678\r\n"; }
  AppOptions k = *r.options;
  k.rankKeyFile = file;
  k.storage = k.documents = "/tmp";
  EXPECT_EQ(CommandLine::resolve(k, {src}, env), "");
  EXPECT_EQ(k.rankKey, "12345678") << "line breaks at the end dropped";
}

}  // namespace
