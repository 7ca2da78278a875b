/*
 * Records drawing calls as a list of paths, each with the fill and stroke in force when it was
 * opened, and answers bounds and hit queries from that list. Drawing methods go through push(),
 * which asks current() for the open path and lets it start one at the pen if needed. pen_ is where
 * the next segment begins, start_ is where the subpath closes to, and open_ says whether the last
 * path still accepts commands. A recorded command calls changed(), which drops the cached bounds
 * and flags the owner. SVG text is parsed in full, then fed through the same drawing methods.
 */
#include "rt/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "rt/display/DisplayObject.h"

namespace rt {

namespace {

constexpr double kKappa = 0.5522847498307936;  // cubic approximation of a quarter ellipse

struct Acc {
  // Keeps the initial zeros from counting as a point at the origin.
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  void add(double x, double y) {
    if (!any) {
      l = r = x, t = b = y;
      any = true;
      return;
    }
    l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  }
};

// Extrema of one coordinate of a quadratic / cubic Bezier segment.
template <class F>
void quadExtrema(double p0, double p1, double p2, F&& at) {
  // The derivative is zero at t = (p0 - p1) / den. For 0, 10, 0 that is -10 / -20 = 0.5, where the
  // curve reaches 5, not the control value 10. End points are added by the caller.
  double den = p0 - 2 * p1 + p2;
  if (den != 0) {
    double t = (p0 - p1) / den;
    if (t > 0 && t < 1) at(t);
  }
}
template <class F>
void cubicExtrema(double p0, double p1, double p2, double p3, F&& at) {
  // derivative / 3 = a t^2 + b t + c
  double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
  auto check = [&](double t) {
    if (t > 0 && t < 1) at(t);
  };
  // Without a cubic term the derivative is linear, and the general formula would divide by almost
  // zero. Values 0, 10, 10, 0 give a = 0, b = -20, c = 10, so t = 0.5.
  if (std::fabs(a) < 1e-12) {
    if (b != 0) check(-c / b);
    return;
  }
  double disc = b * b - 4 * a * c;
  // No real root means the coordinate has no turning point, so the end points already bound it.
  if (disc < 0) return;
  double sq = std::sqrt(disc);
  check((-b + sq) / (2 * a));
  check((-b - sq) / (2 * a));
}

void addPathBounds(const GraphicsPath& p, Acc& acc) {
  double cx = 0, cy = 0, sx = 0, sy = 0;
  // Move to 0,0, move to 50,50, line to 60,60 therefore spans 50 to 60 only.
  bool pending = false;  // a move counts only when something is drawn from it
  auto from = [&] {
    if (pending) acc.add(cx, cy);
    pending = false;
  };
  for (const PathCommand& c : p.cmds) {
    const double* v = c.v;
    switch (c.op) {
      case PathCommand::Op::Move:
        cx = sx = v[0], cy = sy = v[1];
        pending = true;
        break;
      case PathCommand::Op::Line:
        from();
        acc.add(v[0], v[1]);
        cx = v[0], cy = v[1];
        break;
      case PathCommand::Op::Quad: {
        from();
        double x0 = cx, y0 = cy;
        auto pt = [&](double t) {
          double u = 1 - t;
          acc.add(u * u * x0 + 2 * u * t * v[0] + t * t * v[2], u * u * y0 + 2 * u * t * v[1] + t * t * v[3]);
        };
        // pt adds both coordinates at each extremum. The point lies on the curve, so it cannot
        // make the box too large.
        quadExtrema(x0, v[0], v[2], pt);
        quadExtrema(y0, v[1], v[3], pt);
        acc.add(v[2], v[3]);
        cx = v[2], cy = v[3];
        break;
      }
      case PathCommand::Op::Cubic: {
        from();
        double x0 = cx, y0 = cy;
        auto pt = [&](double t) {
          double u = 1 - t;
          double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
          acc.add(a * x0 + b * v[0] + cc * v[2] + d * v[4], a * y0 + b * v[1] + cc * v[3] + d * v[5]);
        };
        cubicExtrema(x0, v[0], v[2], v[4], pt);
        cubicExtrema(y0, v[1], v[3], v[5], pt);
        acc.add(v[4], v[5]);
        cx = v[4], cy = v[5];
        break;
      }
      // Drawing may go on after a close without a move, and then starts from the subpath's first
      // point.
      case PathCommand::Op::Close: cx = sx, cy = sy; break;
    }
  }
}

void replay(cairo_t* cr, const GraphicsPath& p) {
  cairo_new_path(cr);
  double cx = 0, cy = 0;
  for (const PathCommand& c : p.cmds) {
    const double* v = c.v;
    switch (c.op) {
      case PathCommand::Op::Move: cairo_move_to(cr, v[0], v[1]); break;
      case PathCommand::Op::Line: cairo_line_to(cr, v[0], v[1]); break;
      case PathCommand::Op::Quad:
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &cx, &cy);
        // Cairo has only cubic curves, so each control point is put two thirds of the way from an
        // end to the quadratic one: 0, 3, 6 becomes 0, 2, 4, 6.
        cairo_curve_to(cr, cx + 2.0 / 3 * (v[0] - cx), cy + 2.0 / 3 * (v[1] - cy), v[2] + 2.0 / 3 * (v[0] - v[2]),
                       v[3] + 2.0 / 3 * (v[1] - v[3]), v[2], v[3]);
        break;
      case PathCommand::Op::Cubic: cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case PathCommand::Op::Close: cairo_close_path(cr); break;
    }
  }
}

// The context is shared and keeps its settings between calls, so hitTest sets each one it relies
// on.
cairo_t* hitContext() {
  // One tiny context for every hit test; in_fill / in_stroke work in user space.
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}

}  // namespace

