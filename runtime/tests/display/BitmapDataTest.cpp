// Pixel storage of bitmap data and the bitmap that shows it.
#include <gtest/gtest.h>

#include <cstdint>

#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace {

using rt::BitmapData;

// set is the ARGB value written and get32 the one expected back; they differ where storage cannot
// keep what was written.
struct PixelCase {
  bool transparent;
  std::uint32_t set, get32;
};
class Pixels : public ::testing::TestWithParam<PixelCase> {};
TEST_P(Pixels, RoundTripThroughPremultipliedStorage) {
  auto bd = rt::make<BitmapData>(4, 4, GetParam().transparent, 0);
  bd->setPixel32(1, 2, GetParam().set);
  EXPECT_EQ(bd->getPixel32(1, 2), GetParam().get32);
  EXPECT_EQ(bd->getPixel(1, 2), GetParam().get32 & 0xFFFFFFu);
}
// At alpha 0x80, red 255 is stored as 128 and scales back to 255, so that case is exact. At alpha
// 0 the channels are multiplied by zero. In the opaque bitmap the alpha given is ignored and reads
// as 0xFF.
INSTANTIATE_TEST_SUITE_P(Cases, Pixels,
                         ::testing::Values(PixelCase{true, 0xFF123456, 0xFF123456},
                                           PixelCase{true, 0x80FF0000, 0x80FF0000},
                                           PixelCase{true, 0x00FFFFFF, 0x00000000},  // colour of a clear pixel is lost
                                           PixelCase{false, 0x00123456, 0xFF123456}));

TEST(BitmapData, OpaqueFillAndGetPixelWithoutAlpha) {
  auto bd = rt::make<BitmapData>(10, 5, false, 0xFFFFFFFF);
  EXPECT_EQ(bd->getPixel(9, 4), 0xFFFFFFu);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(bd->getPixel(10, 0), 0u);  // outside
  EXPECT_EQ(bd->getPixel(-1, 0), 0u);
  // Ten pixels of four bytes each, with no extra bytes at the end of a row.
  EXPECT_EQ(bd->stride(), 40);
}

TEST(BitmapData, FillRectIsClippedAndBumpsTheVersion) {
  auto bd = rt::make<BitmapData>(10, 10, true, 0);
  auto v = bd->version();
  // The rectangle would reach 13 in both directions; only columns and rows 8 and 9 exist.
  bd->fillRect({8, 8, 5, 5}, 0xFF00FF00);
  EXPECT_GT(bd->version(), v);
  EXPECT_EQ(bd->getPixel32(9, 9), 0xFF00FF00u);
  EXPECT_EQ(bd->getPixel32(7, 9), 0u);
  // From -5, a size of 6 ends at 1, which is exclusive, so only pixel (0, 0) is covered.
  bd->fillRect({-5, -5, 6, 6}, 0xFF0000FF);
  EXPECT_EQ(bd->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(bd->getPixel32(1, 1), 0u);
}

TEST(BitmapData, DisposeFreesThePixels) {
  auto bd = rt::make<BitmapData>(10, 10);
  bd->dispose();
  EXPECT_TRUE(bd->disposed());
  EXPECT_EQ(bd->width(), 0);
  EXPECT_EQ(bd->getPixel(0, 0), 0u);
  bd->setPixel32(0, 0, 0xFFFFFFFF);  // ignored
  bd->fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
}

TEST(Bitmap, BoundsAreTheDataRectangle) {
  auto b = rt::make<rt::Bitmap>(rt::make<BitmapData>(30, 20));
  EXPECT_EQ(b->width(), 30);
  EXPECT_EQ(b->height(), 20);
  b->setScaleX(2);
  EXPECT_EQ(b->width(), 60);
  auto none = rt::make<rt::Bitmap>();
  EXPECT_EQ(none->width(), 0);
  // Cleared first, so the content flag checked below can come only from setBitmapData.
  none->clearDirty();
  none->setBitmapData(rt::make<BitmapData>(5, 5));
  EXPECT_TRUE(none->dirty() & rt::DirtyContent);
  EXPECT_EQ(none->width(), 5);
}

}  // namespace
