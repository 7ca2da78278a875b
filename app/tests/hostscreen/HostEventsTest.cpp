// The game host screen's answers to the game's requests: the share flow and
// its delays, tips, the share file and text, the fit on each screen class,
// and the launch itself.
#include "FitCases.h"
#include "HostApp.h"

#include "kva/KvaGameEvent.h"
#include "leaderboard/rankUI/RankManager.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Json.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/manager/EffectManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace hosttest {
namespace {

using kva::KvaGameEvent;
using shell::com::display::ui::game::UIGame;
using shell::com::display::ui::game::UIShare;
using shell::com::manager::DataEyeManager;
using shell::com::manager::ShareManager;
using shell::com::vo::GameVO;

// Plays the part of the game: each test opens the app through HostApp's helpers, and most then
// dispatch KvaGameEvent requests on the running game's root and look at what the host did. The
// results are read from the share overlay, the tip layer, the documents folder and the logs of
// native calls. Delayed answers need host->advance, so a check placed straight after send sees
// just what the host did inside the request. Some tests change manager singletons or the device
// profile, and the place of that step between start-up and walkTo matters. Three parameterised
// classes run the same flow over tables of scores, addresses and screen sizes.
class HostEvents : public HostApp {
 protected:
  // Starts to the map and walks into the fixture game, so send and game() have a live screen to
  // work on. ASSERT_NE returns from this helper alone, not from the calling test, and needs a void
  // function.
  void launch(int w = 1024, int h = 768) {
    startToMap(w, h);
    walkTo(FIXTURE_ID);
    ASSERT_NE(game(), nullptr);
  }
  void send(const std::string& type, const rt::Value& data = {}) {
    // The local reference holds the root for the whole dispatch: EXIT_GAME takes the screen down
    // while the event is still being handled.
    rt::Ref<rt::DisplayObject> r(game()->gameRoot());
    r->dispatchEvent(rt::make<KvaGameEvent>(type, data));
  }
  // Collects the words of the tips now in the effect layer, in child order; children of another
  // class are passed over by the cast.
  std::vector<std::string> tips() const {
    std::vector<std::string> out;
    auto* layer = shell::com::manager::EffectManager::I().container.get();
    for (auto& c : layer->children())
      if (auto* t = dynamic_cast<shell::com::display::effect::EffectTips*>(c.get())) out.push_back(t->word());
    return out;
  }
  // Reads shares.log as one JSON object per line and keeps the text fields in the order of
  // sharing, so comparing the whole vector also checks how many shares there were.
  std::vector<std::string> shares() const {
    std::vector<std::string> out;
    std::stringstream s(readFile(documents + "/shares.log"));
    for (std::string l; std::getline(s, l);)
      if (!l.empty()) out.push_back(rt::codec::Json::parse(l)->at("text").get<std::string>());
    return out;
  }
  std::size_t images() const {
    std::size_t n = 0;
    // The comparison adds 1 for a .jpg and 0 otherwise, so shares.log in the same folder is not
    // counted. Subfolders are not entered.
    for (auto& e : fs::directory_iterator(documents)) n += e.path().extension() == ".jpg";
    return n;
  }
  std::string gameName() const { return GameVO::I().playVO()->name; }
};

struct ScoreCase {
  int score;
  bool upload;
  std::string text;  // {1}: the game's name
};

class ShareScores : public HostEvents, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ShareScores, UploadAndText) {
  deferUploads();
  launch();
  const ScoreCase& c = GetParam();
  send(KvaGameEvent::SHOW_SHARE_BUTTON, c.score);
  EXPECT_EQ(uploadDeferred(FIXTURE_ID, c.score), c.upload);
  EXPECT_EQ(game()->share(), nullptr) << "the overlay comes 100 ms later";
  // 150 ms carries the clock past the 100 ms delay, so the overlay must be up now.
  host->advance(150);
  ASSERT_NE(game()->share(), nullptr);
  ASSERT_TRUE(tapName("share_btn"));
  std::string text = c.text;
  // 3 is the length of {1}. Each row needs that mark, because replace throws when find returns
  // npos.
  text.replace(text.find("{1}"), 3, gameName());
  EXPECT_EQ(shares(), std::vector<std::string>{text});
}

