/*
 * Drives a stage that has no window, feeding it taps and stepping its time, and checks what comes
 * back: the mouse events that sprites hear, the size stored in a screenshot, and the frame count.
 * Each test builds its own host, so stage, clock and count start fresh. Time stands still between
 * calls: frames come from calls such as tap, advance and stepFrames.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/HeadlessHost.h"

namespace {

rt::Ref<rt::Sprite> box(double x, double y, double w, double h) {
  auto s = rt::make<rt::Sprite>();
  s->graphics().beginFill(0xFF8A3D);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

TEST(HeadlessHost, TapRunsAClickOnTheSpriteUnderIt) {
  rt::host::HeadlessHost host(400, 300);
  // a covers x 10..110 and b x 200..300, both y 10..110, so x 50 lies on a and x 250 on b.
  auto a = box(10, 10, 100, 100), b = box(200, 10, 100, 100);
  host.stage().addChild(a);
  host.stage().addChild(b);
  std::vector<std::string> heard;
  for (auto* s : {a.get(), b.get()})
    for (const char* t : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK})
      s->addEventListener(
          t, [&heard, s, &a](rt::Event& e) { heard.push_back(std::string(s == a.get() ? "a " : "b ") + e.type()); });
  std::int64_t before = host.runtime().frameCount();
  host.tap(250, 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"b mouseDown", "b mouseUp", "b click"}));
  EXPECT_EQ(host.runtime().frameCount(), before + 2);  // press and release, a frame each
  heard.clear();
  host.press(50, 50);  // pressed on a, released on b: no click
  host.move(250, 50);
  host.release(250, 50);
  EXPECT_EQ(heard, (std::vector<std::string>{"a mouseDown", "b mouseUp"}));
}

TEST(HeadlessHost, ScreenshotIsAPngOfTheStageSize) {
  struct Size {
    int w, h;
  } sizes[] = {{320, 200}, {1024, 768}};
  for (auto [w, h] : sizes) {
    rt::host::HeadlessHost host(w, h);
    host.stage().addChild(box(5, 5, 50, 50));
    host.advance(100);
    std::string path = ::testing::TempDir() + "host-shot.png";
    ASSERT_TRUE(host.screenshot(path));
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width at 16 and height at 20, both big-endian.
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // The signature's first byte is not a letter, so the three letters start at index 1.
    ASSERT_EQ(std::string(reinterpret_cast<char*>(head + 1), 3), "PNG");
    auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    EXPECT_EQ(be32(16), w);
    EXPECT_EQ(be32(20), h);
  }
}

TEST(HeadlessHost, TimeMovesOnlyWhenAsked) {
  rt::host::HeadlessHost host(100, 100);
  EXPECT_EQ(host.runtime().now(), 0);
  host.advance(1000);
  EXPECT_EQ(host.runtime().now(), 1000);
  // 1000 ms give 24 frames, the rate of a stage on which none was set.
  EXPECT_EQ(host.runtime().frameCount(), 24);
  host.stepFrames(3);
  EXPECT_EQ(host.runtime().frameCount(), 27);
}

}  // namespace
