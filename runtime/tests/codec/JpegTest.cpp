/*
 * Encodes small bitmaps to JPEG and decodes them again, checking size, colour, alpha handling and
 * refusals. JPEG is lossy, so colours are compared channel by channel with a tolerance.
 */
#include <gtest/gtest.h>

#include "rt/codec/Jpeg.h"
#include "rt/display/BitmapData.h"

using rt::BitmapData;
using rt::codec::Jpeg;

namespace {

// Shift 16 gives red, 8 green and 0 blue.
int channel(std::uint32_t rgb, int shift) { return int((rgb >> shift) & 255); }

TEST(Jpeg, RoundTripKeepsSizeAndColour) {
  auto bmp = rt::make<BitmapData>(64, 48, false, 0xFF2060C0);
  bmp->fillRect({32, 0, 32, 48}, 0xFFF0A010);
  for (int quality : {30, 90}) {
    auto bytes = Jpeg::encode(*bmp, quality);
    ASSERT_TRUE(Jpeg::looksLikeJpeg(bytes));
    int w = 0, h = 0;
    ASSERT_TRUE(Jpeg::size(bytes, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    auto back = Jpeg::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 48);
    EXPECT_EQ(back->getPixel32(8, 8) >> 24, 0xFFu);
    // Both points lie 24 pixels from the colour edge at x = 32, so blurring there does not reach
    // them.
    std::uint32_t l = back->getPixel(8, 24), r = back->getPixel(56, 24);
    for (int s : {16, 8, 0}) {
      EXPECT_NEAR(channel(l, s), channel(0x2060C0, s), 8) << "quality " << quality;
      EXPECT_NEAR(channel(r, s), channel(0xF0A010, s), 8) << "quality " << quality;
    }
  }
}

TEST(Jpeg, HigherQualityGivesMoreBytes) {
  auto bmp = rt::make<BitmapData>(40, 40, false, 0xFFFFFFFF);
  // The steepest value is 39 * 6 = 234, so each channel fits its byte.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) bmp->setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 6));
  EXPECT_LT(Jpeg::encode(*bmp, 10).size(), Jpeg::encode(*bmp, 95).size());
}

TEST(Jpeg, TranslucentPixelsAreWrittenUnpremultiplied) {
  auto bmp = rt::make<BitmapData>(16, 16, true, 0x80FF0000);  // half-transparent red
  auto back = Jpeg::decode(Jpeg::encode(*bmp, 95));
  ASSERT_TRUE(back);
  // Written premultiplied, the red would come back near 128, not 255.
  EXPECT_NEAR(channel(back->getPixel(8, 8), 16), 255, 6);
}

TEST(Jpeg, RefusesNonJpegAndOversize) {
  std::string err;
  EXPECT_FALSE(Jpeg::decode({1, 2, 3, 4}, 100, 100, &err));
  EXPECT_FALSE(err.empty());
  auto bytes = Jpeg::encode(*rt::make<BitmapData>(30, 20, false), 80);
  // The two numbers are the largest width and height accepted: 29 is one short of 30, while
  // exactly 30 by 20 passes.
  EXPECT_FALSE(Jpeg::decode(bytes, 29, 100));
  EXPECT_FALSE(Jpeg::decode(bytes, 100, 19));
  EXPECT_TRUE(Jpeg::decode(bytes, 30, 20));
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 10);
  EXPECT_FALSE(Jpeg::decode(cut));
}

}  // namespace