// Must follow each edit of paths_ that affects drawing; otherwise bounds() would keep returning
// the old cached rectangle.
void Graphics::changed() {
  ++version_;
  boundsValid_[0] = boundsValid_[1] = false;
  if (owner_) owner_->invalidate(DirtyContent);
}

Graphics& Graphics::operator=(const Graphics& o) {
  // Copies the drawing and pen state but not owner_ or version_: this object stays with its owner,
  // and its version moves on instead of jumping to the other's.
  if (this == &o) return *this;
  paths_ = o.paths_;
  fill_ = o.fill_;
  stroke_ = o.stroke_;
  open_ = o.open_;
  pen_ = o.pen_;
  start_ = o.start_;
  changed();
  return *this;
}

void Graphics::clear() {
  bool had = !paths_.empty();
  paths_.clear();
  fill_ = Fill{};
  stroke_ = Stroke{};
  open_ = false;
  pen_ = start_ = {};
  // Clearing an empty drawing changes nothing visible, so the version and the owner are left
  // alone.
  if (had) changed();
}

GraphicsPath* Graphics::current() {
  // With neither fill nor line there is nothing to record, so callers get null.
  if (fill_.kind == Fill::Kind::None && stroke_.width <= 0) return nullptr;
  if (!open_) {
    paths_.push_back(GraphicsPath{fill_, stroke_, {}});
    // The path begins with its own move, so it can be replayed without knowing what came before.
    paths_.back().cmds.push_back({PathCommand::Op::Move, {pen_.x, pen_.y}});
    start_ = pen_;
    open_ = true;
  }
  return &paths_.back();
}

void Graphics::push(PathCommand::Op op, std::initializer_list<double> v) {
  GraphicsPath* p = current();
  if (!p) return;
  PathCommand c{op, {}};
  int i = 0;
  for (double d : v) c.v[i++] = d;
  // Consecutive moves: only the last one matters.
  if (op == PathCommand::Op::Move && !p->cmds.empty() && p->cmds.back().op == PathCommand::Op::Move) p->cmds.back() = c;
  else p->cmds.push_back(c);
  changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  Fill f;
  f.kind = Fill::Kind::Solid;
  // Only the low 24 bits are kept as colour; opacity comes from alpha alone.
  f.color = color & 0xFFFFFF;
  f.alpha = std::clamp(alpha, 0.0, 1.0);
  beginGradientFill(std::move(f));
}

void Graphics::beginGradientFill(Fill gradient) {
  // Must come first: the previous shape is closed with its own fill, and endFill() resets fill_.
  endFill();
  fill_ = std::move(gradient);
}

void Graphics::endFill() {
  if (open_ && fill_.kind != Fill::Kind::None) {
    // The fill is closed back to where its last subpath started.
    if (pen_.x != start_.x || pen_.y != start_.y) lineTo(start_.x, start_.y);
  }
  open_ = false;
  fill_ = Fill{};
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  Stroke s;
  // A zero, negative, NaN or infinite thickness leaves the default Stroke.
  if (thickness > 0 && std::isfinite(thickness)) {
    s.width = thickness;
    s.color = color & 0xFFFFFF;
    s.alpha = std::clamp(alpha, 0.0, 1.0);
  }
  stroke_ = s;
  // Later segments go into a new path with the new stroke (same fill).
  if (open_) {
    open_ = false;
    // current() sets start_ to the pen, so the real start is put back. After moveTo(0,0),
    // lineTo(10,0), a new style and lineTo(10,10), endFill() still closes to 0,0.
    Point keep = start_;
    current();
    start_ = keep;
  }
}

void Graphics::moveTo(double x, double y) {
  pen_ = start_ = {x, y};
  // With no open path only the pen moves; current() writes the move once something is drawn.
  if (open_) push(PathCommand::Op::Move, {x, y});
}

