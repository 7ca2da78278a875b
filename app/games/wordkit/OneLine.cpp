/*
 * Fits a text on one line by trial: set it, measure it, and shrink the font until it fits or
 * reaches the minimum.
 */
#include "games/wordkit/OneLine.h"

namespace games::wordkit {

void OneLine::show(framework::display::text::MultiLineTxtItem& item, const std::string& text, double size,
                   double minSize) {
  rt::TextField* t = item._txt.get();
  if (!t) return;
  rt::TextFormat f = t->defaultTextFormat();
  f.size = size;
  t->setDefaultTextFormat(f);
  item.setText(text);
  double room = t->boxWidth() - 2 * rt::TextField::GUTTER;
  // From size 20 with minSize 18 it tries 20, 19 and 18, then stops even if the text is still too
  // wide.
  while ((t->numLines() > 1 || t->textWidth() > room) && f.size > minSize) {
    f.size -= 1;
    t->setDefaultTextFormat(f);
    item.setText(text);
  }
}

}  // namespace games::wordkit
