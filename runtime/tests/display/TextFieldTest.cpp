// Text fields: box, measuring, auto size, shown text.
#include <gtest/gtest.h>

#include "rt/display/Sprite.h"
#include "rt/display/TextField.h"

namespace {

using rt::TextField;
using rt::TextFieldAutoSize;
// The space between the box edge and the text on each side, so a fitted box measures the text plus
// 2 * G both ways.
constexpr double G = TextField::GUTTER;

struct AutoCase {
  TextFieldAutoSize mode;
  double keep;  // 0 left edge, 0.5 centre, 1 right edge
};
class AutoSize : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoSize, BoxFitsTheTextKeepingItsEdge) {
  auto tf = rt::make<TextField>();
  tf->setX(100);
  tf->setBoxSize(300, 50);
  // Taken before auto size is switched on. With x 100 and width 300 the fixed point is 100, 250 or
  // 400 for left, centre and right, and x has to move whenever the width changes to hold it there.
  double anchor = tf->x() + GetParam().keep * tf->boxWidth();
  tf->setAutoSize(GetParam().mode);
  tf->setText("Hello there");
  EXPECT_GT(tf->textWidth(), 0);
  EXPECT_NEAR(tf->boxWidth(), tf->textWidth() + 2 * G, 1e-9);
  EXPECT_NEAR(tf->boxHeight(), tf->textHeight() + 2 * G, 1e-9);
  EXPECT_NEAR(tf->x() + GetParam().keep * tf->boxWidth(), anchor, 1e-9);
  double shortW = tf->boxWidth();
  // The first text shrinks the box from 300; this one makes it grow again, so the fixed point is
  // checked in both directions.
  tf->setText("Hello there, and a longer line");
  EXPECT_GT(tf->boxWidth(), shortW);
  EXPECT_NEAR(tf->x() + GetParam().keep * tf->boxWidth(), anchor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Modes, AutoSize,
                         ::testing::Values(AutoCase{TextFieldAutoSize::Left, 0},
                                           AutoCase{TextFieldAutoSize::Center, 0.5},
                                           AutoCase{TextFieldAutoSize::Right, 1}));

TEST(TextField, WrappingAutoSizeKeepsTheWidthAndGrowsDown) {
  auto tf = rt::make<TextField>();
  tf->setWordWrap(true);
  tf->setMultiline(true);
  // With word wrap on, the width of 120 is an input to the line breaking and must stay. Only the
  // height follows the text.
  tf->setBoxSize(120, 10);
  tf->setAutoSize(TextFieldAutoSize::Left);
  tf->setText("one two three four five six seven eight nine ten");
  EXPECT_EQ(tf->boxWidth(), 120);
  EXPECT_GT(tf->numLines(), 1);
  EXPECT_NEAR(tf->boxHeight(), tf->textHeight() + 2 * G, 1e-9);
  // The lines have to fit between the two gutters; the extra 0.5 leaves room for small measuring
  // differences.
  EXPECT_LE(tf->textWidth(), 120 - 2 * G + 0.5);
}

TEST(TextField, NoAutoSizeKeepsTheBox) {
  auto tf = rt::make<TextField>();
  tf->setBoxSize(50, 20);
  tf->setText("a rather long text that does not fit");
  EXPECT_EQ(tf->boxWidth(), 50);
  // The field reports its box as its width, even when the text runs past it.
  EXPECT_EQ(tf->width(), 50);
  EXPECT_GT(tf->textWidth(), 50);
}

TEST(TextField, SettingWidthResizesTheBoxNotTheScale) {
  auto tf = rt::make<TextField>();
  tf->setWidth(240);
  tf->setHeight(30);
  EXPECT_EQ(tf->scaleX(), 1);
  EXPECT_EQ(tf->boxWidth(), 240);
  EXPECT_EQ(tf->boxHeight(), 30);
  tf->setScaleX(2);
  // The width is asked for in the parent's space, so at scale 2 the box becomes 240 / 2 = 120 and
  // the scale stays as it was.
  tf->setWidth(240);
  EXPECT_EQ(tf->boxWidth(), 120);
  EXPECT_EQ(tf->width(), 240);
}

TEST(TextField, ShownTextAppliesPasswordAndMaxChars) {
  auto tf = rt::make<TextField>();
  // Two Chinese characters and two letters. The limit counts characters, not UTF-8 bytes: 3 keeps
  // both Chinese characters and the a, and the password form then shows one bullet for each of the
  // three.
  tf->setText("\u4f60\u597dab");
  EXPECT_EQ(tf->shownText(), "\u4f60\u597dab");
  tf->setMaxChars(3);
  EXPECT_EQ(tf->shownText(), "\u4f60\u597da");
  tf->setDisplayAsPassword(true);
  EXPECT_EQ(tf->shownText(), "\u2022\u2022\u2022");
}

TEST(TextField, HitByItsBoxAndChangesFlagContent) {
  auto tf = rt::make<TextField>();
  tf->setBoxSize(100, 40);
  // No text has been set, so this hit comes from the 100 by 40 box and not from any letters.
  EXPECT_TRUE(tf->hitContent(99, 39, true));
  EXPECT_FALSE(tf->hitContent(101, 10, true));
  // The flags are cleared before each change so that the flag seen afterwards can only come from
  // that change.
  tf->clearDirty();
  tf->setText("x");
  EXPECT_TRUE(tf->dirty() & rt::DirtyContent);
  tf->clearDirty();
  tf->setTextColor(0xFF0000);
  EXPECT_TRUE(tf->dirty() & rt::DirtyContent);
}

TEST(TextField, LongerTextMeasuresWider) {
  auto tf = rt::make<TextField>();
  tf->setText("ab");
  double a = tf->textWidth();
  tf->setText("abab");
  EXPECT_GT(tf->textWidth(), a);
  rt::TextFormat f = tf->defaultTextFormat();
  // f is a copy, so the doubled size reaches the field only through the setter below.
  f.size *= 2;
  tf->setDefaultTextFormat(f);
  EXPECT_GT(tf->textHeight(), 0);
}

}  // namespace