void Graphics::lineTo(double x, double y) {
  // Pushed before pen_ changes, because opening a path uses the old pen as its start. The pen
  // moves even when nothing is recorded, and the curve methods follow the same order.
  push(PathCommand::Op::Line, {x, y});
  pen_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
  push(PathCommand::Op::Quad, {cx, cy, x, y});
  pen_ = {x, y};
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  push(PathCommand::Op::Cubic, {c1x, c1y, c2x, c2y, x, y});
  pen_ = {x, y};
}

void Graphics::closePath() {
  if (!open_) return;
  push(PathCommand::Op::Close, {});
  // Matches replay and bounds, where a close also returns to the subpath's start.
  pen_ = start_;
}

void Graphics::drawRect(double x, double y, double w, double h) {
  // With nothing to draw with, returns before the pen is moved.
  if (!current()) return;
  moveTo(x, y);
  lineTo(x + w, y);
  lineTo(x + w, y + h);
  lineTo(x, y + h);
  closePath();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH) {
  // A negative ellipseH means the same as ellipseW. Both are full diameters, and each radius is
  // capped at half the side: 60 on a 100 x 20 box gives rx = 30 and ry = 10.
  if (ellipseH < 0) ellipseH = ellipseW;
  double rx = std::min(std::fabs(ellipseW) / 2, std::fabs(w) / 2);
  double ry = std::min(std::fabs(ellipseH) / 2, std::fabs(h) / 2);
  // Without a radius on both axes the corners are square.
  if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
  if (!current()) return;
  double r = x + w, b = y + h, kx = rx * kKappa, ky = ry * kKappa;
  // Runs along the top edge first, then alternates corner curves and straight sides back to the
  // starting point.
  moveTo(x + rx, y);
  lineTo(r - rx, y);
  cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
  lineTo(r, b - ry);
  cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
  lineTo(x + rx, b);
  cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
  lineTo(x, y + ry);
  cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
  closePath();
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

// Takes the bounding box, not the centre, and joins four quarter curves starting at the box's
// right side.
void Graphics::drawEllipse(double x, double y, double w, double h) {
  if (!current()) return;
  double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry, kx = rx * kKappa, ky = ry * kKappa;
  moveTo(cx + rx, cy);
  cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  closePath();
}

Rectangle Graphics::bounds(bool withStroke) const {
  // The two variants have separate cache slots, so asking for one does not discard the other.
  int k = withStroke ? 1 : 0;
  if (boundsValid_[k]) return bounds_[k];
  Acc all;
  for (const GraphicsPath& p : paths_) {
    Acc one;
    addPathBounds(p, one);
    if (!one.any) continue;
    // Half the line lies on each side of the path: a line from 0,0 to 10,0 of width 4 gives x -2,
    // y -2, width 14, height 4.
    double e = withStroke && p.stroke.width > 0 ? p.stroke.width / 2 : 0;
    all.add(one.l - e, one.t - e);
    all.add(one.r + e, one.b + e);
  }
  bounds_[k] = all.any ? Rectangle{all.l, all.t, all.r - all.l, all.b - all.t} : Rectangle{};
  boundsValid_[k] = true;
  return bounds_[k];
}

bool Graphics::hitTest(double x, double y) const {
  if (paths_.empty()) return false;
  Rectangle b = bounds(true);
  // A cheap rejection before any path is replayed; strokes are included, as they can be hit too.
  if (x < b.x || x > b.right() || y < b.y || y > b.bottom()) return false;
  cairo_t* cr = hitContext();
  cairo_identity_matrix(cr);
  // Under the even-odd rule a shape drawn inside another in the same path is a hole and is not hit
  // there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Round caps and joins, as lines are drawn.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const GraphicsPath& p : paths_) {
    bool filled = p.fill.kind != Fill::Kind::None;
    if (!filled && p.stroke.width <= 0) continue;
    replay(cr, p);
    // Opacity is not looked at, so a fill with alpha 0 is hit as well.
    if (filled && cairo_in_fill(cr, x, y)) return true;
    if (p.stroke.width > 0) {
      cairo_set_line_width(cr, p.stroke.width);
      if (cairo_in_stroke(cr, x, y)) return true;
    }
  }
  cairo_new_path(cr);
  return false;
}

