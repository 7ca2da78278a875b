/*
 * Runs the SDL host without a screen, in its two ways of working. In the first test it owns the
 * loop: queued SDL events become stage input and application notices until a quit event ends run.
 * In the second it shows the stage of a HeadlessHost, whose stepFrame calls decide when the window
 * surface is updated. The drivers are chosen through environment variables, which must be set
 * before the host starts SDL.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/SdlHost.h"
#include "rt/native/NativeApplication.h"
#include "rt/time/TimerQueue.h"

namespace {

// Zeroes the event and fills in just the fields that its type uses. SDL copies the event into its
// queue, so a local variable is enough.
void push(Uint32 type, int x = 0, int y = 0, Uint8 windowEvent = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// Runs the real window loop on SDL's offscreen driver with events pushed in.
TEST(SdlHost, WindowEventsBecomeInputFocusNoticesAndExiting) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::host::SdlHost host({320, 240, 0, 0, "test"});
  // A machine whose SDL lacks the driver skips the test instead of failing it.
  if (!host.ok()) GTEST_SKIP() << host.error();
  EXPECT_STREQ(host.presentation(), "surface") << "no GL where nothing is shown";
  std::vector<std::string> heard;
  auto button = rt::make<rt::Sprite>();
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(100, 100, 50, 50);
  button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) { heard.push_back(e.type()); });
  host.stage().addChild(button);
  auto& app = rt::native::NativeApplication::instance();
  for (const char* t : {rt::Event::DEACTIVATE, rt::Event::EXITING})
    app.addEventListener(t, [&](rt::Event& e) { heard.push_back(e.type()); });

  // Queued before run starts, so the loop finds all three waiting, and they must be heard in this
  // order. (120, 120) lies inside the button's 100..150 square.
  push(SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_MOUSEBUTTONDOWN, 120, 120);
  push(SDL_MOUSEBUTTONUP, 120, 120);
  // The quit comes from a timer at 300 ms, far below the limit of 5000 given to run, so the time
  // reached tells which of the two ended the loop.
  rt::setTimeout([] { push(SDL_QUIT); }, 300);
  EXPECT_EQ(host.run(5000), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "click", "exiting"}));
  EXPECT_GE(host.runtime().now(), 300);
  EXPECT_LT(host.runtime().now(), 4000);  // ended by the close, not the limit
}

// The one window of this process.
SDL_Window* theWindow() {
  // SDL numbers windows from 1 and returns null for an id not in use, so the scan stops at the
  // first live window.
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

rt::Ref<rt::Shape> box(std::uint32_t colour, double x, double y, double w, double h) {
  auto s = rt::make<rt::Shape>();
  s->graphics().beginFill(colour);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

// A run on the virtual clock in a window twice the stage's size, on SDL's
// dummy driver: each frame's damaged areas reach the window's surface, scaled,
// and nothing else of it is touched; a screenshot shows the whole stage again.
TEST(SdlHost, OverAHeadlessHostEachFrameReachesTheWindowSurfaceItsDamagedAreasOnly) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::host::HeadlessHost clock(320, 240);
  // Declared after clock, so it is destroyed first, while the host it works with still exists.
  rt::host::SdlHost window({320, 240, 640, 480, "test"}, clock);
  if (!window.ok()) GTEST_SKIP() << window.error();
  EXPECT_STREQ(window.presentation(), "surface");
  clock.stage().addChild(box(0x0000FF, 0, 0, 320, 240));
  auto red = box(0xFF0000, 10, 10, 20, 20);
  clock.stage().addChild(red);
  clock.stepFrame();
  SDL_Window* w = theWindow();
  ASSERT_NE(w, nullptr);
  SDL_Surface* s = SDL_GetWindowSurface(w);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, 640);
  // pitch is the length of a row in bytes, so the row is found through a byte pointer before
  // pixels are indexed. The mask drops the top byte, which holds no colour.
  auto at = [s](int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x] &
           0xFFFFFF;
  };
  // The window is twice the stage's size: stage x 10..30 becomes 20..60, so pixel 20 is red and 19
  // still blue.
  EXPECT_EQ(at(2 * 15, 2 * 15), 0xFF0000u);
  EXPECT_EQ(at(2 * 10, 2 * 10), 0xFF0000u) << "the box's first pixel, scaled";
  EXPECT_EQ(at(2 * 10 - 1, 2 * 10), 0x0000FFu);
  EXPECT_EQ(at(639, 479), 0x0000FFu);
  // A mark where nothing changes stays; the box moves.
  reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + 400 * s->pitch)[600] = 0x00FF00;
  // Damages the old place (window x 20..60) and the new one (x 400..440), both in rows 20..60. The
  // mark at (600, 400) is in neither, so a full copy would wipe it out.
  red->setX(200);
  clock.stepFrame();
  EXPECT_EQ(at(2 * 205, 2 * 15), 0xFF0000u);
  EXPECT_EQ(at(2 * 15, 2 * 15), 0x0000FFu);
  EXPECT_EQ(at(600, 400), 0x00FF00u) << "outside the damage";
  clock.stepFrame();
  EXPECT_EQ(at(600, 400), 0x00FF00u) << "an idle frame copies nothing";
  const std::string shot = ::testing::TempDir() + "sdlhost-shot.png";
  ASSERT_TRUE(clock.screenshot(shot));
  std::remove(shot.c_str());
  // The blue background has replaced the mark, which shows that the full redraw reached the window
  // as well.
  EXPECT_EQ(at(600, 400), 0x0000FFu) << "a screenshot draws the whole stage";
}

}  // namespace
