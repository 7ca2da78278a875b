#pragma once
// The score labels a game has flying, and the second a score label must stay
// readable beside the answer mark (testkit/ScoreLabels.h has the parts).
#include <functional>
#include <vector>

#include "framework/display/effect/EffectBase.h"
#include "framework/display/effect/FlyScore.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/host/HeadlessHost.h"

namespace testkit {

// The score labels among c's children, oldest first.
std::vector<framework::display::effect::FlyScore*> scoreLabels(const rt::DisplayObjectContainer& c);

// Steps the host for a second, frame by frame: the label's box keeps apart
// from mark()'s as long as there is a mark, and at 300 and 700 ms its digits
// stand out from what lies behind them by 3 to 1 at least (looked(1) and
// looked(2) run just after); by the end the mark has gone.
void expectReadableBesideTheMark(rt::host::HeadlessHost& host, framework::display::effect::FlyScore& label,
                                 const std::function<framework::display::effect::EffectBase*()>& mark,
                                 const std::function<void(int)>& looked = nullptr);

}  // namespace testkit
