/*
 * Hands building, data and teardown to its Caption, and stores the pair the Caption returns,
 * because playerVO() and msg() index data() as a pair.
 */
#include "games/hoddrim/display/EffectTips.h"

namespace games::hoddrim::display {

void EffectTips::build() {
  EffectBase::build();
  caption_.build(*this);
}

void EffectTips::setData(const rt::Value& v) { EffectBase::setData(caption_.show(v)); }

void EffectTips::destory() {
  if (destored) return;
  caption_.destory();
  EffectBase::destory();
}

}  // namespace games::hoddrim::display
