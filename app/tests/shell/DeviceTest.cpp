// Screen classes, the root's stretch, orientation refusal, life-cycle notices
// and the back key.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "rt/audio/Sound.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/native/CallLog.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/manager/ScreenManager.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shelltest {
namespace {

using shell::mobileTool::vo::AppVO;

// The ratio is the long side over the short one, and the nearest of 4:3, 3:2 and 1136:640 (1.775)
// wins. The limits lie half way between, at about 1.4167 and 1.6375, so 1416x1000 is type 1 and
// 1418x1000 type 2, while 1637x1000 is type 2 and 1638x1000 type 3. Wider screens such as
// 2560x1080 stay in type 3. A square one counts as portrait.
TEST(ScreenClass, NearestRatioWins) {
  struct Case {
    int w, h;
    unsigned type, dw, dh;
    bool landscape;
  };
  const Case cases[] = {
      {1024, 768, 1, 1024, 768, true},  {2048, 1536, 1, 1024, 768, true}, {1280, 800, 2, 960, 640, true},
      {960, 640, 2, 960, 640, true},    {1920, 1080, 3, 1136, 640, true}, {2560, 1080, 3, 1136, 640, true},
      {1136, 640, 3, 1136, 640, true},  {1416, 1000, 1, 1024, 768, true}, {1418, 1000, 2, 960, 640, true},
      {1637, 1000, 2, 960, 640, true},  {1638, 1000, 3, 1136, 640, true}, {640, 960, 2, 640, 960, false},
      {768, 1024, 1, 768, 1024, false}, {800, 800, 1, 768, 1024, false},
  };
  for (const Case& c : cases) {
    AppVO::initScreen(c.w, c.h);
    EXPECT_EQ(AppVO::IOS_TYPE, c.type) << c.w << "x" << c.h;
    EXPECT_EQ(AppVO::STAGE_WIDTH, c.dw) << c.w << "x" << c.h;
    EXPECT_EQ(AppVO::STAGE_HEIGHT, c.dh) << c.w << "x" << c.h;
    EXPECT_EQ(AppVO::LANDSCAPE, c.landscape) << c.w << "x" << c.h;
    EXPECT_EQ(AppVO::CENTER_POINT(), (rt::Point{c.dw * 0.5, c.dh * 0.5}));
  }
  // The screen values are static and would otherwise carry over into the next test.
  AppVO::reset();
}

// The landscape flag turns the answer round: with it set the two sideways turns are allowed,
// without it they are refused and "default" is allowed.
TEST(ScreenClass, RefusedTurnsFollowTheLandscapeFlag) {
  using shell::com::manager::ScreenManager;
  AppVO::LANDSCAPE = true;
  for (const char* o : {"upsideDown", "unknown", "default"}) EXPECT_TRUE(ScreenManager::refuses(o)) << o;
  for (const char* o : {"rotatedLeft", "rotatedRight"}) EXPECT_FALSE(ScreenManager::refuses(o)) << o;
  AppVO::LANDSCAPE = false;
  for (const char* o : {"rotatedLeft", "rotatedRight"}) EXPECT_TRUE(ScreenManager::refuses(o)) << o;
  EXPECT_FALSE(ScreenManager::refuses("default"));
  AppVO::reset();
}

// Each stage size picks its class, skin and design size, and the root is
// stretched from the design size to the stage.
TEST_F(AppTest, EachScreenClassPicksItsSkinAndStretchesTheRoot) {
  struct Case {
    int w, h;
    const char* skin;
    unsigned dw, dh;
  };
  for (Case c : {Case{1024, 768, "ui_map2", 1024, 768}, Case{960, 640, "ui_map2_ip4", 960, 640},
                 Case{1136, 640, "ui_map2_ip5", 1136, 640}, Case{1280, 800, "ui_map2_ip4", 960, 640},
                 Case{1920, 1080, "ui_map2_ip5", 1136, 640}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    startToMap(c.w, c.h);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->skin()->symbolName(), c.skin);
    EXPECT_EQ(AppVO::STAGE_WIDTH, c.dw);
    // The axes are stretched separately and the root stays at x 0, so there are no side bars. On
    // 1280x800 the factors are 1280/960 = 1.333 across and 800/640 = 1.25 down.
    EXPECT_DOUBLE_EQ(root->scaleX(), double(c.w) / c.dw);
    EXPECT_DOUBLE_EQ(root->scaleY(), double(c.h) / c.dh);
    EXPECT_EQ(root->x(), 0);
    // Called by hand so that the next size begins with a new host. The framework calls it once
    // more at the end, so it must also work when everything is already released.
    TearDown();
  }
}

// Each notice is sent twice, and the repeat must not reach the analytics service: one pause and
// one resume are logged for four notices.
TEST_F(AppTest, ActivationActsOnlyOnAChange) {
  startToMap();
  rt::native::CallLog::clear();
  host->deactivate();
  EXPECT_EQ(rt::SoundMixer::volume(), 0);
  host->deactivate();
  host->activate();
  EXPECT_EQ(rt::SoundMixer::volume(), 1);
  host->activate();
  EXPECT_EQ(rt::native::CallLog::linesStartingWith("analytics.pause").size(), 1u);
  EXPECT_EQ(rt::native::CallLog::linesStartingWith("analytics.resume").size(), 1u);
}

// Counts the tips by walking the display tree from the stage. A tip waiting in the pool has no
// parent and is not reached, so it does not count.
int tipsShown(rt::host::HeadlessHost& host) {
  int n = 0;
  std::function<void(rt::DisplayObject*)> walk = [&](rt::DisplayObject* o) {
    if (auto* t = dynamic_cast<shell::com::display::effect::EffectTips*>(o); t && t->parent()) ++n;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(o))
      for (auto& ch : c->children()) walk(ch.get());
  };
  walk(&host.stage());
  return n;
}

