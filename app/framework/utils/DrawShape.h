/*
 * Static helpers that draw one filled shape, either on a Graphics or on a Sprite's own graphics.
 */
#pragma once
#include <cstdint>

namespace rt {
class Sprite;
class Shape;
class Graphics;
}  // namespace rt

namespace framework::utils {

class DrawShape {
 public:
  // The default height is 0, not 100.
  static void drawRectangle(rt::Graphics& g, double x = 0, double y = 0, double width = 100, double height = 0,
                            double alpha = 1, std::uint32_t color = 0);
  // The position is the circle's centre, whereas for a rectangle it is the corner.
  static void drawCircle(rt::Graphics& g, double x = 0, double y = 0, double radius = 100, double alpha = 1,
                         std::uint32_t color = 0);
  // Takes a pointer that may be null; the Graphics overload needs an existing object.
  static void drawRectangle(rt::Sprite* sprite, double x = 0, double y = 0, double width = 100, double height = 0,
                            double alpha = 1, std::uint32_t color = 0);
  static void drawCircle(rt::Sprite* sprite, double x = 0, double y = 0, double radius = 100, double alpha = 1,
                         std::uint32_t color = 0);
};

}  // namespace framework::utils
