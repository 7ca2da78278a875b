/*
 * Turns recorded paths into cairo calls, for painting and for building mask clips. Both uses share
 * one routine that appends path commands under whatever matrix is current, so callers set the
 * matrix first. Painting then sets a source and fills or strokes each path on its own, while the
 * outline route only extends the current path. Colours are unpacked from 0xRRGGBB, and the
 * caller's alpha is multiplied into each fill, stop and stroke.
 */
#include "GraphicsDraw.h"

#include <cmath>

namespace rt::render {

namespace {

void appendCommands(cairo_t* cr, const GraphicsPath& p) {
  for (const PathCommand& c : p.cmds) {
    const double* v = c.v;
    switch (c.op) {
      case PathCommand::Op::Move: cairo_move_to(cr, v[0], v[1]); break;
      case PathCommand::Op::Line: cairo_line_to(cr, v[0], v[1]); break;
      case PathCommand::Op::Quad: {
        // With no current point the curve starts at its own end. Otherwise, from (0,0) by way of
        // (3,6) to (6,0), the cubic's control points are (2,4) and (4,4).
        double x0 = v[2], y0 = v[3];
        if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
        // The quadratic as a cubic with control points 2/3 of the way.
        cairo_curve_to(cr, x0 + 2.0 / 3 * (v[0] - x0), y0 + 2.0 / 3 * (v[1] - y0), v[2] + 2.0 / 3 * (v[0] - v[2]),
                       v[3] + 2.0 / 3 * (v[1] - v[3]), v[2], v[3]);
        break;
      }
      case PathCommand::Op::Cubic: cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case PathCommand::Op::Close: cairo_close_path(cr); break;
    }
  }
}

void addStops(cairo_pattern_t* pat, const Fill& f, double alpha) {
  for (const GradientStop& s : f.stops)
    cairo_pattern_add_color_stop_rgba(pat, s.offset, ((s.color >> 16) & 0xFF) / 255.0, ((s.color >> 8) & 0xFF) / 255.0,
                                      (s.color & 0xFF) / 255.0, s.alpha * alpha);
}

void setFill(cairo_t* cr, const Fill& f, double alpha) {
  cairo_pattern_t* pat = nullptr;
  switch (f.kind) {
    case Fill::Kind::Solid: setRgb(cr, f.color, f.alpha * alpha); return;
    case Fill::Kind::Linear: pat = cairo_pattern_create_linear(f.p0.x, f.p0.y, f.p1.x, f.p1.y); break;
    // For a radial fill p1.x is the radius, not a coordinate.
    case Fill::Kind::Radial: pat = cairo_pattern_create_radial(f.p0.x, f.p0.y, 0, f.p0.x, f.p0.y, f.p1.x); break;
    case Fill::Kind::None: return;
  }
  addStops(pat, f, alpha);
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pat);
  // The context holds its own reference, so this one is released.
  cairo_pattern_destroy(pat);
}

}  // namespace

bool usable(const Matrix& m) {
  // Finite entries can still overflow here, so the determinant is checked as well. A scale of
  // 0.001 both ways gives 1e-6 and passes; 1e-7 gives 1e-14 and is refused.
  double det = m.a * m.d - m.b * m.c;
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
         std::isfinite(m.ty) && std::isfinite(det) && std::fabs(det) > 1e-12;
}

bool setMatrix(cairo_t* cr, const Matrix& m) {
  // A singular matrix would put the context into an error state that stops all later drawing.
  if (!usable(m)) return false;
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
  return true;
}

void setRgb(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// The fill rule and line settings stay on the context afterwards, and any path the caller had
// begun is dropped.
void drawGraphics(cairo_t* cr, const Graphics& g, double alpha) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const GraphicsPath& p : g.paths()) {
    if (p.cmds.empty()) continue;
    cairo_new_path(cr);
    appendCommands(cr, p);
    if (p.fill.kind != Fill::Kind::None) {
      setFill(cr, p.fill, alpha);
      // Filling normally consumes the path, which the stroke still needs.
      if (p.stroke.width > 0) cairo_fill_preserve(cr);
      else cairo_fill(cr);
    }
    if (p.stroke.width > 0) {
      cairo_set_line_width(cr, p.stroke.width);
      setRgb(cr, p.stroke.color, p.stroke.alpha * alpha);
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
}

void appendOutline(cairo_t* cr, const Graphics& g) {
  for (const GraphicsPath& p : g.paths())
    if (p.fill.kind != Fill::Kind::None) appendCommands(cr, p);
}

// Counts parts without testing their geometry: one path with fill and stroke gives 2 and needs a
// group, a lone fill gives 1 and does not.
bool overlaps(const Graphics& g) {
  int parts = 0;
  for (const GraphicsPath& p : g.paths()) {
    parts += p.fill.kind != Fill::Kind::None;
    parts += p.stroke.width > 0;
  }
  return parts > 1;
}

}  // namespace rt::render
