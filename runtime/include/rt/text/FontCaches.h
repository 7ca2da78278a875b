#pragma once
// What cairo keeps of text drawn at a scale, held within a budget.
//
// Text drawn under a scaled or turned matrix gets a font of its own for that
// matrix, with its own glyph images, and cairo holds the last 256 such fonts
// after their use, images and all. Text animated in scale makes a font every
// frame: a large emoji's image is 50 KB and more, so the held-over fonts reach
// about 30 MB. What they take is counted as text is drawn (each text at each
// matrix once); past the budget the held-over fonts are pushed out by as many
// empty ones, which frees their images. Fonts in use stay, so nothing drawn
// changes; text drawn unscaled uses its layout's own font and is not counted.
#include <cstddef>

typedef struct _cairo cairo_t;

namespace rt::text {

class TextLayout;

class FontCaches {
 public:
  // Counted as four bytes a pixel of a square of the text's size per
  // character; cairo's images take about twice that (emoji are wider than
  // their size, and glyphs shared between texts count for each).
  static constexpr std::size_t BUDGET = std::size_t(2) << 20;
  static constexpr int HOLDOVERS = 256;  // the fonts cairo holds over

  // layout is about to be drawn under cr's matrix.
  static void drawn(cairo_t* cr, const TextLayout& layout);
  // Once a frame is drawn: releases the held-over fonts when over the budget.
  static void settle();
  // Pushes every held-over font out now (a game's end).
  static void release();

  // What was counted since the last release, and the releases so far.
  static std::size_t pending();
  static int releases();
};

}  // namespace rt::text
