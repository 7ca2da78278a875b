/*
 * Paints the benchmark scene straight onto a cairo context, with text drawn through layouts built
 * ahead. The constructor walks top clips, clips and leaves and stores one layout per text or emoji
 * leaf; draw walks them in the same order, and a running index pairs each such leaf with its
 * layout. The scene is held by reference, so it must outlive this object and keep the order and
 * number of its text leaves. Each level saves and restores the context, so offsets and masks end
 * with their clip.
 */
#include "RawScene.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

void rgb(cairo_t* cr, std::uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Raises a quadratic curve to the cubic cairo needs, each control lying two thirds of the way from
// an end to (cx, cy). From (50, 0) by (100, 0) to (100, 50) they are (83.3, 0) and (100, 16.7).
// The path needs a current point first.
void quadTo(cairo_t* cr, double cx, double cy, double x, double y) {
  double x0, y0;
  cairo_get_current_point(cr, &x0, &y0);
  cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y),
                 x, y);
}

void outline(cairo_t* cr, const Leaf& l) {
  double w = l.w, h = l.h;
  switch (l.kind) {
    case Leaf::Rect: cairo_rectangle(cr, 0, 0, w, h); break;
    case Leaf::RoundRect: {
      double r = 10;
      cairo_new_sub_path(cr);
      // cairo_arc draws a straight line from the current point to its start, so the four corner
      // arcs also make the sides.
      cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
      cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
      cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
      cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
      cairo_close_path(cr);
      break;
    }
    case Leaf::Circle:
      cairo_new_sub_path(cr);
      // Only w counts here; h is ignored.
      cairo_arc(cr, w / 2, w / 2, w / 2, 0, 2 * M_PI);
      break;
    case Leaf::Ellipse:
      // The path survives the restore but the scaling does not, so the later stroke keeps an even
      // width. A zero w or h would put the context into an error state.
      cairo_save(cr);
      cairo_translate(cr, w / 2, h / 2);
      cairo_scale(cr, w / 2, h / 2);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      break;
    default:  // blob of four quadratic curves
      cairo_move_to(cr, w / 2, 0);
      quadTo(cr, w, 0, w, h / 2);
      quadTo(cr, w, h, w / 2, h);
      quadTo(cr, 0, h, 0, h / 2);
      quadTo(cr, 0, 0, w / 2, 0);
      cairo_close_path(cr);
  }
}

// Blurs in place, rows then columns, twice, so a value spreads 2r samples each way. Samples beyond
// the edge count as 0. With r = 4 a lone 255 becomes 28 (255 / 9, truncated) in nine samples after
// the first row pass.
void boxBlur(std::vector<int>& a, int w, int h, int r) {
  std::vector<int> tmp(std::max(w, h));
  for (int pass = 0; pass < 2; ++pass)
    for (int dir = 0; dir < 2; ++dir) {
      int lines = dir ? w : h, n = dir ? h : w, step = dir ? w : 1, lstep = dir ? 1 : w;
      for (int li = 0; li < lines; ++li) {
        int* p = a.data() + li * lstep;
        // The window still needs old values after p has been overwritten, hence the copy.
        for (int i = 0; i < n; ++i) tmp[i] = p[i * step];
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? tmp[i] : 0;
        for (int i = 0; i < n; ++i) {
          p[i * step] = sum / (2 * r + 1);
          // Moves the window from i to i + 1: sample i + r + 1 enters, i - r leaves.
          if (i + r + 1 < n) sum += tmp[i + r + 1];
          if (i - r >= 0) sum -= tmp[i - r];
        }
      }
    }
}

}  // namespace

rt::text::LayoutParams textParams(const Leaf& l) {
  rt::text::LayoutParams p;
  p.text = l.text;
  p.format.size = l.size;
  p.format.color = l.kind == Leaf::Text ? l.fill : 0x000000;
  p.width = 400;
  return p;
}

// A text 61.2 wide and 28.5 high gets a box of 70 by 35.
void textBox(const rt::text::TextLayout& l, double& w, double& h) {
  w = std::ceil(l.textWidth()) + 8;
  h = std::ceil(l.textHeight()) + 6;
}

RawScene::RawScene(const Scene& s) : scene_(s) {
  for (auto& t : s.tops)
    for (auto& c : t.clips)
      for (auto& l : c.leaves)
        if (l.kind == Leaf::Text || l.kind == Leaf::Emoji) {
          layouts_.push_back(std::make_unique<rt::text::TextLayout>());
          auto p = textParams(l);
          // The first update measures within 400; the second lays out again at the measured width,
          // 66 for a box of 70, which leaves the 2 px gutters drawLeaf uses.
          layouts_.back()->update(p);
          double w, h;
          textBox(*layouts_.back(), w, h);
          p.width = w - 4;  // the box width the field lays out in
          layouts_.back()->update(p);
        }
}

