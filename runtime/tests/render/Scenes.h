/*
 * Builds small display objects for the render tests and reads back what the renderer painted. A
 * test adds the objects to a stage, renders, and then looks at single pixels or copies the whole
 * surface to compare two renders. The readers look at the renderer's current surface, so a
 * snapshot has to be taken before the next render.
 */
#pragma once
// Scenes and pixel helpers shared by the render tests.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/render/CairoRenderer.h"

namespace scenes {

// Drawn from (0, 0) and then moved, so x() and y() give its place and rotation or scale act about
// its top left corner.
inline rt::Ref<rt::Shape> rect(double x, double y, double w, double h, std::uint32_t color) {
  auto s = rt::make<rt::Shape>();
  s->graphics().beginFill(color);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  return s;
}

inline rt::Ref<rt::TextField> label(const std::string& text, double x, double y, double size,
                                    std::uint32_t color = 0x3A2E2A) {
  auto t = rt::make<rt::TextField>();
  rt::TextFormat f;
  f.size = size;
  f.color = color;
  t->setDefaultTextFormat(f);
  t->setText(text);
  // The measures depend on the format and the text, so both are set first.
  t->setBoxSize(t->textWidth() + 8, t->textHeight() + 6);
  t->setX(x);
  t->setY(y);
  return t;
}

// 0xAARRGGBB of the renderer's surface (premultiplied as stored).
inline std::uint32_t pixel(const rt::CairoRenderer& r, int x, int y) {
  return *reinterpret_cast<const std::uint32_t*>(r.pixels() + y * r.stride() + x * 4);
}

inline std::vector<std::uint8_t> snapshot(const rt::CairoRenderer& r) {
  // Copies whole rows of stride bytes, including any padding.
  return {r.pixels(), r.pixels() + std::size_t(r.stride()) * r.height()};
}

inline bool near(std::uint32_t a, std::uint32_t b, int tol) {
  for (int s = 0; s < 32; s += 8)
    if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tol) return false;
  return true;
}

// The largest difference of one channel between two snapshots of one size.
inline int maxDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  // 256 is more than two bytes can differ, so a size mismatch fails any tolerance.
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

}  // namespace scenes
