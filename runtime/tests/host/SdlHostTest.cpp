#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/SdlHost.h"
#include "rt/native/NativeApplication.h"
#include "rt/time/TimerQueue.h"

namespace {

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
  if (!host.ok()) GTEST_SKIP() << host.error();
  std::vector<std::string> heard;
  auto button = rt::make<rt::Sprite>();
  button->graphics().beginFill(0xFF0000);
  button->graphics().drawRect(100, 100, 50, 50);
  button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) { heard.push_back(e.type()); });
  host.stage().addChild(button);
  auto& app = rt::native::NativeApplication::instance();
  for (const char* t : {rt::Event::DEACTIVATE, rt::Event::EXITING})
    app.addEventListener(t, [&](rt::Event& e) { heard.push_back(e.type()); });

  push(SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_MOUSEBUTTONDOWN, 120, 120);
  push(SDL_MOUSEBUTTONUP, 120, 120);
  rt::setTimeout([] { push(SDL_QUIT); }, 300);
  EXPECT_EQ(host.run(5000), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "click", "exiting"}));
  EXPECT_GE(host.runtime().now(), 300);
  EXPECT_LT(host.runtime().now(), 4000);  // ended by the close, not the limit
}

}  // namespace
