// Text measures: stable, and shaped by the format.
#include <gtest/gtest.h>

#include <functional>

#include "rt/text/TextLayout.h"

using namespace rt;
using text::LayoutParams;
using text::TextLayout;

namespace {
LayoutParams params(const std::string& s, double size = 24) {
  LayoutParams p;
  p.text = s;
  p.format.size = size;
  // The alignment test measures its offsets against this width.
  p.width = 200;
  return p;
}
}  // namespace

TEST(TextLayout, ChineseMeasuresAreStable) {
  TextLayout a, b;
  a.update(params("小猪会飞"));
  double w = a.textWidth();
  // Four characters at size 24 should each advance more than 20.
  EXPECT_GT(w, 4 * 20);
  b.update(params("小猪会飞"));
  EXPECT_EQ(b.textWidth(), w);
  text::configureFonts();
  // Equal parameters would keep the old layout, so a different text comes in between to force a
  // new one after the fonts are configured again.
  a.update(params("小猪会飞 "));
  a.update(params("小猪会飞"));
  EXPECT_EQ(a.textWidth(), w);
  EXPECT_GT(a.textHeight(), 24);
}

TEST(TextLayout, RebuildsOnlyWhenParamsChange) {
  TextLayout l;
  l.update(params("abc"));
  // Compared only for equal or different; the number itself carries no meaning here.
  auto g = l.generation();
  l.update(params("abc"));
  EXPECT_EQ(l.generation(), g);
  l.update(params("abcd"));
  EXPECT_NE(l.generation(), g);
}

TEST(TextLayout, FormatShapesTheText) {
  struct Case {
    const char* name;
    std::function<void(LayoutParams&)> edit;
    int lines;
    // False means the width is not checked, not that the text must be narrower.
    bool wider;
  };
  const Case cases[] = {
      {"plain", [](LayoutParams&) {}, 1, false},
      {"bold", [](LayoutParams& p) { p.format.bold = true; }, 1, false},
      {"letter spacing", [](LayoutParams& p) { p.format.letterSpacing = 3; }, 1, true},
      {"single line joins lines", [](LayoutParams& p) { p.text = "Hello\nworld"; }, 1, true},
      {"multiline keeps them",
       [](LayoutParams& p) {
         p.text = "Hello\nworld";
         p.multiline = true;
       },
       2, false},
      {"word wrap",
       [](LayoutParams& p) {
         p.text = "Hello world again and again";
         p.wordWrap = true;
         // Too narrow for two of these words side by side, so the five words take five lines.
         p.width = 80;
       },
       5, false},
  };
  TextLayout base;
  base.update(params("Hello"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutParams p = params("Hello");
    c.edit(p);
    TextLayout l;
    l.update(p);
    EXPECT_EQ(l.numLines(), c.lines);
    if (c.wider) {
      EXPECT_GT(l.textWidth(), base.textWidth());
    }
  }
}

TEST(TextLayout, LeadingAddsSpaceBetweenLines) {
  LayoutParams p = params("one\ntwo");
  p.multiline = true;
  TextLayout tight, loose;
  tight.update(p);
  // Set after tight was laid out. Two lines have one gap between them, so the height grows by 10
  // once, not by 20.
  p.format.leading = 10;
  loose.update(p);
  EXPECT_NEAR(loose.textHeight() - tight.textHeight(), 10, 0.01);
}

TEST(TextLayout, AlignmentOffsetsInsideTheWidth) {
  LayoutParams p = params("Hi");
  TextLayout l;
  l.update(p);
  double w = l.textWidth();
  EXPECT_EQ(l.alignOffset(), 0);
  p.format.align = TextAlign::Center;
  l.update(p);
  // Half of the free space lies on the left; right alignment below puts all of it there.
  EXPECT_NEAR(l.alignOffset(), (200 - w) / 2, 0.01);
  p.format.align = TextAlign::Right;
  p.wordWrap = true;
  l.update(p);
  EXPECT_NEAR(l.alignOffset(), 200 - w, 0.5);
}
