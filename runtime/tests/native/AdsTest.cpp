/*
 * Drives the ad calls on a headless 800 by 600 host and checks what lands on the stage, which
 * events come back and what is logged. The fixture covers the stage with one flat colour, so a
 * single pixel tells whether a banner is drawn, and it collects the dismissed and failed events in
 * notices. Caching and late notices move on when a test steps or advances the host, so checks
 * stand on both sides of those calls.
 */
#include <gtest/gtest.h>

#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/host/HeadlessHost.h"
#include "rt/native/Ads.h"
#include "rt/native/CallLog.h"

using rt::native::Ads;
using rt::native::BannerSize;
using rt::native::CallLog;

namespace {

struct AdsTest : ::testing::Test {
  rt::host::HeadlessHost host{800, 600};
  Ads& ads = Ads::instance();
  std::vector<std::string> notices;
  void SetUp() override {
    auto bg = rt::make<rt::Shape>();
    bg->graphics().beginFill(0x204080);
    bg->graphics().drawRect(0, 0, 800, 600);
    host.stage().addChild(bg);
    for (const char* t : {Ads::DISMISSED, Ads::FAILED})
      ads.addEventListener(t, [this](rt::Event& e) { notices.push_back(e.type()); });
  }
  // The last child is drawn over the others. The stage must not be empty here; the background from
  // SetUp sees to that.
  rt::DisplayObject* topChild() {
    auto& st = host.stage();
    return st.getChildAt(st.numChildren() - 1);
  }
  std::uint32_t pixel(int x, int y) {
    // The screenshot comes first so that the renderer's buffer, read below, holds the current
    // scene.
    host.screenshot((::testing::TempDir() + "ads.png").c_str());
    auto& r = host.renderer();
    // The row offset is added before the cast and x after it, so x counts whole 32-bit pixels. The
    // mask drops the top byte, leaving a value to compare with 0x204080.
    return reinterpret_cast<const std::uint32_t*>(r.pixels() + y * r.stride())[x] & 0xFFFFFF;
  }
};

TEST_F(AdsTest, BannerIsDrawnOnTopAtItsPositionAndHidden) {
  // At the bottom, y is the stage height less the banner height: 600 - 50 = 550 for Standard and
  // 600 - 60 = 540 for FullBanner.
  struct Case {
    BannerSize size;
    int position;
    double y;
  } cases[] = {{BannerSize::Standard, Ads::POSITION_TOP, 0},
               {BannerSize::Standard, Ads::POSITION_BOTTOM, 550},
               {BannerSize::FullBanner, Ads::POSITION_BOTTOM, 540},
               {BannerSize::Leaderboard, Ads::POSITION_TOP, 0}};
  for (const auto& c : cases) {
    ads.showBanner(c.size, c.position);
    host.stage().addChild(rt::make<rt::Shape>());  // the app adds later: still below
    ASSERT_TRUE(ads.bannerShown());
    EXPECT_EQ(topChild()->name(), Ads::OVERLAY_NAME);
    auto* banner = ads.overlay()->getChildByName(Ads::BANNER_NAME);
    ASSERT_NE(banner, nullptr);
    auto b = banner->getRect(&host.stage());
    EXPECT_DOUBLE_EQ(b.y, c.y);
    EXPECT_DOUBLE_EQ(b.width, Ads::bannerWidth(c.size));
    EXPECT_DOUBLE_EQ(b.x, (800 - Ads::bannerWidth(c.size)) / 2);
    // The same point, six pixels in from the banner's corner, is read again after hiding, when the
    // background must show through.
    EXPECT_NE(pixel(int(b.x) + 6, int(b.y) + 6), 0x204080u);  // drawn over the scene
    ads.hideBanner();
    EXPECT_FALSE(ads.bannerShown());
    EXPECT_EQ(pixel(int(b.x) + 6, int(b.y) + 6), 0x204080u);
  }
  EXPECT_EQ(CallLog::linesStartingWith("ads.showBanner").size(), 4u);
  EXPECT_TRUE(CallLog::contains("ads.showBanner size=standard position=2"));
}

TEST_F(AdsTest, TheOverlayReturnsOnTopAfterTheAppReordersTheStage) {
  ads.showBanner(BannerSize::Standard, Ads::POSITION_BOTTOM);
  auto late = rt::make<rt::Shape>();
  host.stage().addChildAt(late, 0);
  host.stage().setChildIndex(late.get(), host.stage().numChildren() - 1);  // no "added" for this
  // The move put the shape above the overlay, and the order is checked only after a frame has run.
  host.stepFrame();
  EXPECT_EQ(topChild()->name(), Ads::OVERLAY_NAME);
  ads.hideBanner();
  EXPECT_EQ(ads.overlay()->parent(), nullptr);  // an empty overlay leaves the stage
}

TEST_F(AdsTest, InterstitialIsReadyAfterTheCacheDelayAndDismissedOnClose) {
  ads.cacheInterstitial();
  EXPECT_FALSE(ads.isInterstitialReady());
  // Stops 100 ms short of the delay and then goes 100 ms past it, so the test does not hang on the
  // exact frame.
  host.advance(Ads::CACHE_MS - 100);
  EXPECT_FALSE(ads.isInterstitialReady());
  host.advance(200);
  ASSERT_TRUE(ads.isInterstitialReady());
  ads.showInterstitial();
  ASSERT_TRUE(ads.interstitialShown());
  EXPECT_FALSE(ads.isInterstitialReady());  // shown once
  EXPECT_EQ(topChild()->name(), Ads::OVERLAY_NAME);
  auto* close = ads.overlay()->getChildByName(Ads::INTERSTITIAL_NAME);
  ASSERT_NE(close, nullptr);
  // close is the whole interstitial; the button is a child inside it, and the cast is needed to
  // search those children.
  auto* button = static_cast<rt::DisplayObjectContainer*>(close)->getChildByName(Ads::CLOSE_NAME);
  ASSERT_NE(button, nullptr);
  // Measured in stage coordinates for the tap, which goes to the middle of the button.
  auto b = button->getBounds(&host.stage());
  host.tap(b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_FALSE(ads.interstitialShown());
  EXPECT_EQ(notices, std::vector<std::string>{Ads::DISMISSED});
}

TEST_F(AdsTest, ShowingWhileNotReadyFailsOnALaterFrame) {
  ads.showInterstitial();
  EXPECT_TRUE(notices.empty());  // an SDK notice, never inside the call
  host.stepFrame();
  EXPECT_EQ(notices, std::vector<std::string>{Ads::FAILED});
  EXPECT_FALSE(ads.interstitialShown());
}

TEST_F(AdsTest, ACacheSetToFailSendsFailedInsteadOfBecomingReady) {
  ads.setCacheFails(true);
  ads.cacheInterstitial();
  host.advance(Ads::CACHE_MS + 100);
  EXPECT_FALSE(ads.isInterstitialReady());
  // Compares the whole list, so a failure announced twice would not pass.
  EXPECT_EQ(notices, std::vector<std::string>{Ads::FAILED});
}

TEST_F(AdsTest, KeysAreLoggedAsLengthAndHashOnly) {
  ads.setKeys({"a1b2c3d4", "e5f6a7b8"});
  // Two keys go in and four come out: the rest are filled with "", and k4 is still logged, with
  // length 0.
  ASSERT_EQ(ads.keys().size(), 4u);
  EXPECT_EQ(ads.keys()[2], "");
  auto lines = CallLog::linesStartingWith("ads.setKeys");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("a1b2c3d4"), std::string::npos);
  EXPECT_NE(lines[0].find("k1=" + CallLog::secret("a1b2c3d4")), std::string::npos);
  EXPECT_NE(lines[0].find("k4=<0:"), std::string::npos);
}

}  // namespace
