#pragma once
// Pango layout of one text field, shared by measuring and drawing.
#include <cstdint>
#include <string>

#include "rt/display/TextFormat.h"

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace rt::text {

struct LayoutParams {
  std::string text;
  TextFormat format;
  double width = 100;  // wrap width in pixels (box width minus gutters)
  bool wordWrap = false;
  bool multiline = false;
  bool operator==(const LayoutParams& o) const;
};

class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Rebuilds only when params differ from the last ones.
  void update(const LayoutParams& p);
  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  // Draws in the format's colour (emoji keep theirs) with the top-left of the
  // text's logical box at (x, y) in the current cairo space.
  void draw(cairo_t* cr, double x, double y) const;
  // Horizontal offset of the text inside the wrap width for its alignment
  // (a text field draws at gutter + alignOffset()).
  double alignOffset() const;
  PangoLayout* pango() const { return layout_; }
  const LayoutParams& params() const { return params_; }
  // Bumped on every rebuild, so caches of drawn text know when to redo.
  std::uint64_t generation() const { return generation_; }

 private:
  PangoLayout* layout_ = nullptr;
  LayoutParams params_;
  bool built_ = false;
  double x_ = 0, y_ = 0, w_ = 0, h_ = 0;  // logical extents, pixels
  int lines_ = 0;
  std::uint64_t generation_ = 0;
};

// Font set-up shared by every layout (font map and resolution fixed at 96 dpi,
// hinting off, so sizes are pixels and measures do not depend on the screen).
void configureFonts();

}  // namespace rt::text
