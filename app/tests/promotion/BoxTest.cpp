// The promotion box against the local picture server: the picture fitted and
// its close button, taps, the cache, failures and the time-out.
#include <map>

#include "PromotionTest.h"
#include "promotion/spread/BoxSpread.h"
#include "promotion/spread/ImageLoader.h"
#include "promotion/spread/SpreadEvent.h"
#include "promotion/spread/ui/Black.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Sprite.h"
#include "rt/events/MouseEvent.h"
#include "rt/native/CallLog.h"
#include "rt/net/Http.h"

namespace promotest {
namespace {

using promotion::spread::BoxSpread;
using promotion::spread::ImageLoader;
using promotion::spread::SpreadEvent;
using promotion::spread::ui::Black;

// Drives a promotion from its list text to the picture on a headless stage and down again, with
// the pictures coming from the local server. A test builds a host, starts the list and shows an
// entry by id; the fixture waits until the recorded events or the state tell that the show has
// ended one way or the other. After that the tests read the box, the blocker, the image cache and
// the browser calls. A promotion has to be closed before the next one is shown, since a show does
// nothing while one is up.
class Box : public PromotionTest {
 protected:
  // Shows the entry and waits for its outcome.
  bool showAndWait(int id = 0, bool must = true) {
    // A true result does not prove that the picture came: a failed load ends the wait as well,
    // because showing() turns false. A test that needs the picture has to check the box or the
    // events too.
    spread().show(id, must);
    return until([&] { return !spread().showing() || count(SpreadEvent::SHOW_IMAGE_SUCCESS) > shown_; });
  }
  void SetUp() override {
    PromotionTest::SetUp();
    shown_ = 0;
  }
  // Searches the stage's direct children by type, so null means that no blocker is up.
  Black* blocker() const {
    for (auto& c : host->stage().children())
      if (auto* b = dynamic_cast<Black*>(c.get())) return b;
    return nullptr;
  }
  // Successes already accounted for. A test that shows several entries without clearing its events
  // must raise this after each one, or the next wait ends at once on an old success.
  int shown_ = 0;
};

// The expected values fit the smaller of w / 854 and h / 480, rounded to one decimal and not below
// 1. For 1024 x 768 that is 1024 / 854 = 1.199, so 1.2; for 1920 x 1080 it is 2.248, so 2.2; 800 x
// 480 would give 0.9 and stays at 1.
TEST(BoxScale, CloseButtonScaleFollowsTheStage) {
  struct Case {
    int w, h;
    double scale;
  };
  for (auto c : {Case{800, 480, 1}, Case{1024, 768, 1.2}, Case{1280, 720, 1.5}, Case{854, 640, 1},
                 Case{2048, 1536, 2.4}, Case{1920, 1080, 2.2}})
    EXPECT_DOUBLE_EQ(BoxSpread::scaleFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST_F(Box, APictureIsFittedIntoTheStageWithItsCloseButton) {
  makeHost(1280, 720);
  start("1||Sums||" + pic(640, 640) + "||" + server().url("/app/1"));
  ASSERT_TRUE(showAndWait(1));
  EXPECT_EQ(count(SpreadEvent::SHOW_IMAGE_SUCCESS), 1);
  BoxSpread* box = spread().box();
  ASSERT_TRUE(box);
  EXPECT_TRUE(onStage(box) && box->visible());
  ASSERT_TRUE(blocker());
  EXPECT_EQ(host->stage().getChildIndex(blocker()) + 1, host->stage().getChildIndex(box))
      << "box right above the blocker";
  // The height limits the scale: 720 / 640 = 1.125 makes the picture 720 wide, which leaves (1280
  // - 720) / 2 = 280 on each side.
  rt::Rectangle r = box->img->getBounds(&host->stage());
  EXPECT_DOUBLE_EQ(r.x, 280);
  EXPECT_DOUBLE_EQ(r.y, 0);
  EXPECT_DOUBLE_EQ(r.width, 720);
  EXPECT_DOUBLE_EQ(r.height, 720);
  EXPECT_EQ(box->img->bitmapWidth, 640);
  EXPECT_DOUBLE_EQ(box->btnScale, 1.5);
  // The button sits 30 units, times its scale, inside the picture's top right corner: 280 + 720 -
  // 30 * 1.5 = 955 across and 30 * 1.5 = 45 down.
  EXPECT_DOUBLE_EQ(box->close_btn->x(), 955);
  EXPECT_DOUBLE_EQ(box->close_btn->y(), 45);
  EXPECT_DOUBLE_EQ(box->close_btn->scaleX(), 1.5);
  rt::Rectangle b = blocker()->getBounds(&host->stage());
  EXPECT_EQ(b.width, 1280);
  EXPECT_EQ(b.height, 720);
  EXPECT_TRUE(host->screenshot(std::string(PROMOTION_OUT) + "/promotion_1280x720.png"));
}

TEST_F(Box, AWidePictureOnATallerStageTouchesTheSides) {
  makeHost(1024, 768);
  start("1||Wide||" + pic(854, 480));
  ASSERT_TRUE(showAndWait(1));
  rt::Rectangle r = spread().box()->img->getBounds(&host->stage());
  EXPECT_DOUBLE_EQ(r.x, 0);
  EXPECT_DOUBLE_EQ(r.width, 1024);
  // Here the width limits the scale: 480 * 1024 / 854 is about 575.6 high, so about 96.2 stays
  // free above and below. The ratio has no exact binary value, hence the small tolerance.
  EXPECT_NEAR(r.y, (768 - 480 * 1024.0 / 854) / 2, 1e-9);
  EXPECT_NEAR(spread().box()->close_btn->x(), 1024 - 30 * 1.2, 1e-9);
  EXPECT_TRUE(host->screenshot(std::string(PROMOTION_OUT) + "/promotion_1024x768.png"));
}

TEST_F(Box, TapsOnThePictureOpenOnlyWebAddresses) {
  struct Case {
    std::string target;  // the entry's fourth field ("-" for none)
    bool opens;
  };
  const std::string app = server().url("/app/word-fun?from=kelvara");
  const std::vector<Case> cases = {{app, true},
                                   {"-", false},
                                   {"", false},
                                   {"null", false},
                                   {"javascript:alert(1)", false},
                                   {"file:///etc/passwd", false},
                                   {"intent://x#Intent;end", false}};
  makeHost(1280, 720);
  std::string list;
  // Ids start at 1 because 0 has a meaning of its own in show(). For "-" the separator is left out
  // too, so the field is absent, while "" leaves an empty field behind.
  for (std::size_t i = 0; i < cases.size(); ++i)
    list += std::to_string(i + 1) + "||App||" + pic(640, 640) + (cases[i].target == "-" ? "" : "||" + cases[i].target) +
            "\n";
  start(list);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].target);
    // Clearing the events sets the success count back to 0, which is why shown_ can stay 0 through
    // the whole loop.
    events.clear();
    rt::native::CallLog::clear();
    ASSERT_TRUE(showAndWait(int(i + 1)));
    // Both points lie in the picture, which covers x 280 to 1000, and away from the close button
    // at (955, 45).
    host->tap(640, 360);
    host->tap(400, 600);
    EXPECT_EQ(count(SpreadEvent::CLICK_IMAGE), 2) << "every tap is heard";
    EXPECT_TRUE(spread().showing()) << "the promotion stays up";
    std::vector<std::string> expected;
    // Each of the two taps opens the address, so the same call is expected twice; for the other
    // targets the expected list stays empty.
    if (cases[i].opens) expected.assign(2, "browser.open url=" + cases[i].target);
    EXPECT_EQ(browserCalls(), expected);
    host->tap(spread().box()->close_btn->x(), spread().box()->close_btn->y());
    EXPECT_EQ(count(SpreadEvent::CLOSE_IMAGE), 1);
    EXPECT_FALSE(spread().showing());
  }
}

TEST_F(Box, TheBlockerTakesEveryTapOutsideThePicture) {
  makeHost(1280, 720);
  auto under = rt::make<rt::Sprite>();
  under->graphics().beginFill(0x336699);
  under->graphics().drawRect(0, 0, 1280, 720);
  int taps = 0;
  under->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++taps; });
  // Added before the promotion starts, so the blocker comes to lie above it.
  host->stage().addChild(under);
  start("1||App||" + pic(640, 640) + "||" + server().url("/app/1"));
  // Shows that the sprite does hear taps at this point; without it, the unchanged count further
  // down would prove nothing.
  host->tap(100, 100);
  EXPECT_EQ(taps, 1);
  ASSERT_TRUE(showAndWait(1));
  host->tap(100, 100);  // beside the picture
  host->tap(1200, 700);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(count(SpreadEvent::CLICK_IMAGE), 0);
  EXPECT_TRUE(browserCalls().empty());
  host->tap(955, 45);
  EXPECT_EQ(count(SpreadEvent::CLOSE_IMAGE), 1);
  EXPECT_EQ(blocker(), nullptr);
  // Only the sprite is left on the stage, so its taps arrive again.
  EXPECT_EQ(host->stage().numChildren(), 1);
  host->tap(100, 100);
  EXPECT_EQ(taps, 2);
}

