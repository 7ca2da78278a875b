// BitmapData::draw captures and PNG in and out.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Scenes.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

using namespace rt;

TEST(BitmapDataDraw, IgnoresOwnTransformAndAlphaHonoursHidden) {
  auto src = make<Sprite>();
  src->addChild(scenes::rect(0, 0, 10, 10, 0xFF0000));
  auto hidden = scenes::rect(10, 0, 10, 10, 0x0000FF);
  hidden->setVisible(false);
  src->addChild(hidden);
  src->setX(100);
  src->setY(50);
  src->setAlpha(0.5);
  src->setRotation(45);
  struct Case {
    const Matrix* m;
    int x, y;
    std::uint32_t want;
  };
  // Moves the square to 5..15 on both axes, so (12,12) falls inside and (2,2) outside.
  Matrix shift{1, 0, 0, 1, 5, 5};
  const Case cases[] = {
      {nullptr, 5, 5, 0xFFFF0000},   // own transform and alpha ignored
      {nullptr, 15, 5, 0x00000000},  // hidden child left out
      {&shift, 12, 12, 0xFFFF0000},  // through the matrix
      {&shift, 2, 2, 0x00000000},
  };
  for (const Case& c : cases) {
    BitmapData bd(20, 20, true, 0x00000000);
    // Taken before drawing; draw must change the version, even for cases that check a pixel left
    // transparent.
    std::uint64_t v = bd.version();
    bd.draw(*src, c.m);
    EXPECT_EQ(bd.getPixel32(c.x, c.y), c.want) << c.x << "," << c.y;
    EXPECT_NE(bd.version(), v);
  }
}

TEST(BitmapDataDraw, HonoursMasksInsideTheSubtree) {
  auto src = make<Sprite>();
  auto content = make<Sprite>();
  content->addChild(scenes::rect(0, 0, 20, 20, 0x00FF00));
  // Covers the left half of the content. Its own black fill must not show: the pixel at (5,5)
  // stays green.
  auto m = scenes::rect(0, 0, 10, 20, 0);
  src->addChild(content);
  src->addChild(m);
  content->setMask(m.get());
  // Would push everything out of the 20 pixel wide bitmap if the source's own position counted.
  src->setX(40);
  BitmapData bd(20, 20, true, 0);
  bd.draw(*src);
  EXPECT_EQ(bd.getPixel32(5, 5), 0xFF00FF00u);
  EXPECT_EQ(bd.getPixel32(15, 5), 0u);
}

TEST(BitmapDataPng, RoundTripsThroughFileAndBytes) {
  BitmapData bd(8, 4, true, 0x00000000);
  bd.setPixel32(1, 1, 0xFF3BA3E0);
  bd.setPixel32(2, 3, 0x80FF0000);
  std::string path = ::testing::TempDir() + "/bd_roundtrip.png";
  ASSERT_TRUE(bd.writePng(path));
  auto back = BitmapData::fromPngFile(path);
  ASSERT_TRUE(back);
  std::ifstream in(path, std::ios::binary);
  // istreambuf_iterator reads raw bytes without skipping whitespace, and the empty braces make the
  // end iterator.
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto fromBytes = BitmapData::fromPngBytes(bytes);
  ASSERT_TRUE(fromBytes);
  for (auto* b : {back.get(), fromBytes.get()}) {
    EXPECT_EQ(b->width(), 8);
    EXPECT_EQ(b->height(), 4);
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF3BA3E0u);
    // Just the alpha of the half-transparent pixel is compared, not its colour.
    EXPECT_EQ(b->getPixel32(2, 3) >> 24, 0x80u);
    EXPECT_EQ(b->getPixel32(0, 0), 0u);
  }
  // Broken bytes and a missing file both give a null result instead of an exception.
  EXPECT_FALSE(BitmapData::fromPngBytes({1, 2, 3}));
  EXPECT_FALSE(BitmapData::fromPngFile(path + ".missing"));
  std::remove(path.c_str());
}

// The decoder sizes its buffer from the header, so a picture over the limit is
// refused before decoding, from bytes as from a file.
TEST(BitmapDataPng, RefusesPicturesOverTheSideLimit) {
  // Tries both sides of the boundary: a side equal to the maximum loads, one pixel more does not.
  // The height of 1 keeps these very wide pictures small, and writePng itself must accept both.
  for (int side : {BitmapData::MAX_PNG_SIDE, BitmapData::MAX_PNG_SIDE + 1}) {
    std::string path = ::testing::TempDir() + "/bd_side.png";
    ASSERT_TRUE(BitmapData(side, 1).writePng(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    bool fits = side <= BitmapData::MAX_PNG_SIDE;
    EXPECT_EQ(bool(BitmapData::fromPngBytes(bytes)), fits) << side;
    EXPECT_EQ(bool(BitmapData::fromPngFile(path)), fits) << side;
    std::remove(path.c_str());
  }
}

TEST(BitmapRender, SmoothingChoosesTheFilter) {
  // One black and one white pixel, scaled tenfold: columns 0 to 9 are black and 10 to 19 white.
  // Column 9 touches the edge, so it stays 0 without smoothing and takes on some white with it.
  auto bd = make<BitmapData>(2, 1, true, 0xFF000000);
  bd->setPixel32(1, 0, 0xFFFFFFFF);
  for (bool smooth : {false, true}) {
    Ref<Stage> stageRef = make<Stage>(20, 10);
    Stage& stage = *stageRef;
    auto bmp = make<Bitmap>(bd, smooth);
    bmp->setScaleX(10);
    bmp->setScaleY(10);
    stage.addChild(bmp);
    CairoRenderer r(20, 10);
    r.render(stage);
    // The colours are greys, so the lowest channel is enough to tell them apart.
    std::uint32_t mid = scenes::pixel(r, 9, 5) & 0xFF;
    if (smooth) {
      EXPECT_GT(mid, 0x10u);
    } else {
      EXPECT_EQ(mid, 0u);
    }
  }
}

TEST(BitmapDataDraw, SmoothingSmoothsScaledBitmaps) {
  auto pixels = make<BitmapData>(2, 1, true, 0xFF000000);
  pixels->setPixel32(1, 0, 0xFFFFFFFF);
  auto holder = make<Sprite>();
  // The bitmap's own smoothing is off, so a blended edge in the second round can come only from
  // the argument given to draw.
  holder->addChild(make<Bitmap>(pixels, false));
  // The scale goes in through the matrix, because draw ignores the transform of the source itself.
  Matrix tenfold{10, 0, 0, 10, 0, 0};
  for (bool smooth : {false, true}) {
    BitmapData bd(20, 10, true, 0);
    bd.draw(*holder, &tenfold, smooth);
    std::uint32_t mid = bd.getPixel(9, 5) & 0xFF;
    if (smooth) {
      EXPECT_GT(mid, 0x10u);
    } else {
      EXPECT_EQ(mid, 0u);
    }
  }
}
