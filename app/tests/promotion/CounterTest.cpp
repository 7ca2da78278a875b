// The per-day show counter and its file "sprxx.sav", across days, months and
// years. Entries without a picture let a show go ahead and end at once, so
// "shown" is read from the failure event every show that went ahead sends.
#include <filesystem>
#include <fstream>

#include "PromotionTest.h"
#include "promotion/spread/BoxSpread.h"
#include "promotion/spread/SpreadEvent.h"
#include "rt/codec/Json.h"

namespace promotest {
namespace {

using promotion::spread::SpreadEvent;
using rt::codec::Json;

// Checks when a show may go ahead and what the counter file holds afterwards, with the clock and
// the old file set by each test. The file is read once the list is started, so both have to be in
// place before that. A show compares the stored date with today's: on the same day the count goes
// on up to the limit, on another day it begins again at 1. Forced shows pass the limit.
struct Day {
  int y, m, d;
};

// An absent file and an empty one are different cases: nullopt leaves no file, "" writes one
// without content. A limit of -1 means no limit, and 0 refuses every show that is not forced.
struct CounterCase {
  const char* what;
  std::optional<std::string> file;  // the counter file before the run
  Day today;
  int limit;
  bool must;
  bool shown;
  int count;  // in the file afterwards (when shown)
};

class Counter : public PromotionTest {
 protected:
  // The file's members, or -100 when it has none.
  static std::pair<int, int> members(const std::optional<std::string>& text) {
    // Missing text, text that does not parse and JSON that is no object all end in -100, a value
    // that no expected count or date can match.
    auto v = text ? Json::parse(*text) : std::nullopt;
    if (!v || !v->is_object()) return {-100, -100};
    return {int(Json::getInt(*v, "showCount", -100)), int(Json::getInt(*v, "date", -100))};
  }
};

TEST_F(Counter, ShowsFollowTheLimitOfTheDay) {
  const std::string today = R"({"showCount":2,"date":20260305})";
  const std::string full = R"({"showCount":3,"date":20260305})";
  const std::vector<CounterCase> cases = {
      {"no file, limit 0", std::nullopt, {2026, 3, 5}, 0, false, false, 0},
      {"no file, limit 0, forced", std::nullopt, {2026, 3, 5}, 0, true, true, 1},
      {"no file, no limit", std::nullopt, {2026, 3, 5}, -1, false, true, 1},
      {"below the limit", today, {2026, 3, 5}, 3, false, true, 3},
      {"at the limit", full, {2026, 3, 5}, 3, false, false, 0},
      {"at the limit, forced: not counted", full, {2026, 3, 5}, 3, true, true, 3},
      {"no limit counts on", R"({"showCount":100,"date":20260305})", {2026, 3, 5}, -1, false, true, 101},
      {"next day", full, {2026, 3, 6}, 3, false, true, 1},
      {"next day, forced: the day's first show is 1", full, {2026, 3, 6}, 3, true, true, 1},
      {"same day of the next month", full, {2026, 4, 5}, 3, false, true, 1},
      {"same day of the next year", full, {2027, 3, 5}, 3, false, true, 1},
      {"across a month's end", R"({"showCount":5,"date":20260131})", {2026, 2, 1}, 5, false, true, 1},
      {"across a year's end", R"({"showCount":5,"date":20251231})", {2026, 1, 1}, 5, false, true, 1},
      {"a day of the month alone is not a date", R"({"showCount":3,"date":5})", {2026, 3, 5}, 3, false, true, 1},
      {"no date member", R"({"showCount":3})", {2026, 3, 5}, 3, false, true, 1},
      {"no count member", R"({"date":20260305})", {2026, 3, 5}, 1, false, true, 1},
      {"not JSON", "not json", {2026, 3, 5}, 1, false, true, 1},
      {"not an object", "[3, 20260305]", {2026, 3, 5}, 1, false, true, 1},
      {"empty file", "", {2026, 3, 5}, 1, false, true, 1},
      {"numbers out of range", R"({"showCount":1e300,"date":-1e300})", {2026, 3, 5}, 1, false, true, 1},
      {"text members", R"({"showCount":"9","date":"20260305"})", {2026, 3, 5}, 1, false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    makeHost(1024, 768);
    // Removes what the case before wrote; otherwise a "no file" case would start from an old
    // count.
    std::filesystem::remove(storage + "/sprxx.sav");
    if (c.file) writeCounter(*c.file);
    setClock(c.today.y, c.today.m, c.today.d, 10);
    // The line has only an id and a name, so a show that is let through fails at once, inside the
    // call, and no waiting is needed.
    start("1||no picture", c.limit);
    EXPECT_EQ(count(SpreadEvent::INIT_COMPLETE), 1);
    // Taken after the start and just before the show, so the comparison below covers the show
    // alone.
    auto before = readCounter();
    spread().show(1, c.must);
    EXPECT_EQ(count(SpreadEvent::LOAD_IMAGE_ERROR), c.shown ? 1 : 0);
    EXPECT_FALSE(spread().showing());
    if (c.shown) {
      auto [n, date] = members(readCounter());
      EXPECT_EQ(n, c.count);
      // The date is one number, year * 10000 + month * 100 + day: 5 March 2026 is 20260305. Month
      // and year take part, so the same day of another month counts as new.
      EXPECT_EQ(date, c.today.y * 10000 + c.today.m * 100 + c.today.d);
    } else {
      EXPECT_EQ(readCounter(), before) << "a refused show writes nothing";
    }
  }
}

TEST_F(Counter, MidnightStartsANewDayWithinOneRun) {
  setClock(2026, 1, 31, 23, 59, 0);
  start("1||no picture", 1);
  spread().show(1);
  // Refused, as the first show has used up the limit of 1.
  spread().show(1);
  EXPECT_EQ(count(SpreadEvent::LOAD_IMAGE_ERROR), 1) << "one a day";
  EXPECT_TRUE(spread().allowShow() == false);
  // 61 seconds from 23:59:00 lead to 00:00:01. Nothing is started or read again, so the new day
  // has to be noticed from the clock alone.
  host->advance(61000);  // past midnight: 1 February
  EXPECT_TRUE(spread().allowShow());
  spread().show(1);
  EXPECT_EQ(count(SpreadEvent::LOAD_IMAGE_ERROR), 2);
  auto [n, date] = members(readCounter());
  EXPECT_EQ(n, 1);
  EXPECT_EQ(date, 20260201);
  EXPECT_FALSE(spread().allowShow());
}

TEST_F(Counter, NothingHappensBeforeTheFileIsReadOrWhileAPromotionIsUp) {
  // Calls init() directly and does not wait, to reach the time before ready() turns true. Even a
  // forced show is refused then.
  spread().init(&host->stage(), nullptr, "1||held||" + unique("/hold"), -1);
  spread().show(1, true);
  EXPECT_FALSE(spread().showing()) << "the counter file has not been read yet";
  EXPECT_FALSE(spread().allowShow());
  ASSERT_TRUE(until([&] { return spread().ready(); }, 1000));
  spread().show(1);
  ASSERT_TRUE(spread().showing());
  auto* box = spread().box();
  int stageChildren = host->stage().numChildren();
  // Neither call may touch the promotion that is up, forced or not, whether its id is in the list
  // or not. The first would also raise the count to 2 if it got through, since there is no limit.
  spread().show(1);
  spread().show(2, true);
  EXPECT_EQ(spread().box(), box);
  EXPECT_EQ(host->stage().numChildren(), stageChildren);
  EXPECT_EQ(spread().showCount, 1);
  // Lets go of the picture request that is still held under this test's name.
  server().release(testName());
}

TEST_F(Counter, AListWithNothingInItStartsNothingAndALaterOneMay) {
  // An empty list must leave started() false, or the real list further down would be ignored as a
  // later call.
  for (const char* text : {"", "null", " \n\r\n "}) {
    spread().init(&host->stage(), nullptr, text, -1);
    EXPECT_FALSE(spread().started()) << '"' << text << '"';
  }
  spread().init(&host->stage(), nullptr, "1||a", 3);
  EXPECT_TRUE(spread().started());
  EXPECT_EQ(spread().totolCount, 3);
  spread().init(&host->stage(), nullptr, "2||b", 5);
  EXPECT_EQ(spread().totolCount, 3) << "later calls do nothing";
  // The second list is dropped together with its limit, not merged into the first.
  EXPECT_EQ(spread().gameDict().count(2), 0u);
}

TEST_F(Counter, AFailedWriteDoesNotStopTheShow) {
  start("1||no picture", -1);
  std::filesystem::remove_all(storage);
  {
    // The inner block closes the stream, so the plain file is in place before the show. The
    // counter file's path then runs through something that is no folder, and writing it fails.
    std::ofstream blocker(storage);  // the storage folder is now a file
  }
  spread().show(1, true);
  EXPECT_EQ(count(SpreadEvent::LOAD_IMAGE_ERROR), 1);
  // Puts the folder back, as it was before the test.
  std::filesystem::remove(storage);
  std::filesystem::create_directories(storage);
}

}  // namespace
}  // namespace promotest