// Two releases less than 2000 ms apart end the app; 2000 ms or more apart
// show the tip twice. Holding the key down does nothing.
TEST_F(AppTest, BackKeyTwiceWithinTheWindowExits) {
  struct Case {
    int gapMs;
    bool exits;
  };
  for (Case c : {Case{300, true}, Case{1950, true}, Case{2100, false}, Case{4000, false}}) {
    SCOPED_TRACE(c.gapMs);
    startToMap();
    // A press without its release: the shell acts on the release, so no tip may appear yet.
    host->stage().keyDown(rt::Keyboard::BACK);
    EXPECT_EQ(tipsShown(*host), 0);
    host->key(rt::Keyboard::BACK);
    EXPECT_EQ(tipsShown(*host), 1);
    EXPECT_FALSE(host->exitRequested());
    // The two frames inside key() take about 42 ms, which are taken off so that the releases lie
    // gapMs apart: for 300 the wait is 258 ms.
    host->advance(c.gapMs - 42);  // key() takes two frames of its own
    host->key(rt::Keyboard::BACK);
    EXPECT_EQ(host->exitRequested(), c.exits);
    // Without an exit the number of tips depends on the gap. At 2100 ms the first tip may still be
    // fading beside the second, while at 4000 ms it is long gone.
    if (c.exits) EXPECT_EQ(host->exitCode(), 0);
    else EXPECT_GE(tipsShown(*host), 1);
    host->key(rt::Keyboard::MENU);
    TearDown();
  }
}

// Pressed twice in a row, so that a handler treating this key like the back key would be caught by
// its exit as well as by its tip.
TEST_F(AppTest, MenuKeyNeverDoesAnything) {
  startToMap();
  host->key(rt::Keyboard::MENU);
  host->key(rt::Keyboard::MENU);
  EXPECT_FALSE(host->exitRequested());
  EXPECT_EQ(tipsShown(*host), 0);
}

}  // namespace
}  // namespace shelltest

namespace shelltest {
namespace {

// The simulated turn reports whether it went through, so false means that the running app refused
// it.
TEST_F(AppTest, LandscapeRefusesTheUnwantedTurns) {
  startToMap();
  EXPECT_FALSE(rt::native::Device::simulateRotation("upsideDown"));
  EXPECT_FALSE(rt::native::Device::simulateRotation("default"));
  EXPECT_TRUE(rt::native::Device::simulateRotation("rotatedLeft"));
  EXPECT_TRUE(rt::native::Device::simulateRotation("rotatedRight"));
}

// Built from the single steps because startToMap() uses the android profile. One release is enough
// to exit here, with no tip first.
TEST_F(AppTest, OffAndroidTheKeysKeepTheirDefaults) {
  makeHost(1024, 768, "pc");
  startApp();
  host->advance(9000);
  ASSERT_NE(map(), nullptr) << "the map comes without the analytics service too";
  host->key(rt::Keyboard::BACK);
  EXPECT_TRUE(host->exitRequested()) << "no key handler: the platform's back action";
}

}  // namespace
}  // namespace shelltest
