/*
 * Checks device profiles, keys, rotation, screen shape and the application's life cycle. The tests
 * play the platform's part by calling the host, Device or NativeApplication, and then compare the
 * events heard, in order, with the expected list. Preventing an event's default is how an app
 * refuses: it stops the exit on the back key, a rotation and a close. Calls that change nothing
 * must stay silent, so several tests repeat a call and expect no further event.
 */
#include <gtest/gtest.h>

#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/HeadlessHost.h"
#include "rt/native/CallLog.h"
#include "rt/native/Device.h"
#include "rt/native/NativeApplication.h"
#include "rt/native/OrientationEvent.h"

using namespace rt::native;

namespace {

TEST(DeviceProfile, FactsTellThePlatformApart) {
  struct Case {
    const char* name;
    bool android, pc, ipad;
  } cases[] = {{"android", true, false, false}, {"pc", false, true, false}, {"ipad", false, false, true}};
  // Each row tests all three marks, so a profile must show its own and lack the other two: "pc"
  // has "Windows" in os, but no "iPad" there and no "AND" in version.
  for (const auto& c : cases) {
    auto p = DeviceProfile::named(c.name);
    ASSERT_TRUE(p) << c.name;
    EXPECT_EQ(p->version.find("AND") != std::string::npos, c.android) << c.name;
    EXPECT_EQ(p->os.find("Windows") != std::string::npos, c.pc) << c.name;
    EXPECT_EQ(p->os.find("iPad") != std::string::npos, c.ipad) << c.name;
    EXPECT_TRUE(p->supportsOrientationChange) << c.name;
  }
  // An unknown name gives an empty result, not the default profile.
  EXPECT_FALSE(DeviceProfile::named("iphone"));
  rt::host::HeadlessHost host(100, 100);  // starts from the default profile
  EXPECT_EQ(Device::profile().name, "android");
  EXPECT_EQ(Device::os(), "Linux android");
  EXPECT_EQ(Device::language(), "zh-CN");
}

// Preventing either the down or the up event is enough to stay in the app, as rows two and three
// show one at a time. MENU and ENTER prevent nothing and still do not exit, so the exit belongs to
// BACK.
TEST(DeviceKeys, BackExitsUnlessTheAppPreventsItsDefault) {
  struct Case {
    unsigned key;
    bool preventDown, preventUp;
    bool exits;
  } cases[] = {{rt::Keyboard::BACK, false, false, true},
               {rt::Keyboard::BACK, true, false, false},
               {rt::Keyboard::BACK, false, true, false},
               {rt::Keyboard::MENU, false, false, false},
               {rt::Keyboard::ENTER, false, false, false}};
  for (const auto& c : cases) {
    // The first row ends with an exit requested, so each row needs a host that starts without one.
    rt::host::HeadlessHost host(100, 100);
    std::vector<std::string> heard;
    host.stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](rt::Event& e) {
      heard.push_back("down " + std::to_string(static_cast<rt::KeyboardEvent&>(e).keyCode()));
      if (c.preventDown) e.preventDefault();
    });
    host.stage().addEventListener(rt::KeyboardEvent::KEY_UP, [&](rt::Event& e) {
      heard.push_back("up");
      if (c.preventUp) e.preventDefault();
    });
    host.key(c.key);
    // The up event follows even when the down event was prevented.
    EXPECT_EQ(heard, (std::vector<std::string>{"down " + std::to_string(c.key), "up"}));
    EXPECT_EQ(host.exitRequested(), c.exits) << c.key << c.preventDown << c.preventUp;
    if (c.exits) {
      EXPECT_EQ(host.exitCode(), 0);
    }
  }
}

