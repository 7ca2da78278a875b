#include "rt/text/FontCaches.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_set>

#include "rt/text/TextLayout.h"

namespace rt::text {

namespace {

struct State {
  std::unordered_set<std::uint64_t> seen;  // texts at a matrix, since the last release
  std::size_t bytes = 0;
  int releases = 0;
  std::uint64_t flushed = 0;  // empty fonts made so far, each at a size of its own
  cairo_font_face_t* empty = nullptr;
};

State& state() {
  static State s;
  return s;
}

std::uint64_t mix(std::uint64_t h, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (h ^ bits) * 1099511628211ull;
}

}  // namespace

void FontCaches::drawn(cairo_t* cr, const TextLayout& layout) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Unscaled text uses the font its layout holds: nothing is held over.
  if (m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0) return;
  const TextFormat& f = layout.params().format;
  std::uint64_t h = std::hash<std::string>{}(f.font) * 31 + (f.bold ? 2 : 0) + (f.italic ? 1 : 0);
  h = h * 1000003u + std::hash<std::string>{}(layout.params().text);
  for (double v : {f.size, m.xx, m.yx, m.xy, m.yy}) h = mix(h, v);
  State& s = state();
  if (!s.seen.insert(h).second) return;  // its font is found again, images and all
  double px = std::max(1.0, f.size) * std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
  int glyphs = layout.pango() ? pango_layout_get_character_count(layout.pango()) : 0;
  s.bytes += std::size_t(glyphs) * std::size_t(std::ceil(px) * std::ceil(px) * 4);
}

void FontCaches::settle() {
  if (state().bytes > BUDGET) release();
}

void FontCaches::release() {
  State& s = state();
  if (!s.empty) s.empty = cairo_user_font_face_create();
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_matrix_t ctm;
  cairo_matrix_init_identity(&ctm);
  // Each at a size never asked before, so none is found held over itself.
  for (int i = 0; i < HOLDOVERS + 16; ++i) {
    cairo_matrix_t size;
    double k = 1 + double(++s.flushed) * 1e-6;
    cairo_matrix_init_scale(&size, k, k);
    cairo_scaled_font_destroy(cairo_scaled_font_create(s.empty, &size, &ctm, options));
  }
  cairo_font_options_destroy(options);
  s.seen.clear();
  s.bytes = 0;
  ++s.releases;
}

std::size_t FontCaches::pending() { return state().bytes; }
int FontCaches::releases() { return state().releases; }

}  // namespace rt::text