// The three kinds of result: 57 is uploaded and shared as points, 0 is shared as points but not
// uploaded, and -1 gives the victory text without a number and no upload.
INSTANTIATE_TEST_SUITE_P(Table, ShareScores,
                         ::testing::Values(ScoreCase{57, true, "嘿嘿，我在《Kelvara-{1}》中获得57分，谁比我厉害呢？"},
                                           ScoreCase{0, false, "嘿嘿，我在《Kelvara-{1}》中获得0分，谁比我厉害呢？"},
                                           ScoreCase{-1, false, "嘿嘿，我在《Kelvara-{1}》中获得了胜利，无人能及！"}));

TEST_F(HostEvents, AHideWithinTheDelayCancelsTheOverlay) {
  launch();
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  // The hide arrives at 50 ms, before the overlay is due at 100. The later 200 ms take the clock
  // to 250, so a timer that survived the hide would have fired by the last check.
  host->advance(50);
  send(KvaGameEvent::HIDE_SHARE_BUTTON);
  EXPECT_FALSE(game()->sharePending());
  host->advance(200);
  EXPECT_EQ(game()->share(), nullptr);
}

TEST_F(HostEvents, AHideTakesTheOverlayBackIntoThePool) {
  launch();
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  host->advance(150);
  // The reference keeps the overlay alive after the screen lets go of it, so its parent and its
  // place in the pool can still be asked for.
  rt::Ref<UIShare> overlay(game()->share());
  ASSERT_TRUE(overlay);
  send(KvaGameEvent::HIDE_SHARE_BUTTON);
  EXPECT_EQ(game()->share(), nullptr);
  EXPECT_EQ(overlay->parent(), nullptr);
  EXPECT_TRUE(shell::qrm::myTools::pools::ObjectPool::holds(overlay.get()));
  send(KvaGameEvent::HIDE_SHARE_BUTTON);  // none on show: nothing
}

TEST_F(HostEvents, LeavingWithinTheDelayShowsNothingLater) {
  launch();
  // A weak handle does not keep the screen alive after the exit. If it is gone the inner checks
  // fall away, and the search of the whole stage still shows that no share button appeared.
  rt::Weak<UIGame> screen(game());
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  send(KvaGameEvent::EXIT_GAME);
  ASSERT_NE(map(), nullptr) << "the exit returns to the map before the request returns";
  host->advance(300);
  EXPECT_EQ(rt::host::ScriptRunner::findVisible(host->stage(), "share_btn"), nullptr);
  if (UIGame* s = screen.get()) {
    EXPECT_EQ(s->share(), nullptr);
    EXPECT_EQ(s->gameRoot(), nullptr);
  }
}

TEST_F(HostEvents, ASecondShowReplacesTheOverlayAndTheNextShareWritesANewFile) {
  launch();
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  host->advance(150);
  // Holding the first picture does two jobs: its width can be read after the overlay has dropped
  // the pixels, and its address cannot be reused, so the comparison with the second picture means
  // something.
  rt::Ref<rt::BitmapData> first(game()->share()->picture());
  ASSERT_TRUE(tapName("share_btn"));
  EXPECT_EQ(images(), 1u);
  EXPECT_EQ(first->width(), 1024) << "the pixels stay while the overlay can share them";
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 20);
  host->advance(150);
  ASSERT_NE(game()->share(), nullptr);
  EXPECT_NE(game()->share()->picture(), first.get());
  EXPECT_EQ(first->width(), 0) << "the earlier picture went with its overlay";
  ASSERT_TRUE(tapName("share_btn"));
  // Two files after two taps: the second picture did not overwrite the first.
  EXPECT_EQ(images(), 2u);
  EXPECT_EQ(shares().size(), 2u);
}