TEST_F(Box, ASecondShowComesFromTheCacheWithoutARequest) {
  makeHost(1280, 720);
  const std::string a = pic(640, 640);
  start("0||A||" + a);
  ASSERT_TRUE(showAndWait());
  BoxSpread* box = spread().box();
  host->tap(955, 45);
  events.clear();
  // No wait follows on purpose: the success event must already be there when the call returns.
  spread().show(0, true);  // drawn at once, inside the call
  EXPECT_EQ(count(SpreadEvent::SHOW_IMAGE_SUCCESS), 1);
  EXPECT_EQ(spread().box(), box) << "the same box from the pool";
  EXPECT_TRUE(box->visible());
  // The server counts by path, so the host part of the address is cut off first.
  EXPECT_EQ(server().count(a.substr(a.find("/pic/"))), 1);
  EXPECT_TRUE(ImageLoader::cached(a));
}

TEST_F(Box, TheCacheKeepsWhatFitsItsLimit) {
  makeHost(1280, 720);
  // At four bytes a pixel these take 1,638,400, 1,640,960 and 3,686,400 bytes. The limit is
  // 3,145,728, so the first two fit singly but not together, and the third does not fit at all.
  const std::string a = pic(640, 640), b = pic(640, 641), huge = pic(1280, 720);
  ImageLoader::setCacheLimit(3u << 20);  // one 640 x 640 picture and a little
  start("1||A||" + a + "\n2||B||" + b + "\n3||C||" + huge);
  for (int id : {1, 2, 3}) {
    ASSERT_TRUE(showAndWait(id));
    EXPECT_EQ(count(SpreadEvent::SHOW_IMAGE_SUCCESS), id) << "shown, cached or not";
    // Ids run 1, 2, 3 with one success each, so the id is also the running total.
    shown_ = id;
    host->tap(spread().box()->close_btn->x(), spread().box()->close_btn->y());
  }
  EXPECT_FALSE(ImageLoader::cached(a)) << "made room for the later one";
  // The oversized picture must not push out what is already stored: it is shown, but the cache
  // stays as it was.
  EXPECT_TRUE(ImageLoader::cached(b));
  EXPECT_FALSE(ImageLoader::cached(huge)) << "larger than the whole cache";
  EXPECT_LE(ImageLoader::cacheBytes(), 3u << 20);
}

