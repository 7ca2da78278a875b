/*
 * Turns text and its format into a Pango layout, measures it and paints it with cairo. Update does
 * the shaping and stores the logical box and line count, which the size getters, the alignment
 * offset and draw then read without asking Pango again. Update therefore has to run first; until
 * then draw paints nothing.
 */
#include "rt/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "FontSetup.h"
#include "rt/text/FontCaches.h"

namespace rt::text {

namespace {

// A single-line field shows its text on one line: line breaks become spaces.
std::string collapseLines(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // Drops the CR of a CRLF pair so that the pair yields one space: "a\r\nb" becomes "a b", while
    // "a\n\nb" keeps two.
    if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return out;
}

PangoAlignment pangoAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
  }
}

}  // namespace

// Colour counts although it does not affect the measures: draw reads it from the stored params,
// which update replaces only when this comparison fails.
bool LayoutParams::operator==(const LayoutParams& o) const {
  const TextFormat &a = format, &b = o.format;
  return text == o.text && width == o.width && wordWrap == o.wordWrap && multiline == o.multiline && a.font == b.font &&
         a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.align == b.align &&
         a.leading == b.leading && a.letterSpacing == b.letterSpacing;
}

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() {
  if (layout_) g_object_unref(layout_);
}

void TextLayout::update(const LayoutParams& p) {
  if (built_ && p == params_) return;
  params_ = p;
  built_ = true;
  ++generation_;
  if (!layout_) layout_ = pango_layout_new(sharedContext());

  std::string shown = p.multiline ? p.text : collapseLines(p.text);
  // Pango needs valid UTF-8, so bad bytes are replaced first; the copy is ours to free.
  gchar* valid = g_utf8_make_valid(shown.data(), static_cast<gssize>(shown.size()));
  pango_layout_set_text(layout_, valid, -1);
  g_free(valid);

  const TextFormat& f = p.format;
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, f.font.empty() ? "WenQuanYi Micro Hei" : f.font.c_str());
  // An absolute size is in device units, so the context's 96 dpi does not scale it: size 12 is
  // passed as 12 * PANGO_SCALE.
  pango_font_description_set_absolute_size(desc, std::max(1.0, f.size) * PANGO_SCALE);
  pango_font_description_set_weight(desc, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout_, desc);
  pango_font_description_free(desc);

  PangoAttrList* attrs = pango_attr_list_new();
  if (f.letterSpacing != 0)
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(f.letterSpacing * PANGO_SCALE)));
  // Set even when the list is empty, since the reused layout would otherwise keep its former
  // letter spacing.
  pango_layout_set_attributes(layout_, attrs);
  pango_attr_list_unref(attrs);

  pango_layout_set_spacing(layout_, int(f.leading * PANGO_SCALE));
  pango_layout_set_alignment(layout_, pangoAlign(f.align));
  pango_layout_set_justify(layout_, f.align == TextAlign::Justify);
  if (p.wordWrap) {
    pango_layout_set_width(layout_, int(std::max(1.0, p.width) * PANGO_SCALE));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  } else {
    // Clears a wrap width left by an earlier update.
    pango_layout_set_width(layout_, -1);
  }

  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  x_ = double(logical.x) / PANGO_SCALE;
  y_ = double(logical.y) / PANGO_SCALE;
  w_ = double(logical.width) / PANGO_SCALE;
  h_ = double(logical.height) / PANGO_SCALE;
  lines_ = pango_layout_get_line_count(layout_);
}

double TextLayout::textWidth() const { return w_; }
double TextLayout::textHeight() const { return h_; }
int TextLayout::numLines() const { return lines_; }

double TextLayout::alignOffset() const {
  // Pango already placed wrapped lines inside the width.
  if (params_.wordWrap) return x_;
  // Width 200 with text 120 wide leaves 80: centre shifts by 40, right by 80. Text wider than the
  // field gets 0 and starts at the left edge.
  double room = std::max(0.0, params_.width - w_);
  switch (params_.format.align) {
    case TextAlign::Center: return room / 2;
    case TextAlign::Right: return room;
    default: return 0;
  }
}

void TextLayout::draw(cairo_t* cr, double x, double y) const {
  if (!layout_) return;
  std::uint32_t c = params_.format.color;
  cairo_save(cr);
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  // Subtracting the logical origin puts the box's top-left corner at (x, y), even where Pango
  // indented aligned lines.
  cairo_move_to(cr, x - x_, y - y_);
  FontCaches::drawn(cr, *this);
  pango_cairo_show_layout(cr, layout_);
  cairo_restore(cr);
}

}  // namespace rt::text
