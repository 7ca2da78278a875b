/*
 * Checks how online parameters reach getParam and what the analytics calls leave in the log.
 * Loaded parameters are held back: they arrive after start, an update request and the delivery
 * delay, and until then getParam answers with the caller's default. The tests of delivery use the
 * shared instance together with a host that moves time on, while the tests of refused input need
 * no delivery and make an Analytics of their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "TestDir.h"
#include "rt/host/HeadlessHost.h"
#include "rt/native/Analytics.h"
#include "rt/native/CallLog.h"

using rt::native::Analytics;
using rt::native::CallLog;

namespace {

struct AnalyticsTest : ::testing::Test {
  rt::host::HeadlessHost host{320, 240};
  Analytics& a = Analytics::instance();
  int updates = 0;
  void SetUp() override {
    // One text, one whole number, one fraction and one boolean, since getParam hands each back as
    // text. If this ASSERT fails, the test body is not run.
    ASSERT_TRUE(a.setParamsJson(R"({"isShowAd":"false","bannerDelay":3000,"ratio":2.5,"useRank":true})"));
    a.addEventListener(Analytics::PARAMS_UPDATED, [this](rt::Event&) { ++updates; });
  }
};

TEST_F(AnalyticsTest, ParametersArriveOnlyAfterTheUpdateRequest) {
  a.start("0123456789ABCDEF", "baidu");
  host.advance(1000);
  // The default "true" differs from the loaded "false", so the answer shows which of the two was
  // used.
  EXPECT_EQ(a.getParam("isShowAd", "true"), "true");  // started, but not asked yet
  a.updateOnlineConfig();
  EXPECT_EQ(a.getParam("isShowAd", "true"), "true");  // asked, not arrived yet
  EXPECT_EQ(updates, 0);
  host.advance(Analytics::DELIVERY_MS + 50);
  EXPECT_EQ(updates, 1);
  const std::pair<const char*, const char*> delivered[] = {
      {"isShowAd", "false"}, {"bannerDelay", "3000"}, {"ratio", "2.5"}, {"useRank", "true"}};
  for (auto [key, want] : delivered) EXPECT_EQ(a.getParam(key, "x"), want) << key;
  EXPECT_EQ(a.getParam("spread", "null"), "null");  // not delivered: the default
}

TEST_F(AnalyticsTest, AnUpdateBeforeStartDeliversNothing) {
  a.updateOnlineConfig();
  host.advance(2000);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(a.delivered());
  EXPECT_EQ(a.getParam("bannerDelay", "0"), "0");
  EXPECT_TRUE(CallLog::contains("analytics.updateOnlineConfig ignored=notStarted"));
}

TEST_F(AnalyticsTest, CallsAreLoggedWithoutTheAppKey) {
  const std::string key = "SECRETKEY1234567";
  a.start(key, "baidu");
  a.resume();
  a.pause();
  a.exit();
  auto lines = CallLog::linesStartingWith("analytics.");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "analytics.start appKey=" + CallLog::secret(key) + " channel=baidu");
  EXPECT_EQ(lines[1], "analytics.resume");
  EXPECT_EQ(lines[2], "analytics.pause");
  EXPECT_EQ(lines[3], "analytics.exit");
  // Searches the whole log, not just the analytics lines, so the key cannot turn up in another
  // entry.
  EXPECT_EQ(CallLog::text().find(key), std::string::npos);
  // Different keys must stay distinguishable in the log, although neither can be read there.
  EXPECT_NE(CallLog::secret("a"), CallLog::secret("b"));
}

TEST(AnalyticsParams, FilesThatAreNoTableOfTextsAndNumbersAreRefused) {
  // The top level must be an object, and a nested object, a list or null is refused as a value.
  // Broken and empty text fail as well, each with a message.
  const char* bad[] = {"[1,2]", "{\"a\":{\"b\":1}}", "{\"a\":[1]}", "{\"a\":null}", "not json", ""};
  Analytics a;
  for (const char* text : bad) {
    std::string err;
    EXPECT_FALSE(a.setParamsJson(text, &err)) << text;
    EXPECT_FALSE(err.empty()) << text;
  }
}

TEST(AnalyticsParams, LoadsAFileWithAByteOrderMark) {
  TestDir dir;
  std::string path = dir.str() + "/params.json";
  std::ofstream(path) << "\xEF\xBB\xBF{\"fixGame\": \"true\", \"fullAdDelay\": -20}";
  rt::host::HeadlessHost host(100, 100);
  Analytics& a = Analytics::instance();
  std::string err;
  ASSERT_TRUE(a.loadParams(path, &err)) << err;
  a.start("k", "baidu");
  // Leads to the same delivery as updateOnlineConfig in the tests above, and it also has to come
  // after start.
  a.requestParamUpdate();
  host.advance(1000);
  EXPECT_EQ(a.getParam("fixGame", ""), "true");
  EXPECT_EQ(a.getParam("fullAdDelay", ""), "-20");
  EXPECT_FALSE(a.loadParams(dir.str() + "/missing.json", &err));
}

// A parameter file that is a FIFO, a device or far too big fails at once.
TEST(AnalyticsParams, SpecialAndHugeFilesAreRefusedWithoutWaiting) {
  TestDir dir;
  const std::string fifo = dir.str() + "/fifo.json", zero = dir.str() + "/zero.json", big = dir.str() + "/big.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", zero);
  // 2 << 20 is 2,097,152 letters inside well-formed JSON, so the size is the only ground for
  // refusing this file.
  std::ofstream(big) << "{\"a\": \"" << std::string(2 << 20, 'x') << "\"}";
  Analytics a;
  // The folder itself is the fourth path, next to the FIFO, the device link and the big file.
  for (const std::string& path : {fifo, zero, big, dir.str()}) {
    std::string err;
    EXPECT_FALSE(a.loadParams(path, &err)) << path;
    EXPECT_FALSE(err.empty()) << path;
  }
}

}  // namespace
