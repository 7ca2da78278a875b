/*
 * Holds a text, its format and a box, and measures them through a layout that is rebuilt only when
 * asked for. Changes of text, format or wrapping mark the layout stale, ask for a redraw and let
 * auto-size refit the box.
 */
#include "rt/display/TextField.h"

#include <cmath>

#include "rt/text/TextLayout.h"

namespace rt {

namespace {

// Byte length of the first n UTF-8 code points of s.
size_t utf8Prefix(const std::string& s, int n) {
  // Steps over a lead byte and its continuation bytes together, so a cut never splits a character:
  // "é1" with n 1 gives 2.
  size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

int utf8Count(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  changed();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
  format_ = f;
  changed();
}

void TextField::setTextColor(std::uint32_t c) {
  if (c == format_.color) return;
  format_.color = c;
  changed();
}

void TextField::setWordWrap(bool v) {
  if (v == wordWrap_) return;
  wordWrap_ = v;
  changed();
}

void TextField::setMultiline(bool v) {
  if (v == multiline_) return;
  multiline_ = v;
  changed();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  applyAutoSize();
}

void TextField::setDisplayAsPassword(bool v) {
  if (v == password_) return;
  password_ = v;
  changed();
}

void TextField::setBoxSize(double w, double h) {
  // NaN or infinite sizes leave the box as it was.
  if (!std::isfinite(w) || !std::isfinite(h)) return;
  w = std::max(0.0, w), h = std::max(0.0, h);
  if (w == boxW_ && h == boxH_) return;
  boxW_ = w;
  boxH_ = h;
  layoutStale_ = true;
  invalidate(DirtyContent);
  // With auto-size on, the fit replaces the size just given, except the width of a wrapping field.
  applyAutoSize();
}

void TextField::setWidth(double w) {
  // The asked width includes the field's scale: 200 at scaleX 2 makes a box of 100. At scale 0
  // nothing changes.
  double s = std::fabs(scaleX());
  if (s > 0) setBoxSize(w / s, boxH_);
}

void TextField::setHeight(double h) {
  double s = std::fabs(scaleY());
  if (s > 0) setBoxSize(boxW_, h / s);
}

text::TextLayout& TextField::layout() const {
  if (!layout_) layout_ = std::make_unique<text::TextLayout>();
  if (layoutStale_) {
    text::LayoutParams p;
    p.text = shownText();
    p.format = format_;
    p.width = std::max(0.0, boxW_ - 2 * GUTTER);
    p.wordWrap = wordWrap_;
    p.multiline = multiline_;
    layout_->update(p);
    layoutStale_ = false;
  }
  return *layout_;
}

double TextField::textWidth() const { return layout().textWidth(); }
double TextField::textHeight() const { return layout().textHeight(); }
int TextField::numLines() const { return layout().numLines(); }

// The limit counts code points, 0 or less meaning none, and applies before masking: five
// characters with a limit of 3 show three bullets.
std::string TextField::shownText() const {
  std::string s = maxChars_ > 0 ? text_.substr(0, utf8Prefix(text_, maxChars_)) : text_;
  if (!password_) return s;
  std::string out;
  for (int i = utf8Count(s); i > 0; --i) out += "\u2022";
  return out;
}

void TextField::changed() {
  // Must come before applyAutoSize, which would otherwise measure the old layout.
  layoutStale_ = true;
  invalidate(DirtyContent);
  applyAutoSize();
}

// The box follows the text, keeping its left edge, centre or right edge where it
// was (along the field's own x axis). A wrapping field keeps its width.
void TextField::applyAutoSize() {
  if (autoSize_ == TextFieldAutoSize::None) return;
  double h = textHeight() + 2 * GUTTER;
  double w = wordWrap_ ? boxW_ : textWidth() + 2 * GUTTER;
  double shift = 0;  // of the left edge, in own space
  // A box of 100 with text needing 60 moves its left edge by 20 for Center, by 40 for Right.
  if (autoSize_ == TextFieldAutoSize::Center) shift = (boxW_ - w) / 2;
  if (autoSize_ == TextFieldAutoSize::Right) shift = boxW_ - w;
  if (w == boxW_ && h == boxH_) return;
  if (shift != 0) {
    // The matrix turns the shift into parent units: 20 at scaleX 2 moves x by 40.
    Matrix m = localMatrix();
    setX(x() + m.a * shift);
    setY(y() + m.b * shift);
  }
  // Set directly, because setBoxSize would call back into this method.
  boxW_ = w;
  boxH_ = h;
  layoutStale_ = true;
  invalidate(DirtyContent);
}

Rectangle TextField::contentBounds(bool) const { return {0, 0, boxW_, boxH_}; }

// Text takes the pointer over its whole box.
bool TextField::hitContent(double lx, double ly, bool) const { return lx >= 0 && ly >= 0 && lx < boxW_ && ly < boxH_; }

}  // namespace rt
