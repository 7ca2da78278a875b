/*
 * Finds the answer marks among the children of the effect manager's container and measures how
 * readable a score label is. The measurement compares two pictures of the same stage, with and
 * without the digits, so it needs no knowledge of the font or of the art behind. Nothing here
 * steps a frame, so both pictures show the same moment.
 */
#include "testkit/ScoreLabels.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/display/effect/EffectRight.h"
#include "framework/manager/EffectManager.h"
#include "testkit/Overlap.h"
#include "testkit/Picture.h"

namespace testkit {

using namespace framework::display;

effect::EffectBase* answerMark() {
  for (auto& child : framework::manager::EffectManager::I()->container->children()) {
    // The container holds display objects, so each child is traced back to its framework object
    // before its type is tested. A null fails both casts and is passed over; the first match in
    // child order wins.
    auto* e = ui::UIGameBase::selfOf(child.get());
    if (dynamic_cast<effect::EffectWrong*>(e) || dynamic_cast<effect::EffectRight*>(e))
      return static_cast<effect::EffectBase*>(e);
  }
  return nullptr;
}

effect::EffectWrong* wrongMark() {
  for (auto& child : framework::manager::EffectManager::I()->container->children())
    if (auto* e = dynamic_cast<effect::EffectWrong*>(ui::UIGameBase::selfOf(child.get()))) return e;
  return nullptr;
}

double digitContrast(rt::host::HeadlessHost& host, effect::FlyScore& label) {
  Picture shown(host);
  // The digits are hidden just for the second picture and shown again at once. The label is left
  // visible whatever it was before the call.
  label.containerScore->setVisible(false);
  Picture behind(host);
  label.containerScore->setVisible(true);
  std::vector<std::pair<double, double>> px;  // luminance shown, behind
  for (auto [x, y] : Picture::changed(shown, behind, shownBox(host.stage(), *label.content)))
    px.emplace_back(shown.luminance(x, y), behind.luminance(x, y));
  // 0 lies below the lowest possible ratio of 1, so a label that changes no pixel fails any
  // sensible threshold.
  if (px.empty()) return 0;
  // Pairs compare by their first member, so the brightest shown pixels come first and the loop
  // below can take the front half.
  std::sort(px.begin(), px.end(), std::greater<>());
  std::vector<double> c;
  // The half is rounded up: 5 pixels give 3 and 1 gives 1, so c is never empty here.
  for (std::size_t i = 0; i < (px.size() + 1) / 2; ++i) c.push_back(Picture::contrast(px[i].first, px[i].second));
  // A full sort is not needed for the median. With an even count this takes the upper of the two
  // middle values: index 2 of 4.
  std::nth_element(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(c.size() / 2), c.end());
  return c[c.size() / 2];
}

}  // namespace testkit
