// The online parameters' reading rules and the advertising policy over a run
// of requests, on a headless runtime with the advertising layer recording.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "rt/host/HeadlessHost.h"
#include "rt/native/Ads.h"
#include "rt/native/Analytics.h"
#include "rt/native/CallLog.h"
#include "rt/native/Device.h"
#include "shell/com/GameConst.h"
#include "shell/com/manager/AdvertisementManager.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace {

using rt::native::CallLog;
using shell::com::manager::AdvertisementManager;
using shell::com::manager::DataEyeManager;

// A flag is on for the exact text "true": capitals, blanks or a trailing CR turn it off. Numbers
// are more lenient about blanks, drop the fraction towards zero (-3.7 gives -3), and are held at
// the largest int when too big. Text that is not a number as a whole gives 0, so "7x" is 0 and not
// 7.
TEST(Params, FlagsAndNumbers) {
  const std::pair<const char*, bool> flags[] = {{"true", true},   {"True", false},   {"1", false},
                                                {" true", false}, {"true\r", false}, {"", false}};
  for (auto [text, on] : flags) EXPECT_EQ(DataEyeManager::flag(text), on) << text;
  const std::pair<const char*, int> numbers[] = {{"20", 20}, {" 35 ", 35}, {"12.9", 12}, {"-3.7", -3},
                                                 {"abc", 0}, {"", 0},      {"7x", 0},    {"1e12", 2147483647}};
  for (auto [text, n] : numbers) EXPECT_EQ(DataEyeManager::number(text), n) << text;
}

// There are three answers: on, off, or no value when the text is empty, "null" or has no line for
// the own channel, baidu.251. A line for the channel without a value counts as off.
TEST(Params, ChannelLines) {
  struct Case {
    std::string text;
    std::optional<bool> value;
  };
  const Case cases[] = {
      {"null", std::nullopt},
      {"", std::nullopt},
      {"baidu.251_true", true},
      {"baidu.251_false", false},
      {"baidu.251", false},
      {"xiaomi.251_true\nbaidu.251_false", false},  // the own channel's line decides, wherever it stands
      {"baidu.251_false\nbaidu.251_true", false},   // the first of them
      {"xiaomi.251_true\nqq.251_false", std::nullopt},
      {"baidu.251_true\r\nxiaomi.251_false", false},  // CR LF leaves "true\r"
      {"baidu.251_true\n", true},
  };
  for (const Case& c : cases) EXPECT_EQ(DataEyeManager::channelValue(c.text), c.value) << c.text;
  std::vector<std::vector<std::string>> looked;
  // The second argument collects the lines looked at, split at the underscore. Reading stops at
  // the channel's first line, so "c_2" is not among them.
  DataEyeManager::channelValue("a_1\nbaidu.251_true\nc_2", &looked);
  EXPECT_EQ(looked, (std::vector<std::vector<std::string>>{{"a", "1"}, {"baidu.251", "true"}}));
}

// Each line is a format and a type. Formats other than banner and full are dropped, an unknown or
// absent type becomes baidu, and repeated formats are kept in their order.
TEST(Params, TypeLines) {
  using L = std::vector<std::pair<std::string, std::string>>;
  auto lines = [](const std::string& text) {
    L out;
    for (auto& t : DataEyeManager::typeLines(text)) out.push_back({t.format, t.type});
    return out;
  };
  EXPECT_EQ(lines("null"), L{});
  EXPECT_EQ(lines("banner_4399"), (L{{"banner", "4399"}}));
  EXPECT_EQ(lines("banner_admob\nfull_4399\nother_4399"), (L{{"banner", "baidu"}, {"full", "4399"}}));
  EXPECT_EQ(lines("full_baidu\nfull"), (L{{"full", "baidu"}, {"full", "baidu"}}));
}

// The pairs are a percentage and a drawn number below 100. A request passes when the draw is at
// least 100 minus the percentage: at 50 a draw of 49.9 fails and 50 passes. So 0 or less never
// passes, and 100 or more always does.
TEST(Params, ChanceOfPercent) {
  const std::tuple<double, double, bool> cases[] = {{100, 0, true},    {100, 99.9, true}, {0, 0, false},
                                                    {0, 99.99, false}, {50, 49.9, false}, {50, 50, true},
                                                    {-5, 99.9, false}, {150, 0, true}};
  for (auto [p, r, pass] : cases) EXPECT_EQ(AdvertisementManager::chance(p, r), pass) << p << " " << r;
}

