/*
 * Draws one shape item into a Graphics: line style first, then any fill, then the outline, after
 * which the fill is ended and the line style set to zero width for whatever is drawn next. A
 * number list too short for its kind adds no outline.
 */
#include "rt/assets/LibraryFile.h"

namespace rt::assets {

void drawShapePath(Graphics& g, const ShapeItem& it) {
  const std::vector<double>& v = it.v;
  using K = ShapeItem::Kind;
  switch (it.kind) {
    case K::Rect:
      if (v.size() == 4) g.drawRect(v[0], v[1], v[2], v[3]);
      break;
    case K::RoundRect:  // r is the corner radius; the drawing call takes its diameter
      if (v.size() == 5) g.drawRoundRect(v[0], v[1], v[2], v[3], 2 * v[4]);
      break;
    case K::Ellipse:
      // v is centre and radii, the call takes a box: 50, 40, 20, 10 becomes 30, 30, 40, 20.
      if (v.size() == 4) g.drawEllipse(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]);
      break;
    case K::Circle:
      if (v.size() == 3) g.drawCircle(v[0], v[1], v[2]);
      break;
    case K::Polygon:
      if (v.size() < 6) break;
      g.moveTo(v[0], v[1]);
      // An odd trailing number is ignored.
      for (std::size_t i = 2; i + 1 < v.size(); i += 2) g.lineTo(v[i], v[i + 1]);
      g.closePath();
      break;
    case K::Path: g.drawSvgPath(it.path); break;
    case K::Line:
      if (v.size() == 4) {
        g.moveTo(v[0], v[1]);
        g.lineTo(v[2], v[3]);
      }
      break;
  }
}

void drawShapeItem(Graphics& g, const ShapeItem& it) {
  g.lineStyle(it.stroke.width, it.stroke.color, it.stroke.alpha);
  bool filled = it.fill.kind != Fill::Kind::None && it.kind != ShapeItem::Kind::Line;
  if (filled) {
    if (it.fill.kind == Fill::Kind::Solid) g.beginFill(it.fill.color, it.fill.alpha);
    else {
      // Scaled on a copy: the item is const and may be drawn again for another instance.
      Fill f = it.fill;
      // fillAlpha scales every stop of a gradient.
      for (GradientStop& s : f.stops) s.alpha *= it.fill.alpha;
      g.beginGradientFill(f);
    }
  }
  drawShapePath(g, it);
  if (filled) g.endFill();
  g.lineStyle(0);
}

}  // namespace rt::assets
