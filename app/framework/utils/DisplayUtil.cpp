/*
 * Switches display objects between normal, greyed and glowing looks by setting their filter list.
 * The grey look and the glow use that same list, so the last call decides what is seen. A null
 * target is ignored throughout.
 */
#include "framework/utils/DisplayUtil.h"

#include "framework/display/ui/UIGameBase.h"
#include "rt/display/InteractiveObject.h"

namespace framework::utils {

rt::ColorMatrixFilter DisplayUtil::saturation(double s) {
  // The weights add up to 1, so each row does too and greys keep their brightness. For s = 0.5, r
  // is 0.1543 and the first diagonal entry 0.6543; s = 1 gives the identity, s = 0 three equal
  // rows.
  const double r = 0.3086 * (1 - s), g = 0.6094 * (1 - s), b = 0.082 * (1 - s);
  rt::ColorMatrixFilter m;
  m.matrix = {r + s, g,     b,     0, 0,  //
              r,     g + s, b,     0, 0,  //
              r,     g,     b + s, 0, 0,  //
              0,     0,     0,     1, 0};
  return m;
}

const std::vector<rt::Filter>& DisplayUtil::getDisbledFilters() {
  // Built on the first call and then shared by all disabled buttons.
  static const std::vector<rt::Filter> filters{rt::Filter::makeColorMatrix(saturation(0))};
  return filters;
}

void DisplayUtil::disbledSimpleButton(rt::DisplayObject* btn, bool isDisbled) {
  if (!btn) return;
  // The button takes the pointer as one piece; only the piece itself is switched.
  if (auto* io = dynamic_cast<rt::InteractiveObject*>(btn)) io->setMouseEnabled(!isDisbled);
  btn->setFilters(isDisbled ? getDisbledFilters() : std::vector<rt::Filter>{});
}

void DisplayUtil::disbledSimpleButton(display::ui::UIGameBase* btn, bool isDisbled) {
  if (!btn) return;
  btn->setEnabled(!isDisbled);
  btn->setMouseEnabled(!isDisbled);
  btn->setFilters(isDisbled ? getDisbledFilters() : std::vector<rt::Filter>{});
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

void DisplayUtil::unHighlight(rt::DisplayObject* obj) {
  if (obj) obj->setFilters({});
}

}  // namespace framework::utils