namespace {

// Reads SVG path data numbers: "10-5", "1.5.5" and "1e-3" are all valid.
struct SvgReader {
  // A reference, so the string must outlive the reader.
  const std::string& d;
  size_t i = 0;
  void skip() {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
  }
  bool atNumber() {
    skip();
    if (i >= d.size()) return false;
    char c = d[i];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  // On failure i stays at the start of the number. A sign inside the text or a second dot ends the
  // number, which is how "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and .5.
  bool number(double& out) {
    if (!atNumber()) return false;
    size_t j = i;
    if (d[j] == '+' || d[j] == '-') ++j;
    bool digits = false, dot = false;
    while (j < d.size()) {
      char c = d[j];
      if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
      else if (c == '.' && !dot) dot = true;
      else break;
      ++j;
    }
    if (!digits) return false;
    if (j < d.size() && (d[j] == 'e' || d[j] == 'E')) {
      size_t k = j + 1;
      if (k < d.size() && (d[k] == '+' || d[k] == '-')) ++k;
      // The exponent is taken only if a digit follows; otherwise the e is left to be read as a
      // command letter.
      if (k < d.size() && std::isdigit(static_cast<unsigned char>(d[k]))) {
        while (k < d.size() && std::isdigit(static_cast<unsigned char>(d[k]))) ++k;
        j = k;
      }
    }
    out = std::strtod(d.substr(i, j - i).c_str(), nullptr);
    i = j;
    return true;
  }
  bool numbers(double* out, int n) {
    for (int k = 0; k < n; ++k)
      if (!number(out[k])) return false;
    return true;
  }
};

// Coordinates fill v from the front, as many as op needs; the rest are zero.
struct SvgOp {
  PathCommand::Op op;
  double v[6];
};

// Parses into absolute commands; false on any error.
bool parseSvg(const std::string& d, std::vector<SvgOp>& out) {
  SvgReader r{d};
  double cx = 0, cy = 0, sx = 0, sy = 0;
  char cmd = 0;
  for (;;) {
    r.skip();
    // The text may end only between commands, and an empty string succeeds with no commands.
    if (r.i >= d.size()) return true;
    char c = d[r.i];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      // Remembered so that further numbers repeat the command: "L 1 1 2 2" gives two lines.
      cmd = c;
      ++r.i;
    } else if (!cmd || cmd == 'Z' || cmd == 'z') {
      return false;  // numbers with no command to repeat
    }
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Lower-case commands are relative to the current point, so the offsets are taken before it
    // moves. From 10,10, "l 5 0" ends at 15,10.
    double ox = rel ? cx : 0, oy = rel ? cy : 0;
    double v[6];
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
      case 'M':
        if (!r.numbers(v, 2)) return false;
        cx = sx = v[0] + ox, cy = sy = v[1] + oy;
        out.push_back({PathCommand::Op::Move, {cx, cy}});
        // "M 0 0 10 0 10 10" is one move and two lines; a relative move goes on with relative
        // lines.
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        if (!r.numbers(v, 2)) return false;
        cx = v[0] + ox, cy = v[1] + oy;
        out.push_back({PathCommand::Op::Line, {cx, cy}});
        break;
      case 'H':
        if (!r.numbers(v, 1)) return false;
        cx = v[0] + ox;
        out.push_back({PathCommand::Op::Line, {cx, cy}});
        break;
      case 'V':
        if (!r.numbers(v, 1)) return false;
        cy = v[0] + oy;
        out.push_back({PathCommand::Op::Line, {cx, cy}});
        break;
      case 'Q':
        if (!r.numbers(v, 4)) return false;
        out.push_back({PathCommand::Op::Quad, {v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy}});
        cx = v[2] + ox, cy = v[3] + oy;
        break;
      case 'C':
        if (!r.numbers(v, 6)) return false;
        out.push_back({PathCommand::Op::Cubic, {v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy, v[4] + ox, v[5] + oy}});
        cx = v[4] + ox, cy = v[5] + oy;
        break;
      case 'Z':
        // Adds no coordinates. The current point returns to the subpath's start, which a following
        // relative command counts from.
        out.push_back({PathCommand::Op::Close, {}});
        cx = sx, cy = sy;
        break;
      // Other letters, such as the arc A or the shorthand curves S and T, make the whole path
      // fail.
      default: return false;
    }
  }
}

}  // namespace

bool Graphics::drawSvgPath(const std::string& d) {
  std::vector<SvgOp> ops;
  // Nothing is drawn until the whole string has parsed, so a bad path leaves the drawing
  // untouched.
  if (!parseSvg(d, ops)) return false;
  for (const SvgOp& o : ops) {
    const double* v = o.v;
    switch (o.op) {
      // Going through the public methods applies the current fill and line style and keeps the pen
      // in step.
      case PathCommand::Op::Move: moveTo(v[0], v[1]); break;
      case PathCommand::Op::Line: lineTo(v[0], v[1]); break;
      case PathCommand::Op::Quad: curveTo(v[0], v[1], v[2], v[3]); break;
      case PathCommand::Op::Cubic: cubicCurveTo(v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case PathCommand::Op::Close: closePath(); break;
    }
  }
  return true;
}

}  // namespace rt