// A running runtime, the service started and the parameters delivered.
class Policy : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<rt::host::HeadlessHost>();
    // A fixed seed makes the random draws the same on each run.
    host->runtime().seed(5);
    rt::native::Device::setProfile(rt::native::DeviceProfile::android());
    fresh();
  }
  void TearDown() override {
    fresh();
    host.reset();
  }
  // These singletons and the log outlive a test, so they are cleared before and after each one.
  // The log goes last, so that nothing written during the resets is counted later.
  void fresh() {
    AdvertisementManager::reset();
    DataEyeManager::reset();
    rt::native::Analytics::reset();
    rt::native::Ads::reset();
    shell::qrm::myTools::debug::DebugText::I().reset();
    CallLog::clear();
  }
  // The parameters are set before the service starts, and time then runs past their delivery. The
  // reading is called by hand at the end as well, so it is asked for even where the service never
  // started; the built-in values must stand in that case.
  void apply(std::map<std::string, std::string> params) {
    auto& a = rt::native::Analytics::instance();
    a.setParams(std::move(params));
    DataEyeManager::I().init(shell::com::GameConst::DATA_EYE_KEY());
    host->advance(rt::native::Analytics::DELIVERY_MS + 100);
    DataEyeManager::I().configParamsUpdateSuccess();
  }
  // Counts log lines by their beginning, so a prefix may name a call alone or include its first
  // arguments.
  int calls(const std::string& prefix) const { return static_cast<int>(CallLog::linesStartingWith(prefix).size()); }
  std::unique_ptr<rt::host::HeadlessHost> host;
};

// Several parameters act on one another here: the line for the own channel turns isShowMore off
// although its plain flag is on, and fixGame follows the result.
TEST_F(Policy, OverridesKeysAndTypes) {
  apply({{"isShowAd", "true"},
         {"isShowMore", "true"},
         {"isShowMoreMultiPlatform", "baidu.251_false"},
         {"fixGame", "true"},
         {"baiduKeyGroup1", "aaaaaaaa_bbbbbbbb"},
         {"baiduKeyGroup2Per", "0"},
         {"adsConfig", "banner_4399"},
         {"bannerDelay", "-500"}});
  auto& d = DataEyeManager::I();
  EXPECT_FALSE(d.isShowMore);
  EXPECT_FALSE(d.fixGame) << "fixGame is the final isShowMore, whatever its own parameter says";
  EXPECT_EQ(d.baiduKeyGroup1, "aaaaaaaa_bbbbbbbb");
  EXPECT_EQ(d.bannerConfig, "4399");
  // Only the banner's type was configured, so the full-screen one keeps baidu.
  EXPECT_EQ(d.fullConfig, "baidu");
  EXPECT_EQ(d.bannerDelay, -500);

  auto& ads = AdvertisementManager::I();
  ads.init();
  ASSERT_TRUE(ads.hasInit);
  // The group's text is split at the underscore into the first two keys, and the second pair stays
  // empty.
  EXPECT_EQ(rt::native::Ads::instance().keys(), (std::vector<std::string>{"aaaaaaaa", "bbbbbbbb", "", ""}));
  // Set-up asks for one full-screen advertisement in advance, so that a later request can find it
  // ready.
  EXPECT_EQ(calls("ads.cacheInterstitial"), 1);
  // A banner of the type 4399 passes its steps and shows nothing; a negative
  // cool-down ends at once.
  ads.showBanner(100, true);
  EXPECT_TRUE(ads.bannerShown);
  EXPECT_EQ(calls("ads.showBanner"), 0);
  EXPECT_FALSE(ads.bannerEnabled);
  host->stepFrame();
  EXPECT_TRUE(ads.bannerEnabled);
}

// The channel's line turns advertising off, and the keys and types sent along with it are then
// left unread. The built-in ones stay in place.
TEST_F(Policy, AdvertisingOffReadsNoKeysNorTypes) {
  apply({{"isShowAd", "true"},
         {"isShowAdMultiPlatform", "xiaomi.251_true\nbaidu.251_false"},
         {"baiduKeyGroup1", "cccccccc"},
         {"adsConfig", "full_4399"}});
  auto& d = DataEyeManager::I();
  EXPECT_FALSE(d.isShowAd);
  EXPECT_EQ(d.baiduKeyGroup1, shell::com::GameConst::BAIDU_KEY_GROUP1());
  EXPECT_EQ(d.fullConfig, "baidu");
  AdvertisementManager::I().init();
  EXPECT_FALSE(AdvertisementManager::I().hasInit);
  AdvertisementManager::I().showBanner();
  AdvertisementManager::I().showInterstitial();
  // The prefix covers the whole advertising layer: neither the set-up nor the two requests may
  // reach it.
  EXPECT_EQ(calls("ads."), 0);
}