TEST(DeviceOrientation, ARefusedChangeKeepsTheOrientation) {
  rt::host::HeadlessHost host(1024, 768);
  std::vector<std::string> heard;
  auto listen = [&](rt::Event& e) {
    auto& o = static_cast<OrientationEvent&>(e);
    heard.push_back(o.type() + " " + o.beforeOrientation() + "->" + o.afterOrientation());
    // Refuses just the announcement of upsideDown. The other event, orientationChange, tells of a
    // turn already made.
    if (o.type() == OrientationEvent::ORIENTATION_CHANGING && o.afterOrientation() == "upsideDown") o.preventDefault();
  };
  host.stage().addEventListener(OrientationEvent::ORIENTATION_CHANGING, listen);
  host.stage().addEventListener(OrientationEvent::ORIENTATION_CHANGE, listen);

  EXPECT_TRUE(Device::simulateRotation(StageOrientation::ROTATED_LEFT));
  EXPECT_FALSE(Device::simulateRotation(StageOrientation::UPSIDE_DOWN));
  EXPECT_EQ(Device::orientation(), "rotatedLeft");
  // Two events for the accepted turn and one for the refused: no orientationChange follows a
  // refusal. The third entry starts from rotatedLeft, the orientation still in force.
  EXPECT_EQ(heard, (std::vector<std::string>{"orientationChanging default->rotatedLeft",
                                             "orientationChange default->rotatedLeft",
                                             "orientationChanging rotatedLeft->upsideDown"}));
  EXPECT_EQ(host.stage().stageWidth(), 1024);  // a rotation leaves the stage size
}

TEST(DeviceScreen, LandscapeAspectTurnsAPortraitStage) {
  rt::host::HeadlessHost host(600, 800);
  int resized = 0;
  host.stage().addEventListener(rt::Event::RESIZE, [&](rt::Event&) { ++resized; });
  Device::setDisplayState(rt::StageDisplayState::FullScreenInteractive);
  Device::setAspectRatio("landscape");
  EXPECT_EQ(host.stage().displayState(), rt::StageDisplayState::FullScreenInteractive);
  EXPECT_EQ(host.stage().stageWidth(), 800);
  EXPECT_EQ(host.stage().stageHeight(), 600);
  Device::setAspectRatio("landscape");  // already landscape
  // The single resize is the turn from 600x800 to 800x600; neither the display state nor the
  // repeated call adds one.
  EXPECT_EQ(resized, 1);
  EXPECT_TRUE(CallLog::contains("device.setAspectRatio landscape"));
  EXPECT_TRUE(CallLog::contains("device.setDisplayState fullScreenInteractive"));
}

TEST(LifeCycle, FocusChangesAreAnnouncedOnTheAppAndTheStage) {
  rt::host::HeadlessHost host(100, 100);
  auto& app = NativeApplication::instance();
  std::vector<std::string> heard;
  for (const char* t : {rt::Event::ACTIVATE, rt::Event::DEACTIVATE}) {
    app.addEventListener(t, [&heard](rt::Event& e) { heard.push_back("app " + e.type()); });
    host.stage().addEventListener(t, [&heard](rt::Event& e) { heard.push_back("stage " + e.type()); });
  }
  host.activate();  // already active: nothing
  host.deactivate();
  host.deactivate();
  host.activate();
  // Four calls make two real changes, each heard by two listeners, the application before the
  // stage.
  EXPECT_EQ(heard, (std::vector<std::string>{"app deactivate", "stage deactivate", "app activate", "stage activate"}));
  // The log follows real changes too, so the repeated calls leave no line.
  EXPECT_EQ(CallLog::linesStartingWith("app."), (std::vector<std::string>{"app.deactivate", "app.activate"}));
}

TEST(LifeCycle, ClosingSendsExitingAndExitKeepsTheFirstCode) {
  rt::host::HeadlessHost host(100, 100);
  auto& app = NativeApplication::instance();
  // The listener reads this by reference at each event, so one listener first refuses the close
  // and later lets it through.
  bool refuse = true;
  int exiting = 0;
  app.addEventListener(rt::Event::EXITING, [&](rt::Event& e) {
    ++exiting;
    if (refuse) e.preventDefault();
  });
  // A refused close returns false and leaves no exit request behind.
  EXPECT_FALSE(app.close());
  EXPECT_FALSE(app.exitRequested());
  refuse = false;
  EXPECT_TRUE(app.close());
  EXPECT_EQ(exiting, 2);
  EXPECT_TRUE(app.exitRequested());
  app.exit(3);
  // The accepted close had already set code 0, and the later exit(3) does not replace it.
  EXPECT_EQ(app.exitCode(), 0);
  app.gc();
  EXPECT_TRUE(CallLog::contains("system.gc"));
}

}  // namespace
