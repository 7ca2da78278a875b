#pragma once
// Checks that a child can read a score label: the answer mark it must keep
// clear of, and how well its white digits stand out from what lies behind.
#include "framework/display/effect/EffectBase.h"
#include "framework/display/effect/EffectWrong.h"
#include "framework/display/effect/FlyScore.h"
#include "rt/display/Stage.h"
#include "rt/host/HeadlessHost.h"

namespace testkit {

// The right- or wrong-answer mark on show, or null.
framework::display::effect::EffectBase* answerMark();
// The wrong-answer mark on show, or null.
framework::display::effect::EffectWrong* wrongMark();

// Of the pixels the label's digits change, the brighter half is their white
// fill (the rest their outline's blur): the median contrast of those against
// the same pixels with the digits hidden.
double digitContrast(rt::host::HeadlessHost& host, framework::display::effect::FlyScore& label);

}  // namespace testkit
