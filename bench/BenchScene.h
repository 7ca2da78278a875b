#pragma once
// The benchmark scene as plain data, drawn once through the display list and
// once by direct cairo and Pango calls.
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct Leaf {
  enum Kind { Rect, RoundRect, Circle, Ellipse, Blob, Text, Emoji } kind = Rect;
  double x = 0, y = 0, w = 0, h = 0;  // shapes: size; text: box
  double rotation = 0, scaleX = 1, scaleY = 1;
  std::uint32_t fill = 0, line = 0;
  std::string text;
  double size = 24;
  bool glow = false;
};

struct Clip {
  double x = 0, y = 0;
  std::vector<Leaf> leaves;
  bool masked = false;  // by a circle of maskR around (maskX, maskY) in the parent clip
  double maskX = 0, maskY = 0, maskR = 0;
};

struct TopClip {
  double x = 0, y = 0;
  std::vector<Clip> clips;
};

struct Scene {
  static constexpr int kWidth = 1024, kHeight = 768;
  std::uint32_t background = 0x8ED1FC;
  std::vector<TopClip> tops;
  int leafCount() const;
};

// 300 objects: 240 shapes (a tenth rotated, a third scaled, one glowing),
// 40 text fields of Chinese and Latin text, 20 emoji; clips nested three deep;
// one clip masked.
Scene makeScene();

constexpr double kGlowBlur = 8, kGlowStrength = 2;
constexpr std::uint32_t kGlowColor = 0xFFD54F;

}  // namespace bench
