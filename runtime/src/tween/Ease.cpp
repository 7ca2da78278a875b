// Penner's easing equations, normalised to t, value in 0..1.
#include <algorithm>
#include <cmath>

#include "rt/tween/Tween.h"

namespace rt::tween {

namespace {
constexpr double kOvershoot = 1.70158;
}

double applyEase(Ease e, double t) {
  // Clamping keeps the circular curves from taking the square root of a negative number: t = 1.2
  // would give CircIn 1 - 1.44.
  t = std::clamp(t, 0.0, 1.0);
  const double s = kOvershoot;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
    case Ease::CircOut: return std::sqrt(1 - (t - 1) * (t - 1));
    // The result can leave 0..1: at t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::BackIn: return t * t * ((s + 1) * t - s);
    case Ease::BackOut: {
      double u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::BackInOut: {
      double s2 = s * 1.525;
      double u = t * 2;
      // Both halves give 0.5 at u = 1, so the curve has no jump in the middle.
      if (u < 1) return 0.5 * (u * u * ((s2 + 1) * u - s2));
      u -= 2;
      return 0.5 * (u * u * ((s2 + 1) * u + s2) + 2);
    }
  }
  return t;
}

}  // namespace rt::tween
