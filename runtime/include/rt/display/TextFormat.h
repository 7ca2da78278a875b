#pragma once
#include <cstdint>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
  std::string font = "WenQuanYi Micro Hei";
  double size = 24;  // pixels
  std::uint32_t color = 0x3A2E2A;
  bool bold = false;
  bool italic = false;
  TextAlign align = TextAlign::Left;
  double leading = 0;        // extra pixels between lines
  double letterSpacing = 0;  // extra pixels between letters
};

}  // namespace rt