// The first request shows the banner. The next four raise bannerCount to 4 without a call, and the
// fifth shows it again and sets the count back to 0.
TEST_F(Policy, WhileABannerIsShownOnlyEveryFifthRequestShowsItAgain) {
  apply({});
  auto& ads = AdvertisementManager::I();
  ads.init();
  ads.showBanner(100, true);
  EXPECT_EQ(calls("ads.showBanner size=standard position=2"), 1);
  for (int i = 1; i <= 4; ++i) ads.showBanner(100, true);
  EXPECT_EQ(calls("ads.showBanner"), 1);
  EXPECT_EQ(ads.bannerCount, 4);
  ads.showBanner(100, true);
  EXPECT_EQ(calls("ads.showBanner"), 2);
  EXPECT_EQ(ads.bannerCount, 0);
  // The chance is checked before the counting, so a request that fails it leaves the round of five
  // as it was.
  ads.showBanner(0, true);  // a chance that never passes counts nothing
  EXPECT_EQ(ads.bannerCount, 0);
  // Hiding ends the counting as well: the next request shows the banner directly.
  ads.hideBanner();
  EXPECT_EQ(calls("ads.hideBanner"), 1);
  ads.showBanner(100, true);
  EXPECT_EQ(calls("ads.showBanner"), 3) << "no banner shown: the request shows it";
}

TEST_F(Policy, CoolDownsHoldRequestsBack) {
  apply({{"bannerDelay", "1000"}, {"fullAdDelay", "2000"}});
  auto& ads = AdvertisementManager::I();
  ads.init();
  ads.showBanner();
  EXPECT_EQ(calls("ads.showBanner size=standard position=8"), 1);
  // 500 ms into a cool-down of 1000 the request is ignored. The 600 ms that follow bring the time
  // to 1100 ms, so the next one is let through and starts a new cool-down.
  host->advance(500);
  ads.showBanner();
  EXPECT_EQ(ads.bannerCount, 0) << "during the cool-down a request counts nothing";
  host->advance(600);
  ads.showBanner();
  EXPECT_EQ(ads.bannerCount, 1) << "a request that only counts still starts the cool-down";
  EXPECT_FALSE(ads.bannerEnabled);

  // The first full-screen request finds one cached at set-up.
  host->advance(rt::native::Ads::CACHE_MS);
  ads.showInterstitial();
  EXPECT_EQ(calls("ads.showInterstitial ready=true"), 1);
  rt::native::Ads::instance().closeInterstitial();
  host->stepFrame();
  // The wait is longer than caching takes, so the replacement is ready and the cool-down alone can
  // be what stops the next request.
  host->advance(rt::native::Ads::CACHE_MS + 100);
  ads.showInterstitial();
  EXPECT_EQ(calls("ads.showInterstitial"), 1) << "the cool-down holds it back";
  host->advance(2000);
  ads.showInterstitial();
  EXPECT_EQ(calls("ads.showInterstitial ready=true"), 2) << "dismissed, a new one was cached";
}

// The request comes before the cached advertisement has arrived. It shows nothing and asks for
// another, which makes two caching calls together with the one from set-up. It is not kept and
// shown later.
TEST_F(Policy, AFullScreenRequestWithNoneReadyCachesOne) {
  apply({});
  auto& ads = AdvertisementManager::I();
  ads.init();
  ads.showInterstitial();  // the set-up's cache has not arrived yet
  EXPECT_EQ(calls("ads.showInterstitial"), 0);
  EXPECT_EQ(calls("ads.cacheInterstitial"), 2);
  ads.showInterstitial(0);
  EXPECT_EQ(calls("ads.cacheInterstitial"), 2) << "a chance of 0 never passes";
}

// The service does not start under this profile, so the "false" values sent here never arrive and
// both flags stay on. Advertising still does not set up, although isShowAd is true, because the
// platform is checked as well.
TEST_F(Policy, NoServiceOnWindowsLeavesTheBuiltInValues) {
  rt::native::Device::setProfile(*rt::native::DeviceProfile::named("pc"));
  apply({{"isShowAd", "false"}, {"useRank", "false"}});
  auto& d = DataEyeManager::I();
  EXPECT_FALSE(d.started);
  EXPECT_TRUE(d.isShowAd);
  EXPECT_TRUE(d.useRank);
  AdvertisementManager::I().init();
  EXPECT_FALSE(AdvertisementManager::I().hasInit) << "no advertising on Windows";
}

}  // namespace
