/*
 * Gives a button its disabled look and blocks its input in one call, using a grey filter made from
 * a saturation matrix.
 */
#include "games/nubbick/DisplayUtil.h"

namespace games::nubbick {

rt::ColorMatrixFilter DisplayUtil::saturation(double s) {
  // The weights sum to 1, so white stays white: s = 0 gives three equal rows, hence grey, and s =
  // 1 gives the identity.
  const double r = 0.3086 * (1 - s), g = 0.6094 * (1 - s), b = 0.082 * (1 - s);
  rt::ColorMatrixFilter m;
  m.matrix = {r + s, g, b, 0, 0,  //
              r, g + s, b, 0, 0,  //
              r, g, b + s, 0, 0,  //
              0, 0, 0, 1, 0};
  return m;
}

const std::vector<rt::Filter>& DisplayUtil::getDisbledFilters() {
  static const std::vector<rt::Filter> filters{rt::Filter::makeColorMatrix(saturation(0))};
  return filters;
}

void DisplayUtil::disbledSimpleButton(framework::display::ui::UIGameBase* btn, bool isDisbled) {
  if (!btn) return;
  btn->setEnabled(!isDisbled);
  btn->setMouseEnabled(!isDisbled);
  btn->setFilters(isDisbled ? getDisbledFilters() : std::vector<rt::Filter>{});
}

}  // namespace games::nubbick