TEST_F(HostEvents, AShareImageThatCannotBeWrittenIsNotSharedAndALaterTapTriesAgain) {
  launch();
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  host->advance(150);
  std::string blocked = base + "/blocked";
  writeFile(blocked, "a file, not a folder");
  // The documents root now names a regular file, so no file can be created beneath it and saving
  // the picture fails. The shared text must not go out without its picture, hence the empty call
  // log.
  rt::io::setRoot(rt::io::Root::Documents, blocked);
  ASSERT_TRUE(tapName("share_btn"));
  EXPECT_TRUE(ShareManager::I().lastFile().empty());
  EXPECT_TRUE(rt::native::CallLog::linesStartingWith("share.").empty()) << rt::native::CallLog::text();
  // The failure is told on the share card, not over the result.
  UIShare* overlay = game()->share();
  ASSERT_TRUE(overlay->tip()->visible());
  EXPECT_EQ(overlay->tipText()->text(), ShareManager::TIPS_SAVE_FAIL);
  EXPECT_TRUE(tips().empty());
  // With the real folder back, the same overlay must still accept a tap: the failure may not use
  // up its one chance to share.
  rt::io::setRoot(rt::io::Root::Documents, documents);
  host->advance(100);
  ASSERT_TRUE(tapName("share_btn"));
  EXPECT_EQ(images(), 1u);
  EXPECT_EQ(shares().size(), 1u);
  EXPECT_EQ(rt::native::CallLog::linesStartingWith("share.share").size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test; whatever follows
  // the saved message is left open here.
  EXPECT_EQ(overlay->tipText()->text().rfind(UIShare::TIPS_SAVED, 0), 0u) << overlay->tipText()->text();
}

// A PC has no share sheet: the picture is saved and the tip says where.
TEST_F(HostEvents, OnAPcThePictureIsSavedAndNothingShared) {
  startToMap();
  // The profile is set between start-up and the walk to the game; launch() runs both in one go and
  // leaves no room for it.
  rt::native::Device::setProfile(*rt::native::DeviceProfile::named("pc"));
  walkTo(FIXTURE_ID);
  ASSERT_NE(game(), nullptr);
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  host->advance(150);
  ASSERT_TRUE(tapName("share_btn"));
  EXPECT_EQ(images(), 1u);
  EXPECT_FALSE(fs::exists(documents + "/shares.log"));
  EXPECT_TRUE(rt::native::CallLog::linesStartingWith("share.").empty()) << rt::native::CallLog::text();
  UIShare* overlay = game()->share();
  ASSERT_TRUE(overlay->tip()->visible());
  // The folder, or as much of its end as the tip's line holds.
  const std::string saved = std::string(UIShare::TIPS_SAVED) + "\n", dots = "…";
  std::string text = overlay->tipText()->text();
  ASSERT_EQ(text.rfind(saved, 0), 0u) << text;
  text.erase(0, saved.size());
  // Takes off the ellipsis if the folder was shortened. For a folder /a/b/documents, a tip ending
  // in "…/documents" leaves "/documents", which must match the last 10 characters of the folder.
  if (text.rfind(dots, 0) == 0) text.erase(0, dots.size());
  const std::string folder = fs::path(ShareManager::I().lastFile()).parent_path().string();
  // At least the 9 characters of "documents" must be left, or an empty text would pass as the end
  // of any folder.
  ASSERT_GE(text.size(), std::string("documents").size());
  // Keeps the unsigned subtraction in the next comparison from wrapping round.
  ASSERT_LE(text.size(), folder.size());
  EXPECT_EQ(folder.compare(folder.size() - text.size(), text.size(), text), 0) << text << " ends " << folder;
  host->advance(UIShare::TIP_MS);
  EXPECT_FALSE(overlay->tip()->visible());
}

struct UrlCase {
  // Put straight into the manager's developer address, in place of whatever start-up left there.
  std::string url;
  bool added;
};

class DeveloperUrl : public HostEvents, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(DeveloperUrl, OnlyAnHttpAddressIsAdded) {
  launch();
  // Set after launch and directly before shareText, which must take up the value at the time of
  // the call.
  DataEyeManager::I().itunesDeveloperUrl = GetParam().url;
  std::string text = ShareManager::shareText(5);
  std::string tail = " " + GetParam().url;
  // True when the text ends with a space and the whole address. The size test comes first because
  // the subtraction is unsigned and would wrap for a shorter text.
  bool added = text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  EXPECT_EQ(added, GetParam().added) << text;
}

// Accepted rows have an http or https scheme and a host, and may carry a port, query, fragment or
// non-ASCII letters. Refused are other schemes, a missing host even with a port given, spaces and
// line breaks, invisible or direction-changing characters, bytes that are not UTF-8, and the
// 320-character address (20 plus 300). The tests are named by index because gtest names take no
// URL characters.
INSTANTIATE_TEST_SUITE_P(
    Table, DeveloperUrl,
    ::testing::Values(UrlCase{"https://apps.example.com/dev/kelvara", true}, UrlCase{"http://example.com", true},
                      UrlCase{"null", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"https://example.com/a b", false}, UrlCase{"https://example.com/\nsecond line", false},
                      UrlCase{"https://example.com/" + std::string(300, 'x'), false}, UrlCase{"http://", false},
                      UrlCase{"https:///path", false}, UrlCase{"https://:80/", false},
                      UrlCase{"https://example.com:8080/dev?id=7#top", true},
                      UrlCase{"https://example.com/\u5E94\u7528", true},    // 应用: text is fine
                      UrlCase{"https://example.com/\u202Egnp.exe", false},  // a right-to-left override
                      UrlCase{"https://exa\u200Bmple.com/", false},         // a zero-width space
                      UrlCase{"https://example.com/\u2066x\u2069", false},  // bidirectional isolates
                      UrlCase{"https://example.com/\xC2\x85", false},       // a C1 control
                      UrlCase{"https://example.com/\xFF", false}),          // no UTF-8
    [](const auto& info) { return "url" + std::to_string(info.index); });

TEST_F(HostEvents, TipsStandAtTheCentreOfTheDesignArea) {
  launch(1136, 640);
  send(KvaGameEvent::SHOW_TIPS, "答对了！");
  ASSERT_EQ(tips(), std::vector<std::string>{"答对了！"});
  auto* tip = shell::com::manager::EffectManager::I().container->getChildAt(0);
  // Half of the 1136 by 640 window: 568 and 320.
  EXPECT_EQ(tip->x(), 568);
  EXPECT_EQ(tip->y(), 320);
}

TEST_F(HostEvents, TheAdvertisementDelayIsOneDebugLine) {
  launch();
  // Held by the test to the end, since the debug text draws into this layer.
  rt::Ref<rt::Sprite> layer = rt::make<rt::Sprite>();
  shell::qrm::myTools::debug::DebugText::I().create(layer.get());
  send(KvaGameEvent::SHOW_SHARE_BUTTON, 10);
  EXPECT_TRUE(rt::native::DebugLog::contains("广告延迟： 1000 毫秒")) << rt::native::DebugLog::text();
  // The request logs a delay of 1000 ms and must not show the advertisement itself; advancing 1100
  // ms passes the delay, and then a call in either ready state counts.
  EXPECT_FALSE(rt::native::CallLog::contains("ads.showInterstitial ready=true"));
  host->advance(1100);
  EXPECT_FALSE(rt::native::CallLog::linesStartingWith("ads.showInterstitial").empty()) << rt::native::CallLog::text();
}

class HostFit : public HostEvents, public ::testing::WithParamInterface<FitCase> {};

TEST_P(HostFit, TheGameIsFittedAndMasked) {
  const FitCase& c = GetParam();
  startToMap(c.w, c.h);
  // Has to be set before the walk, because the fit is worked out when the game opens; that is why
  // launch() is not used.
  DataEyeManager::I().fixGame = c.letterbox;
  walkTo(FIXTURE_ID);
  ASSERT_NE(game(), nullptr);
  rt::DisplayObject* r = game()->gameRoot();
  EXPECT_NEAR(r->x(), c.x, 1e-9);
  EXPECT_NEAR(r->y(), c.y, 1e-9);
  EXPECT_NEAR(r->scaleX(), c.sx, 1e-9);
  EXPECT_NEAR(r->scaleY(), c.sy, 1e-9);
  rt::Rectangle m = game()->maskShape->getBounds(game());
  EXPECT_NEAR(m.x, c.x, 1e-6);
  EXPECT_NEAR(m.width, c.width, 1e-6);
  EXPECT_NEAR(m.height, c.height, 1e-6);
  // The background spans the full window, c.w by c.h, while the mask above covers just the fitted
  // area.
  rt::Rectangle bg = game()->gameBg->getBounds(game());
  EXPECT_NEAR(bg.width, c.w, 1e-6);
  EXPECT_NEAR(bg.height, c.h, 1e-6);
  // Nothing of the game shows in the bands.
  rt::BitmapData shot(c.w, c.h, false, 0xFFFFFFFF);
  shot.draw(*game(), nullptr, true);
  // Runs only where the game starts more than 1 pixel in, so there are bands at the sides. The two
  // points lie at mid height, 5 pixels from either edge, and must have one colour.
  if (c.x > 1) {
    EXPECT_EQ(shot.getPixel(5, c.h / 2), shot.getPixel(c.w - 5, c.h / 2));
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, HostFit, ::testing::ValuesIn(FIT_CASES));

TEST_F(HostEvents, AnIdWithoutAnEntryClassShowsTheTipAndTheMapStays) {
  startToMap();
  // A null class stands for an id that cannot be opened. The walk must then end on the map with a
  // single tip saying that the game failed to load.
  shell::com::manager::LoadGameManager::I().setEntryClass(2, FIXTURE_ID, nullptr);
  walkTo(FIXTURE_ID);
  EXPECT_NE(map(), nullptr);
  EXPECT_EQ(tips(), std::vector<std::string>{"加载游戏失败"});
}

TEST_F(HostEvents, LaunchingTwiceMakesANewRootAndANewScreen) {
  launch();
  // Weak handles allow for both endings: the old screen and root may be freed, or still be held
  // somewhere, but then the root has no parent and the screen is destroyed.
  rt::Weak<UIGame> firstScreen(game());
  rt::Weak<rt::DisplayObject> firstRoot(game()->gameRoot());
  send(KvaGameEvent::EXIT_GAME);
  ASSERT_NE(map(), nullptr);
  EXPECT_TRUE(firstRoot.expired() || firstRoot->parent() == nullptr);
  walkTo(FIXTURE_ID);
  ASSERT_NE(game(), nullptr);
  EXPECT_NE(game(), firstScreen.get());
  EXPECT_NE(game()->gameRoot(), firstRoot.get());
  EXPECT_TRUE(firstScreen.expired() || firstScreen->destroyed()) << "the earlier screen was ended";
}

TEST_F(HostEvents, ReadAndSaveAnswerBeforeTheRequestReturns) {
  launch();
  std::vector<std::string> got;
  // Takes down each answer, with a mark for no value. No clock step follows the requests, so the
  // entries in got show that the answers came inside send.
  auto cb = rt::Value(rt::Callback([&](const rt::Value& v) { got.push_back(v.isNone() ? "<none>" : v.str()); }));
  send(KvaGameEvent::READ_DATA, rt::Value::list({cb}));
  bool saved = false;
  send(KvaGameEvent::SAVE_DATA, rt::Value::list({"a_b", rt::Value::function([&] { saved = true; })}));
  EXPECT_TRUE(saved);
  send(KvaGameEvent::READ_DATA, rt::Value::list({cb}));
  EXPECT_EQ(got, (std::vector<std::string>{"<none>", "a_b"}));
  // The first 20 Base64 characters stand for 15 bytes, {"gameData":["2, which are five whole
  // groups of three, so later text cannot alter them. The match needs gameData to be the first key
  // of the file.
  EXPECT_NE(saveText().find(rt::codec::Base64::encode(std::string("{\"gameData\":[\"2_1_a_b\"]")).substr(0, 20)),
            std::string::npos);
}

}  // namespace
}  // namespace hosttest