struct FailCase {
  const char* what;
  std::string path;  // on the server; "" for the address as given
  std::string address;
  // With 0 the clock may not move, so the failure has to come out of show() itself, before any
  // request could be answered.
  std::int64_t within;  // virtual ms the failure may take
};

TEST_F(Box, AFailedLoadTakesThePromotionDownAtOnce) {
  const std::vector<FailCase> cases = {
      {"404", "/missing", "", 1000},
      {"not a picture", "/text", "", 1000},
      {"too many pixels", "/big/4000x3000", "", 1000},
      {"nobody listening", "", "http://127.0.0.1:1/a.png", 1000},
      {"not a web address", "", "ftp://127.0.0.1/a.png", 0},
      {"a local file", "", "file:///etc/hostname", 0},
      {"no picture address", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new host, and the counts of exactly one failure and no success below rely
    // on its events starting from none.
    makeHost(1024, 768);
    std::string address = c.path.empty() ? c.address : unique(c.path);
    start("0||X||" + address + "||" + server().url("/app/x"));
    spread().show(0, true);
    EXPECT_TRUE(until([&] { return count(SpreadEvent::LOAD_IMAGE_ERROR) == 1; }, c.within));
    EXPECT_FALSE(spread().showing());
    EXPECT_EQ(spread().box(), nullptr);
    EXPECT_EQ(host->stage().numChildren(), 0) << "blocker and box gone";
    EXPECT_EQ(count(SpreadEvent::SHOW_IMAGE_SUCCESS), 0);
    EXPECT_FALSE(ImageLoader::cached(address));
  }
}

TEST_F(Box, AHeldPictureTimesOutAndIsNeverShown) {
  makeHost(1024, 768);
  const std::string held = unique("/hold");
  start("0||Slow||" + held);
  spread().show(0, true);
  // The clock runs on without waiting for the held picture.
  host->runtime().advance(4900);
  EXPECT_TRUE(spread().showing());
  ASSERT_TRUE(spread().box());
  EXPECT_FALSE(spread().box()->visible()) << "hidden while the picture loads";
  EXPECT_TRUE(blocker());
  EXPECT_EQ(count(SpreadEvent::LOAD_IMAGE_ERROR), 0);
  // 4900 + 200 = 5100 ms in all, so the time-out has to fall between these two points.
  host->runtime().advance(200);
  EXPECT_EQ(count(SpreadEvent::LOAD_IMAGE_ERROR), 1);
  EXPECT_FALSE(spread().showing());
  EXPECT_EQ(host->stage().numChildren(), 0);
  server().release(testName());
  // Gives the late answer time to arrive; it must neither bring the promotion back nor enter the
  // cache.
  host->advance(1000);
  EXPECT_EQ(count(SpreadEvent::SHOW_IMAGE_SUCCESS), 0);
  EXPECT_FALSE(ImageLoader::cached(held));
  EXPECT_EQ(rt::net::Http::active(), 0u) << "the abandoned load was dropped";
}

TEST_F(Box, IdZeroFirstElseAnyEntryWithTheSameChance) {
  makeHost(1280, 720);
  // A fixed seed makes the draws the same on every run, so the spread checked below cannot fail by
  // chance now and then.
  host->runtime().seed(7);
  start("1||A||" + pic(64, 64) + "\n\n2||B||" + pic(64, 65) + "\n3||C||" + pic(64, 66));
  for (int id : {1, 2, 3}) {  // every picture into the cache
    ASSERT_TRUE(showAndWait(id));
    shown_ = count(SpreadEvent::SHOW_IMAGE_SUCCESS);
    host->tap(spread().box()->close_btn->x(), spread().box()->close_btn->y());
  }
  std::map<int, int> picked;
  for (int i = 0; i < 600; ++i) {
    spread().show(0, true);  // no id 0 (the blank line gave none): a random one
    ASSERT_TRUE(spread().showing());
    ++picked[spread().box()->spread().id];
    // Without this the next show would be ignored and the same entry counted again.
    spread().hide();
  }
  // 600 draws over three entries give 200 each on average, with a standard deviation of about
  // 11.5, so a margin of 50 is wide for an even draw yet catches a clear bias.
  ASSERT_EQ(picked.size(), 3u);
  for (auto [id, n] : picked) EXPECT_NEAR(n, 200, 50) << "entry " << id;
  // All 603 shows were forced. The first one opens the day with 1, and the others leave it there.
  EXPECT_EQ(spread().showCount, 1) << "forced shows are not counted";
}

TEST_F(Box, AnEntryWithIdZeroIsTheOneTheSettingsBoxGets) {
  makeHost(1280, 720);
  // The entry with id 3 stands first, so taking simply the first line would fail. The two zero
  // entries differ in picture height, which tells whose picture was loaded.
  start("3||C||" + pic(64, 64) + "\n0||Zero||" + pic(640, 640) + "\n0||Later zero||" + pic(640, 480));
  ASSERT_TRUE(showAndWait(0));
  EXPECT_EQ(spread().box()->spread().gameName, "Later zero") << "a later line with the same id wins";
  EXPECT_EQ(spread().box()->img->bitmapHeight, 480);
}

}  // namespace
}  // namespace promotest
