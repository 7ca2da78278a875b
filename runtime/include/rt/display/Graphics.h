#pragma once
// Recorded vector drawing, replayed by the renderer and used for shape hit tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "rt/core/Geom.h"

namespace rt {

class DisplayObject;

struct GradientStop {
  double offset;        // 0..1
  std::uint32_t color;  // 0xRRGGBB
  double alpha;
};

struct Fill {
  enum class Kind { None, Solid, Linear, Radial } kind = Kind::None;
  std::uint32_t color = 0;
  double alpha = 1;
  std::vector<GradientStop> stops;  // gradients
  Point p0, p1;                     // linear: from p0 to p1; radial: centre p0, radius p1.x
};

struct Stroke {
  double width = 0;  // 0: no stroke
  std::uint32_t color = 0;
  double alpha = 1;
};

struct PathCommand {
  enum class Op { Move, Line, Quad, Cubic, Close } op;
  double v[6]{};
};

// One filled and/or stroked path. Fills use the even-odd rule (a shape drawn
// inside another in the same fill makes a hole), as display-list players do.
struct GraphicsPath {
  Fill fill;
  Stroke stroke;
  std::vector<PathCommand> cmds;
};

class Graphics {
 public:
  explicit Graphics(DisplayObject* owner = nullptr) : owner_(owner) {}
  Graphics(const Graphics&) = default;
  // Copies the drawing (and pen state) but keeps this one's owner.
  Graphics& operator=(const Graphics& o);

  void clear();
  void beginFill(std::uint32_t color, double alpha = 1);
  void beginGradientFill(Fill gradient);
  void endFill();
  void lineStyle(double thickness = 0, std::uint32_t color = 0, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double cx, double cy, double x, double y);  // quadratic
  void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void closePath();
  void drawRect(double x, double y, double w, double h);
  void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
  void drawCircle(double x, double y, double r);
  void drawEllipse(double x, double y, double w, double h);
  // SVG path data (M L H V C Q Z, absolute and relative).
  bool drawSvgPath(const std::string& d);

  const std::vector<GraphicsPath>& paths() const { return paths_; }
  bool empty() const { return paths_.empty(); }
  Rectangle bounds(bool withStroke) const;
  // Inside a filled area (any fill alpha), or on a stroke.
  bool hitTest(double x, double y) const;
  // Bumped on every change; renderers compare it with what they cached.
  std::uint64_t version() const { return version_; }

 private:
  GraphicsPath* current();
  void push(PathCommand::Op op, std::initializer_list<double> v);
  void changed();
  DisplayObject* owner_;
  Point pen_, start_;  // pen position and start of the present subpath
  mutable bool boundsValid_[2] = {false, false};
  mutable Rectangle bounds_[2];
  std::vector<GraphicsPath> paths_;
  Fill fill_;
  Stroke stroke_;
  bool open_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace rt
