#pragma once
#include <cstdint>

#include "rt/display/Graphics.h"

namespace shell::qrm::myTools::ui {

class DrawShape {
 public:
  // A filled rectangle on top of what the drawing holds; color is 24-bit RGB.
  static void drawRectangle(rt::Graphics& target, double x = 0, double y = 0, double width = 100, double height = 100,
                            double alpha = 1, std::uint32_t color = 0) {
    target.beginFill(color, alpha);
    target.drawRect(x, y, width, height);
    target.endFill();
  }
};

}  // namespace shell::qrm::myTools::ui
