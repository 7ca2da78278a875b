/*
 * Switches looks by replacing an object's whole filter list, so the grey look and the glow can't
 * be combined: the later call wins. A null object is ignored throughout.
 */
#include "games/hoddrim/utils/DisplayUtil.h"

#include "rt/display/InteractiveObject.h"

namespace games::hoddrim::utils {

// The three colour rows are equal and their weights add up to 1, so white stays white and pure red
// 255 becomes about 79 in each channel. The last row passes alpha through.
rt::Filter DisplayUtil::grey() {
  constexpr double r = 0.3086, g = 0.6094, b = 0.082;
  rt::ColorMatrixFilter m;
  m.matrix = {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
  return rt::Filter::makeColorMatrix(m);
}

void DisplayUtil::disbledSimpleButton(rt::DisplayObject* btn, bool isDisbled) {
  if (!btn) return;
  // The button takes the pointer as one piece; only the piece itself is switched.
  if (auto* io = dynamic_cast<rt::InteractiveObject*>(btn)) io->setMouseEnabled(!isDisbled);
  if (isDisbled) btn->setFilters({grey()});
  else btn->setFilters({});
}

void DisplayUtil::Highlight(rt::DisplayObject* obj, std::uint32_t color) {
  if (!obj) return;
  rt::GlowFilter glow;
  glow.color = color;
  glow.alpha = 1;
  glow.blurX = 8;
  glow.blurY = 8;
  glow.strength = 3;
  obj->setFilters({rt::Filter::makeGlow(glow)});
}

// Clears a grey look as well, but leaves pointer input as it was.
void DisplayUtil::unHighlight(rt::DisplayObject* obj) {
  if (obj) obj->setFilters({});
}

}  // namespace games::hoddrim::utils
