/*
 * Finds the flying score labels in a container and follows one beside the answer mark for a second
 * of host time. Boxes come from shownBox, so they cover just what is drawn, after masks and
 * transparency.
 */
#include "testkit/FlyingLabels.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "testkit/Overlap.h"
#include "testkit/ScoreLabels.h"

namespace testkit {

using framework::display::effect::EffectBase;
using framework::display::effect::FlyScore;

std::vector<FlyScore*> scoreLabels(const rt::DisplayObjectContainer& c) {
  std::vector<FlyScore*> out;
  // selfOf leads from the display child back to the game object that owns it; children of other
  // kinds fail the cast and are passed over.
  for (const auto& child : c.children())
    if (auto* f = dynamic_cast<FlyScore*>(framework::display::ui::UIGameBase::selfOf(child.get()))) out.push_back(f);
  return out;
}

void expectReadableBesideTheMark(rt::host::HeadlessHost& host, FlyScore& label,
                                 const std::function<EffectBase*()>& mark, const std::function<void(int)>& looked) {
  const std::int64_t start = host.runtime().now();
  int looks = 0;
  for (std::int64_t ms = 0; ms <= 1000; ms = host.runtime().now() - start) {
    rt::Rectangle l = shownBox(host.stage(), *label.content);
    // mark() is asked anew each frame since the mark goes away during the second; an empty
    // rectangle then takes its place.
    rt::Rectangle m = mark() ? shownBox(host.stage(), *mark()->content) : rt::Rectangle{};
    EXPECT_FALSE(l.intersects(m)) << "at " << ms << " ms: label (" << l.x << ", " << l.y << ") " << l.width << " x "
                                  << l.height << ", mark (" << m.x << ", " << m.y << ") " << m.width << " x "
                                  << m.height;
    // looks lets each check run once, on the first frame at or after its time: with frames at 280
    // and 320 ms, the first look is at 320.
    if ((ms >= 300 && looks == 0) || (ms >= 700 && looks == 1)) {
      ++looks;
      EXPECT_GE(digitContrast(host, label), 3.0) << "at " << ms << " ms";
      if (looked) looked(looks);
    }
    host.stepFrame();
  }
  EXPECT_EQ(looks, 2);
  EXPECT_EQ(mark(), nullptr) << "the mark has gone";
}

}  // namespace testkit