void RawScene::draw(cairo_t* cr) {
  // The look the display list gives every shape: round joins and ends, even-odd fill.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  rgb(cr, scene_.background);
  cairo_paint(cr);
  std::size_t ti = 0;
  for (auto& t : scene_.tops) {
    cairo_save(cr);
    cairo_translate(cr, t.x, t.y);
    for (auto& c : t.clips) {
      cairo_save(cr);
      if (c.masked) {
        cairo_new_sub_path(cr);
        // The mask centre is in the parent's coordinates, so the clip is set before the
        // translation to c.x, c.y.
        cairo_arc(cr, c.maskX, c.maskY, c.maskR, 0, 2 * M_PI);
        cairo_clip(cr);
      }
      cairo_translate(cr, c.x, c.y);
      for (auto& l : c.leaves) drawLeaf(cr, l, ti);
      cairo_restore(cr);
    }
    cairo_restore(cr);
  }
}

void RawScene::drawLeaf(cairo_t* cr, const Leaf& l, std::size_t& ti) {
  cairo_save(cr);
  cairo_translate(cr, l.x, l.y);
  if (l.kind == Leaf::Text || l.kind == Leaf::Emoji) {
    // The index moves on for text and emoji only, as in the constructor; advancing it elsewhere
    // would pair later leaves with the wrong layouts.
    const auto& layout = *layouts_[ti++];
    double w, h;
    textBox(layout, w, h);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    layout.draw(cr, 2 + layout.alignOffset(), 2);
  } else {
    cairo_rotate(cr, l.rotation * M_PI / 180);
    // Scaling after the rotation call stretches the leaf along its own axes, then turns it.
    cairo_scale(cr, l.scaleX, l.scaleY);
    if (l.glow) drawGlowing(cr, l);
    else drawShape(cr, l);
  }
  cairo_restore(cr);
}

void RawScene::drawShape(cairo_t* cr, const Leaf& l) {
  cairo_new_path(cr);
  outline(cr, l);
  rgb(cr, l.fill);
  // The path is kept for the stroke, which straddles the edge. Its width is in user units, so it
  // grows with the leaf's scale.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  rgb(cr, l.line);
  cairo_stroke(cr);
}

// The shape alone on a surface, its blurred alpha tinted underneath.
void RawScene::drawGlowing(cairo_t* cr, const Leaf& l) {
  // Two passes of radius 4 reach 8 px; the other 4 leave room for the stroke. A width of 60 at
  // scale 1.5 gives 90 + 24 = 114.
  int m = int(kGlowBlur) + 4;
  int w = int(l.w * l.scaleX) + 2 * m, h = int(l.h * l.scaleY) + 2 * m;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* sc = cairo_create(s);
  cairo_set_line_cap(sc, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(sc, CAIRO_LINE_JOIN_ROUND);
  cairo_set_fill_rule(sc, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_translate(sc, m, m);
  cairo_scale(sc, l.scaleX, l.scaleY);
  drawShape(sc, l);
  cairo_destroy(sc);
  cairo_surface_flush(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  std::vector<int> a(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[y * w + x] = d[y * stride + x * 4 + 3];
  boxBlur(a, w, h, int(kGlowBlur / 2));
  cairo_surface_t* g = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* gd = cairo_image_surface_get_data(g);
  int gs = cairo_image_surface_get_stride(g);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Doubles the blurred alpha and caps it: 100 becomes 200, 200 becomes 255.
      int v = std::min(255, int(a[y * w + x] * kGlowStrength));
      // cairo expects colour premultiplied by alpha: v = 128 gives red 128, green 106, blue 39.
      auto* px = reinterpret_cast<std::uint32_t*>(gd + y * gs) + x;
      *px = std::uint32_t(v) << 24 | (((kGlowColor >> 16) & 0xFF) * v / 255) << 16 |
            (((kGlowColor >> 8) & 0xFF) * v / 255) << 8 | ((kGlowColor & 0xFF) * v / 255);
    }
  // The pixels were written directly, so cairo must be told.
  cairo_surface_mark_dirty(g);
  // The surfaces are already scaled, so the leaf's scale is undone here while its rotation stays.
  // Neither scale may be 0.
  cairo_scale(cr, 1 / l.scaleX, 1 / l.scaleY);
  cairo_set_source_surface(cr, g, -m, -m);
  cairo_paint(cr);
  cairo_set_source_surface(cr, s, -m, -m);
  cairo_paint(cr);
  cairo_surface_destroy(g);
  cairo_surface_destroy(s);
}

}  // namespace bench
