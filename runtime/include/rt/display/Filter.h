#pragma once
#include <array>
#include <cstdint>

namespace rt {

// Glow: blurred copy of the object's alpha in colour, drawn under it (or inside).
struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  bool inner = false;
  bool knockout = false;
};

// 4x5 colour matrix over RGBA in 0..255, row-major, as display-list players use.
struct ColorMatrixFilter {
  std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

struct Filter {
  enum class Kind { Glow, ColorMatrix } kind = Kind::Glow;
  GlowFilter glow;
  ColorMatrixFilter colorMatrix;
  static Filter makeGlow(GlowFilter g) {
    Filter f;
    f.kind = Kind::Glow;
    f.glow = g;
    return f;
  }
  static Filter makeColorMatrix(ColorMatrixFilter m) {
    Filter f;
    f.kind = Kind::ColorMatrix;
    f.colorMatrix = m;
    return f;
  }
};

}  // namespace rt
