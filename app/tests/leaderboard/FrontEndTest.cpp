// The front end against the local service: readiness, the deferred-call
// queue behind the login box, the key file, the overlays and the boxes' flow.
#include "LeaderboardTest.h"
#include "leaderboard/rankUI/event/RankEvent.h"
#include "leaderboard/rankUI/event/RankEventDispatcher.h"
#include "leaderboard/rankUI/ui/box/BoxBoard.h"
#include "leaderboard/rankUI/ui/box/BoxLogin.h"
#include "leaderboard/rankUI/ui/box/BoxRegister.h"
#include "rt/native/DebugLog.h"

namespace ranktest {
namespace {

using leaderboard::rankUI::RankManager;
using leaderboard::rankUI::UIManager;
using namespace leaderboard::rankUI::ui::box;

// Drives the client as a player would: calls go to RankManager, texts into the boxes, taps go by
// button name, and the results are read from the tip, the queue and the requests the service
// received.
class FrontEnd : public RankTest {
 protected:
  RankManager& m() { return RankManager::I(); }
  template <class B>
  B* shown() {
    // Null when no box is open or the open one is of another class. It reads the current box anew,
    // so wait loops can call it again and again.
    return dynamic_cast<B*>(ui().box.get());
  }
  // Types into the login box and presses its login button.
  void login(const std::string& user, const std::string& pass) {
    // Returns as soon as the button is pressed. The reply comes later, so the caller has to pump
    // for the effect it needs.
    auto* box = shown<BoxLogin>();
    ASSERT_NE(box, nullptr);
    box->username_txt->setText(user);
    box->password_txt->setText(pass);
    ASSERT_TRUE(tapName("login_btn"));
  }
  std::string makePlayer(const std::string& user) {
    std::string kid = registerPlayer(user, "Ann");
    // Registering logs the player in, so the key is dropped again. The account stays on the
    // service and can be used through the login box.
    leaderboard::main::RankLib::instance().init(std::nullopt, 60000);
    return kid;
  }
};

TEST_F(FrontEnd, BeforeTheKeyFileIsReadCallsDoNothing) {
  auto& r = m();
  // init() directly instead of start(), to catch the moment before the key file has been read.
  // Calls made then are dropped, not queued, while registerRank takes effect at once.
  r.init(&host->stage(), nullptr, 60000);
  r.registerRank(1, "单词");  // registration works at once
  r.getRanks(1);
  r.uploadScore(1, 10);
  EXPECT_FALSE(r.ready());
  EXPECT_TRUE(r.queueList.empty());
  EXPECT_EQ(ui().box, nullptr);
  // Reading the file ends on a later frame. Afterwards the queue is still empty, so the early
  // calls are not made up for.
  host->stepFrame();
  host->stepFrame();
  EXPECT_TRUE(r.ready());
  EXPECT_EQ(r.boards().at(1).name, "单词");
  EXPECT_TRUE(r.queueList.empty());
}

TEST_F(FrontEnd, ALoggedOutUploadWaitsForTheLoginAndThenGoesOut) {
  makePlayer("ann@x.com");
  start();
  m().uploadScore(3, 120);
  ASSERT_NE(shown<BoxLogin>(), nullptr) << "the login box came up";
  // The upload is held as a queued call and reaches the service only after the login succeeds.
  ASSERT_EQ(m().queueList.size(), 1u);
  EXPECT_TRUE(sent(3).empty());
  login("ann@x.com", "abcd1234");
  EXPECT_NE(ui().loading, nullptr);
  EXPECT_NE(ui().loadingBlack, nullptr) << "input is blocked while logging in";
  // Waits for the request and for the tip, because the request is on record before its reply has
  // come back.
  pump([&] { return !sent(3).empty() && tip().find("分数提交成功") != std::string::npos; });
  EXPECT_EQ(ui().box, nullptr) << "the box closed";
  EXPECT_EQ(ui().loading, nullptr);
  auto three = sent(3);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_EQ(three[0]["score"], 120);
  // The board number is added to the base given at init: 60000 + 3.
  EXPECT_EQ(three[0]["id"], 60003);
  EXPECT_EQ(three[0]["override"], false);
  EXPECT_EQ(tip(), "分数提交成功，当前排名第1名");
  EXPECT_TRUE(m().queueList.empty());
  EXPECT_NE(keyFile().find("\"kid\""), std::string::npos);
}

TEST_F(FrontEnd, TheLoginTipComesFirstThenTheQueuedCallsInOrder) {
  makePlayer("ann@x.com");
  start();
  m().uploadScore(2, 50);
  m().getRanks(2);
  ASSERT_EQ(m().queueList.size(), 2u);
  login("ann@x.com", "abcd1234");
  // Collects each change of the tip. The first entry is whatever stands there before the login's
  // reply, so the login message is expected at index 1.
  std::vector<std::string> tips;
  pump([&] {
    if (tips.empty() || tips.back() != tip()) tips.push_back(tip());
    return shown<BoxBoard>() && !sent(4).empty() && ui().loading == nullptr;
  });
  EXPECT_EQ(tips.at(1), "成功登陆");
  // The upload and the board request are compared by their place at the end of the list, which
  // leaves out the registration and the login before them.
  auto all = peer.requests();
  ASSERT_GE(all.size(), 3u);
  EXPECT_EQ(all[all.size() - 2]["type"], 3) << "the upload went before the board";
  EXPECT_EQ(all[all.size() - 1]["type"], 4);
  ASSERT_NE(shown<BoxBoard>(), nullptr);
  pump([&] { return shown<BoxBoard>()->listBoard->holdsResult(); });
  EXPECT_EQ(shown<BoxBoard>()->name_txt->text(), "游戏2");
}

TEST_F(FrontEnd, ClosingTheBoxDropsTheQueueAndThePassword) {
  makePlayer("ann@x.com");
  start();
  m().uploadScore(1, 10);
  // Kept across the closing on purpose: the box is reused, and the same pointer must come back
  // when the login is shown again.
  auto* box = shown<BoxLogin>();
  ASSERT_NE(box, nullptr);
  box->username_txt->setText("ann@x.com");
  box->password_txt->setText("abcd1234");
  ASSERT_TRUE(tapName("close_btn"));
  EXPECT_EQ(ui().box, nullptr);
  EXPECT_EQ(ui().boxBlack, nullptr);
  EXPECT_TRUE(m().queueList.empty());
  // Shown again, the same box keeps the user name but not the password.
  m().showLogin();
  ASSERT_EQ(shown<BoxLogin>(), box);
  EXPECT_EQ(box->username_txt->text(), "ann@x.com");
  EXPECT_EQ(box->password_txt->text(), "");
  EXPECT_TRUE(box->password_txt->field()->displayAsPassword());
  // Logs in now with an empty queue. The upload dropped by the closing must not reappear, which
  // the check for type 3 requests confirms.
  box->password_txt->setText("abcd1234");
  ASSERT_TRUE(tapName("login_btn"));
  pump([&] { return !m().kid.empty(); });
  settle();
  EXPECT_TRUE(sent(3).empty()) << "nothing was replayed";
  EXPECT_EQ(box->password_txt->text(), "") << "cleared after the login";
}

TEST_F(FrontEnd, TypingGoesIntoTheFieldPressedUpToItsLimit) {
  start();
  m().showLogin();
  auto* box = shown<BoxLogin>();
  rt::Rectangle r = box->username_txt->field()->getBounds(&host->stage());
  // A tap inside the field gives it the keyboard, and typeText goes to whichever field was pressed
  // last.
  host->tap(r.x + 20, r.y + r.height / 2);
  host->typeText("ann@x.com");
  EXPECT_EQ(box->username_txt->text(), "ann@x.com");
  // 9 characters are already in, so 11 more fit, "-and-a-very", and the rest is cut off.
  host->typeText("-and-a-very-long-tail");
  EXPECT_EQ(box->username_txt->text(), "ann@x.com-and-a-very") << "20 characters at most";
  r = box->password_txt->field()->getBounds(&host->stage());
  host->tap(r.x + 20, r.y + r.height / 2);
  host->typeText("abcd");
  EXPECT_EQ(box->password_txt->text(), "abcd");
  EXPECT_EQ(box->password_txt->field()->shownText().find("abcd"), std::string::npos) << "masked";
  // Deletes from the real text behind the mask, so text() drops to three characters.
  EXPECT_TRUE(host->stage().deleteBackward());
  EXPECT_EQ(box->password_txt->text(), "abc");
  host->tap(5, 5);  // outside any field
  EXPECT_FALSE(host->stage().editingText());
}

TEST_F(FrontEnd, ALoginErrorKeepsTheBoxItsTextsAndTheQueue) {
  makePlayer("ann@x.com");
  start();
  m().getRanks(1);
  login("ann@x.com", "wrong123");
  pump([&] { return tip() == "无效密码或用户名"; });
  EXPECT_EQ(tip(), "无效密码或用户名");
  auto* box = shown<BoxLogin>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->username_txt->text(), "ann@x.com");
  // The queued call stays, so a second try with the right password would still carry it out.
  EXPECT_EQ(m().queueList.size(), 1u);
  EXPECT_EQ(ui().loading, nullptr);
}

TEST_F(FrontEnd, TheBoxesCheckTheirFieldsInOrder) {
  start();
  m().showLogin();
  struct Case {
    std::string user, pass, tip;
  };
  // Both checks are made by the box itself, the user name before the password, and one tip is
  // shown at a time.
  for (const Case& c : {Case{"", "", "请输入用户名"}, Case{"a@b.cn", "", "请输入密码"}}) {
    shown<BoxLogin>()->username_txt->setText(c.user);
    shown<BoxLogin>()->password_txt->setText(c.pass);
    ASSERT_TRUE(tapName("login_btn"));
    EXPECT_EQ(tip(), c.tip);
  }
  ASSERT_TRUE(tapName("register_btn"));
  auto* reg = shown<BoxRegister>();
  ASSERT_NE(reg, nullptr);
  struct Reg {
    std::string user, nick, pass, again, tip;
  };
  // Each row passes the checks of the rows above and fails the next one. The box first looks for
  // empty fields and for two equal passwords, and only then do RankLib's rules apply, nickname
  // before user name before password.
  const Reg regs[] = {
      {"", "", "", "", "请输入用户名"},
      {"a@b.cn", "", "", "", "请输入昵称"},
      {"a@b.cn", "Ann", "", "", "请输入密码"},
      {"a@b.cn", "Ann", "abcd", "", "请再次输入密码"},
      {"a@b.cn", "Ann", "abcd", "abce", "两次输入的密码不一致"},
      {"a@b.cn", "Ann_1", "abcd", "abcd", "无效昵称"},
      {"a.b@c.cn", "Ann", "abcd", "abcd", "无效用户名"},
      {"a@b.cn", "Ann", "ab_d", "ab_d", "无效密码"},
  };
  for (const Reg& c : regs) {
    reg->username_txt->setText(c.user);
    reg->playername_txt->setText(c.nick);
    reg->password_txt->setText(c.pass);
    reg->passwordAgain_txt->setText(c.again);
    ASSERT_TRUE(tapName("register_btn"));
    EXPECT_EQ(tip(), c.tip) << c.user << " " << c.nick;
  }
  // Gives a request sent by mistake the time to arrive, without which the empty list would prove
  // nothing.
  settle();
  EXPECT_TRUE(peer.requests().empty()) << "nothing was sent";
  // A field takes at most 20 characters.
  reg->username_txt->setText(std::string(25, 'a'));
  EXPECT_EQ(reg->username_txt->text().size(), 20u);
  // A registration that passes logs the player in.
  reg->username_txt->setText("new@b.cn");
  reg->password_txt->setText("abcd");
  reg->passwordAgain_txt->setText("abcd");
  reg->playername_txt->setText("小明");
  ASSERT_TRUE(tapName("register_btn"));
  // kid is filled once the reply has been handled, so it marks the end of the login that follows a
  // registration.
  pump([&] { return !m().kid.empty(); });
  EXPECT_EQ(tip(), "成功登陆");
  EXPECT_EQ(ui().box, nullptr);
  EXPECT_EQ(reg->password_txt->text(), "");
  EXPECT_EQ(reg->passwordAgain_txt->text(), "");
}

// One key file and the key the client should take from it. The empty text and the null pointer are
// separate cases: a file with nothing in it, and no file.
struct KeyCase {
  const char* text;  // nullptr: no file
  const char* kid;   // "" logged out
};

// GoogleTest finds this by its argument type and uses it to name the case in a failure. The two
// cases that would print as nothing get a wording of their own.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << (!c.text ? "no file" : *c.text ? c.text : "empty file"); }

class KeyFile : public FrontEnd, public ::testing::WithParamInterface<KeyCase> {};

// A number is taken as text, so 123 gives "123". Null, a missing member, text that is not JSON, an
// empty file and no file lead to the same state: logged out, with no error.
TEST_P(KeyFile, SetsTheKeyIdOrLeavesThePlayerLoggedOut) {
  if (GetParam().text) writeKeyFile(GetParam().text);
  start();
  EXPECT_EQ(m().kid, GetParam().kid);
  m().getRanks(1);
  // Being logged in means having a kid that is not empty, so the login box must come up in exactly
  // the other cases.
  EXPECT_EQ(shown<BoxLogin>() != nullptr, std::string(GetParam().kid).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, KeyFile,
                         ::testing::Values(KeyCase{R"({"kid":"K42"})", "K42"}, KeyCase{R"({"kid":123})", "123"},
                                           KeyCase{R"({"kid":null})", ""}, KeyCase{"{}", ""}, KeyCase{"not json", ""},
                                           KeyCase{"", ""}, KeyCase{nullptr, ""}));

TEST_F(FrontEnd, ARestartReadsTheKeyFileAndNeedsNoLogin) {
  makePlayer("ann@x.com");
  start();
  m().getRanks(4);
  login("ann@x.com", "abcd1234");
  pump([&] { return shown<BoxBoard>() != nullptr && ui().loading == nullptr; });
  std::string kid = m().kid;
  ASSERT_FALSE(kid.empty());
  EXPECT_EQ(keyFile(), "{\"kid\":\"" + kid + "\"}");
  for (const auto& e : std::filesystem::directory_iterator(storage))
    EXPECT_EQ(e.path().filename(), "rankuixx.sav") << "no temporary file stays behind";

  // The storage folder outlives the host, so the new host finds the key file as an app would after
  // a restart.
  stopHost();
  makeHost();
  start();
  EXPECT_EQ(m().kid, kid);
  m().uploadScore(4, 33);
  EXPECT_EQ(ui().box, nullptr) << "no login box";
  pump([&] { return tip().find("分数提交成功") != std::string::npos; });
  auto three = sent(3);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_EQ(three[0]["keyId"], kid);
}

TEST_F(FrontEnd, WithNoServiceTheLeaderboardSaysSoAndSendsNothing) {
  // Without a server the call ends at the tip: it neither opens the login box nor waits in the
  // queue, since no login could release it.
  leaderboard::main::Settings::clearServer();
  start();
  m().getRanks(1);
  EXPECT_EQ(tip(), "链接不上服务器");
  EXPECT_EQ(ui().box, nullptr);
  EXPECT_TRUE(m().queueList.empty());
  m().uploadScore(1, 10);
  EXPECT_EQ(tip(), "链接不上服务器");
  settle();
  EXPECT_TRUE(peer.requests().empty());
}

TEST_F(FrontEnd, ATimeOutShowsItsTipAndTakesTheIndicatorDown) {
  writeKeyFile(R"({"kid":"K42"})");
  start();
  // The service takes the request but keeps its reply back, so only the client's own time limit
  // can end the exchange.
  peer.fault("hold");
  m().getRanks(1);
  EXPECT_NE(ui().loading, nullptr);
  EXPECT_EQ(ui().loadingBlack, nullptr) << "the board box stays usable";
  // 5100 / 41 is 124 in whole numbers, and with 2 more that makes 126 frames, or 5166 ms at 41 ms
  // a frame, enough to pass the limit.
  for (int i = 0; i < 5100 / 41 + 2; ++i) host->stepFrame();
  EXPECT_EQ(tip(), "超时，请稍后再试");
  EXPECT_EQ(ui().loading, nullptr);
  // Lets go of the reply held back above, so the service is not left waiting on it when the test
  // ends.
  peer.release();
}

// A hostile service: gzip that inflates to 1 GiB, 100 MB of plain text, a
// chunked body without end. Each exchange ends once its reply passes the
// transport's limit, as any failed exchange does (the first row): the tip, a
// board without rows, nothing kept.
TEST_F(FrontEnd, AFarTooLargeReplyEndsAsAFailedExchange) {
  using leaderboard::main::PostLoaderEx;
  writeKeyFile(R"({"kid":"K42"})");
  start();
  // Each round asks for a new board, so the boardId check shows that the box has followed this
  // request and is not left over from the round before.
  int board = 0;
  for (const char* fault : {"status500", "bomb", "huge", "endless"}) {
    SCOPED_TRACE(fault);
    // Largest body is a running maximum. Reset here, it belongs to this fault alone.
    rt::net::Http::resetLargestBody();
    peer.fault(fault);
    m().getRanks(++board);
    ASSERT_TRUE(pump([&] { return ui().loading == nullptr; }));
    EXPECT_EQ(tip(), "未知错误");
    auto* box = shown<BoxBoard>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->boardId(), board);
    EXPECT_FALSE(box->listBoard->holdsResult()) << "no rows";
    EXPECT_FALSE(PostLoaderEx::instance().isLoading);
    EXPECT_EQ(rt::net::Http::active(), 0u);
    // The extra 64u << 10 is 65,536 bytes of slack, since the limit can only be noticed after the
    // data that crosses it has arrived.
    EXPECT_LE(rt::net::Http::largestBody(), PostLoaderEx::MAX_REPLY_BYTES + (64u << 10)) << "kept at most the limit";
  }
  // One request for each of the four faults: a failed exchange is not repeated.
  EXPECT_EQ(sent(4).size(), 4u);
}

TEST_F(FrontEnd, OverlaysTipsAndScale) {
  struct Size {
    int w, h;
    double scale;
  };
  // Each scale equals the shorter side divided by 640: 720 gives 1.125, 1536 gives 2.4 and 640
  // gives 1.
  for (Size s : {Size{1280, 720, 1.125}, Size{2048, 1536, 2.4}, Size{640, 960, 1}}) {
    stopHost();
    makeHost(s.w, s.h);
    start(s.w, s.h);
    EXPECT_DOUBLE_EQ(UIManager::fitScale(), s.scale);
  }
  stopHost();
  makeHost();
  start();
  m().showTips("一");
  // Within the 3 s of the first tip, but late enough for the fade to have begun. The replacement
  // must start at full alpha.
  host->advance(2500);
  EXPECT_LT(ui().tips->alpha(), 1) << "fading";
  m().showTips("二");
  EXPECT_EQ(tip(), "二") << "replaced at once";
  EXPECT_EQ(ui().tips->alpha(), 1);
  EXPECT_EQ(ui().tipsLayer->numChildren(), 1);
  // If the first tip's timer were still running, it would take the second tip down after about 500
  // ms, long before this check.
  host->advance(2900);
  EXPECT_EQ(ui().tipsLayer->numChildren(), 1) << "the second keeps its own 3 s";
  host->advance(200);
  EXPECT_EQ(ui().tipsLayer->numChildren(), 0) << "gone 3 s after it went up";
  // The returned number marks who asked for the indicator. After the second showLoading it is out
  // of date, so hideLoading(a) changes nothing, while the call without a number takes the
  // indicator down.
  int a = m().showLoading(true);
  m().showLoading(false);
  EXPECT_EQ(ui().loadingBlack, nullptr) << "a second showLoading adds no blocker";
  ui().hideLoading(a);
  EXPECT_NE(ui().loading, nullptr) << "the indicator belongs to the later request";
  m().hideLoading();
  EXPECT_EQ(ui().loading, nullptr);
  // The layers stand on the stage above what was there, in order.
  auto& st = host->stage();
  // The client's layers are the last five children of the stage, with the tips on top and the
  // box's blocker lowest.
  int n = st.numChildren();
  EXPECT_EQ(st.getChildAt(n - 1)->name(), "tipsLayer");
  EXPECT_EQ(st.getChildAt(n - 5)->name(), "boxBlackLayer");
}

TEST_F(FrontEnd, ABoardResultForAnotherBoardIsDropped) {
  writeKeyFile(R"({"kid":"K42"})");
  start();
  m().getRanks(5);
  auto* box = shown<BoxBoard>();
  ASSERT_NE(box, nullptr);
  // The reply to the real request has to be dealt with first, or it could overwrite the values of
  // the event made by hand.
  settle();
  auto ev = rt::make<leaderboard::rankUI::event::RankEvent>(leaderboard::rankUI::event::RankEvent::GET_RANKS_RESULT);
  ev->boardId = 6;
  ev->own.rank = 3;
  leaderboard::rankUI::event::RankEventDispatcher::I().dispatchEvent(ev);
  EXPECT_EQ(box->rankItem->rank(), 0);
  EXPECT_FALSE(box->rankItem->visible());
  // The same event is sent again with only the board changed, so nothing but the board number can
  // explain why it is accepted now.
  ev->boardId = 5;
  leaderboard::rankUI::event::RankEventDispatcher::I().dispatchEvent(ev);
  EXPECT_EQ(box->rankItem->rank(), 3);
  EXPECT_TRUE(box->rankItem->visible());
}

TEST_F(FrontEnd, NothingSecretReachesTheDebugLog) {
  makePlayer("ann@x.com");
  start();
  m().uploadScore(1, 10);
  login("ann@x.com", "abcd1234");
  // The last check needs a kid: searching for an empty text finds it at position 0, and the test
  // would fail for no reason.
  pump([&] { return !m().kid.empty(); });
  settle();
  // Read only after the login, the replayed upload and their replies, so that each of these steps
  // has had its chance to write to the log.
  std::string log = rt::native::DebugLog::text();
  EXPECT_EQ(log.find("abcd1234"), std::string::npos);
  EXPECT_EQ(log.find(leaderboard::main::Settings::keyText()), std::string::npos);
  EXPECT_EQ(log.find(m().kid), std::string::npos);
}

}  // namespace
}  // namespace ranktest
