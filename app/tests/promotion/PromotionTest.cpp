/*
 * Prepares the ground for promotion tests: the suite shares one asset library and one picture
 * server, while each test gets an emptied storage folder and a new host. Listeners put the names
 * of five module events into one list in order of arrival, and count() tallies from it. Tests move
 * time themselves through until() and frames(), which drive the host's virtual clock.
 */
#include "PromotionTest.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "promotion/spread/SpreadEvent.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"
#include "rt/native/CallLog.h"
#include "testkit/base/HostEnd.h"

namespace promotest {

namespace fs = std::filesystem;
using promotion::spread::SpreadEvent;

void PromotionTest::SetUpTestSuite() {
  // One class stands for the whole library: when it is already known, loading is skipped.
  if (!rt::assets::Library::hasClass("spread_close_btn")) {
    ASSERT_TRUE(rt::assets::Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/promotion/promotion.lib.json"))
        << rt::assets::Library::error();
  }
  server_ = std::make_unique<PictureServer>();
  ASSERT_TRUE(server_->running()) << "the picture server did not start";
}

void PromotionTest::TearDownTestSuite() { server_.reset(); }

void PromotionTest::SetUp() {
  auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and the test name keep runs side by side out of each other's folders.
  storage =
      (fs::temp_directory_path() / ("kelvara-promotion-" + std::to_string(::getpid()) + "-" + t->name())).string();
  fs::remove_all(storage);
  fs::create_directories(storage);
  // The root is set before the host is made, so what starts on that host finds the emptied folder.
  rt::io::setRoot(rt::io::Root::Storage, storage);
  makeHost(1024, 768);
}

void PromotionTest::TearDown() {
  testkit::base::endHost(host);
  testkit::base::removeFolder(storage);
}

void PromotionTest::makeHost(int w, int h) {
  // The former host is ended before its successor is built; on the call from SetUp there is none
  // yet.
  testkit::base::endHost(host);
  host = std::make_unique<rt::host::HeadlessHost>(w, h);
  events.clear();
  listen();
}

void PromotionTest::listen() {
  for (const char* type : {SpreadEvent::INIT_COMPLETE, SpreadEvent::SHOW_IMAGE_SUCCESS, SpreadEvent::LOAD_IMAGE_ERROR,
                           SpreadEvent::CLOSE_IMAGE, SpreadEvent::CLICK_IMAGE}) {
    // The name is copied into the handler, which lives on after this loop.
    std::string name = type;
    spread().addEventListener(name, [this, name](rt::Event& e) {
      EXPECT_NE(dynamic_cast<SpreadEvent*>(&e), nullptr);
      events.push_back(name);
    });
  }
}

void PromotionTest::setClock(int y, int m, int d, int hh, int mm, int ss) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = hh;
  tm.tm_min = mm;
  tm.tm_sec = ss;
  // -1 lets mktime work out whether daylight saving time holds on that date.
  tm.tm_isdst = -1;
  std::int64_t at = std::int64_t(std::mktime(&tm)) * 1000;
  // The base is the wanted time less the virtual time already run: for 1000000 ms at virtual time
  // 400 it is 999600, and the two add up again.
  host->runtime().setWallClockBase(at - host->runtime().now());
}

void PromotionTest::writeCounter(const std::string& text) {
  ASSERT_TRUE(rt::io::writeTextAtomic(rt::io::Root::Storage, "sprxx.sav", text));
}

std::optional<std::string> PromotionTest::readCounter() const {
  std::error_code ec;
  // With the error code a failed lookup counts as no file instead of throwing.
  if (!fs::exists(storage + "/sprxx.sav", ec)) return std::nullopt;
  return rt::io::readFileSync(storage + "/sprxx.sav");
}

void PromotionTest::start(const std::string& list, int perDay) {
  spread().init(&host->stage(), nullptr, list, perDay);
  ASSERT_TRUE(until([&] { return spread().ready(); }, 1000));
}

bool PromotionTest::until(const std::function<bool()>& cond, std::int64_t ms) {
  // The condition is tested before the first step and again after the last: 1000 ms allow 100
  // steps of 10, and 0 ms still gives one test without a step.
  for (std::int64_t t = 0; !cond(); t += 10) {
    if (t >= ms) return false;
    host->advance(10);
  }
  return true;
}

void PromotionTest::frames(int n) { host->stepFrames(n); }

int PromotionTest::count(const std::string& event) const {
  int n = 0;
  for (auto& e : events) n += e == event;
  return n;
}

bool PromotionTest::onStage(const rt::DisplayObject* o) const { return o && o->stage() == &host->stage(); }

std::vector<std::string> PromotionTest::browserCalls() const {
  return rt::native::CallLog::linesStartingWith("browser.open");
}

std::string PromotionTest::testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

std::string PromotionTest::unique(const std::string& path) const { return server().url(path + "/" + testName()); }

// In a test named Foo, 120 by 80 gives the path /pic/120x80/Foo.
std::string PromotionTest::pic(int w, int h) const {
  return unique("/pic/" + std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace promotest
