/*
 * Draws filled rectangles and circles without setting a line style. The Sprite overloads only
 * fetch the sprite's graphics and forward to the Graphics overloads, which do the drawing.
 */
#include "framework/utils/DrawShape.h"

#include "rt/display/Sprite.h"

namespace framework::utils {

void DrawShape::drawRectangle(rt::Graphics& g, double x, double y, double width, double height, double alpha,
                              std::uint32_t color) {
  // No clear() comes first, so a caller that redraws a shape must clear the graphics itself.
  g.beginFill(color, alpha);
  g.drawRect(x, y, width, height);
  g.endFill();
}

void DrawShape::drawCircle(rt::Graphics& g, double x, double y, double radius, double alpha, std::uint32_t color) {
  g.beginFill(color, alpha);
  g.drawCircle(x, y, radius);
  g.endFill();
}

void DrawShape::drawRectangle(rt::Sprite* sprite, double x, double y, double width, double height, double alpha,
                              std::uint32_t color) {
  // A null sprite draws nothing.
  if (sprite) drawRectangle(sprite->graphics(), x, y, width, height, alpha, color);
}

void DrawShape::drawCircle(rt::Sprite* sprite, double x, double y, double radius, double alpha, std::uint32_t color) {
  if (sprite) drawCircle(sprite->graphics(), x, y, radius, alpha, color);
}

}  // namespace framework::utils
