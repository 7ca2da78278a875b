// Tables of the client's rules: the registration checks, record reading,
// reply bodies, messages, the timer service and the UI kit's utilities.
#include "LeaderboardTest.h"
#include "leaderboard/rankUI/Message.h"
#include "leaderboard/rankUI/ui/Black.h"
#include "leaderboard/rankUI/ui/TouchScreenButton.h"
#include "leaderboard/rankUI/utils/IMaths.h"
#include "leaderboard/rankUI/utils/MobileSaveLoad.h"
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"
#include "leaderboard/s/Record.h"
#include "leaderboard/uitl/timer/BaseTimer.h"
#include "leaderboard/uitl/timer/BaseTimerEvent.h"
#include "leaderboard/uitl/timer/TimerManager.h"
#include "rt/crypto/Des.h"
#include "rt/display/Shape.h"
#include "rt/events/MouseEvent.h"

namespace ranktest {
namespace {

using leaderboard::main::PostLoaderEx;
using leaderboard::main::RankLib;
using Json = rt::codec::Json::Value;

// Each character takes three bytes in UTF-8, so a check that counted bytes would give other
// results than the ones expected here.
std::string cjk(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "学";
  return s;
}

// The limit is a width of 15, not a length. "A" counts one and a Chinese character two, so seven
// of them and a digit fill 15 while eight make 16. "q" and "z" count two as well: eight of them
// fail, but seven and an "a" pass. The empty name passes here because the register box refuses it
// earlier, with its own tip.
TEST(Checks, Nicknames) {
  struct Case {
    std::string name;
    bool ok;
  };
  const Case cases[] = {
      {std::string(15, 'A'), true},
      {std::string(16, 'A'), false},
      {cjk(7) + "1", true},
      {cjk(8), false},
      {std::string(8, 'q'), false},
      {std::string(7, 'z') + "a", true},
      {"a b", false},
      {"a_b", false},
      {"", true},
      {"小明2", true},
      {"Ann!", false},
      {"😀", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RankLib::checkName(c.name), c.ok) << c.name;
}

TEST(Checks, UserNames) {
  struct Case {
    std::string name;
    bool ok;
  };
  // A plain dot is refused before the @ but required after it, with something behind it. A
  // trailing space fails because the whole text must match. On length, 93 letters and the 6 of
  // "@x.com" make 99 and pass, while 95 make 101 and fail.
  const Case cases[] = {
      {"ab@x.com", true},
      {"a_b-c@x-y.com.cn", true},
      {"a.b@x.com", false},
      {"ab@xcom", false},
      {"@x.com", false},
      {"ab@x.", false},
      {"ab", false},
      {"a\\.b@x.com", true},
      {"ab@x.com ", false},
      {std::string(93, 'a') + "@x.com", true},
      {std::string(95, 'a') + "@x.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(RankLib::checkUserName(c.name), c.ok) << c.name;
}

TEST(Checks, Passwords) {
  struct Case {
    std::string pass;
    bool ok;
  };
  // Letters and digits only, 4 to 20 of them. The last case has four characters but fails on their
  // kind, not on their number.
  const Case cases[] = {{"abc", false},  {"abcd", true},  {std::string(20, '7'), true}, {std::string(21, 'a'), false},
                        {"ab_d", false}, {"ab d", false}, {"密码密码", false}};
  for (const Case& c : cases) EXPECT_EQ(RankLib::checkPassworld(c.pass), c.ok) << c.pass;
}

class Client : public StageTest {};

TEST_F(Client, ARegisterReportsOnlyTheFirstFailureAtOnceAndSendsNothing) {
  // With a server set, the errors below cannot come from having none: they come from the client's
  // own checks, which run before anything is sent.
  leaderboard::main::Settings::setServer("http://127.0.0.1:9");
  struct Case {
    std::string user, pass, nick;
    int code;
  };
  // Each case repairs the field the one before failed on, which shows the order: nickname 1000,
  // user name 1001, password 1002. The first case has three bad fields and still reports one code.
  const Case cases[] = {
      {"a.b@x.com", "ab", "a_b", 1000}, {"a.b@x.com", "ab", "ok", 1001}, {"a@x.com", "ab", "ok", 1002}};
  for (const Case& c : cases) {
    int code = 0, state = 0, type = 0;
    leaderboard::main::Tail t;
    // The caller's own value travels with the request and must come back unchanged as dataEx in
    // the error.
    t.dateEx = rt::Value(7);
    t.errorFun = [&](const leaderboard::s::SError& e) {
      code = static_cast<int>(e.error.toInt());
      state = e.state;
      type = e.type;
      EXPECT_EQ(e.dataEx.toInt(), 7);
    };
    // errorFun has to run inside this call, since the locals it fills are read on the very next
    // lines without a frame in between.
    RankLib::instance().register_(c.user, c.pass, c.nick, nullptr, t);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(state, -2);
    EXPECT_EQ(type, 1);
  }
  // exists() is asked first, so a loader that was never made also counts as idle.
  EXPECT_FALSE(PostLoaderEx::exists() && PostLoaderEx::instance().isLoading) << "nothing was sent";
}

TEST(Records, ConversionsFollowTheLooseRules) {
  using namespace leaderboard::s;
  SRank r;
  // Numbers in text are read, fractions are cut off (15.9 gives 15), a number becomes text where
  // text is wanted, and null leaves the text absent. A member the record lacks is skipped without
  // disturbing the ones after it.
  unSerialize(Json::parse(R"({"rank":"12","topScore":15.9,"playerId":42,"playerName":null,"isBreaking":"x",
                               "unknown":{"a":1},"state":true})"),
              r);
  EXPECT_EQ(r.rank, 12);
  EXPECT_EQ(r.topScore, 15);
  EXPECT_EQ(*r.playerId, "42");
  EXPECT_FALSE(r.playerName);
  EXPECT_TRUE(r.isBreaking);
  EXPECT_EQ(r.state, 1);
  struct Bool {
    const char* json;
    bool v;
  };
  // The text "0" is true because only the empty text is false, while the number 0 is false.
  // Swapping those two rules would change flags that arrive as text.
  for (Bool b : {Bool{"false", false}, Bool{"0", false}, Bool{"\"\"", false}, Bool{"null", false}, Bool{"\"0\"", true},
                 Bool{"2", true}})
    EXPECT_EQ(toBool(Json::parse(b.json)), b.v) << b.json;
  EXPECT_EQ(toInt(Json::parse("\"abc\"")), 0);
  // Cut toward zero: rounding would give -4.
  EXPECT_EQ(toInt(Json::parse("-3.7")), -3);
  EXPECT_EQ(*toText(Json::parse("7.5")), "7.5");
  // Compares by value, so "1.0" and true equal one. An array holding 1 does not.
  for (const char* one : {"1", "\"1\"", "true", "\"1.0\""}) EXPECT_TRUE(looseEqualsOne(Json::parse(one))) << one;
  for (const char* no : {"0", "\"x\"", "null", "[1]"}) EXPECT_FALSE(looseEqualsOne(Json::parse(no))) << no;

  SRanks ranks;
  unSerialize(Json::parse(R"({"ranks":[{"rank":3},{"rank":1},{"rank":2}],"myRank":{}})"), ranks);
  ASSERT_EQ(ranks.ranks.size(), 3u);
  EXPECT_EQ(ranks.ranks[0].rank, 3) << "in the reply's order";
  EXPECT_EQ(ranks.myRank.rank, 0) << "an empty own entry keeps the default";
  SRanks none;
  // Members of the wrong type leave the record at its defaults instead of failing the whole reply.
  unSerialize(Json::parse(R"({"ranks":"x","myRank":null})"), none);
  EXPECT_TRUE(none.ranks.empty());
}

TEST(Bodies, EachFormOfReplyBody) {
  const std::string key = "27093402";
  std::string payload = *rt::crypto::Des::encipherBase64(R"({"state":0,"type":4,"url":"a/b"})", key);
  // Deciphers cleanly but holds a JSON string instead of an object, so it tests the step after the
  // cipher.
  std::string text = *rt::crypto::Des::encipherBase64(R"("oops")", key);
  // Base64 text can contain a slash, which JSON writers may put as a backslash and a slash. The
  // parser has to undo that before deciphering.
  std::string escaped = leaderboard::main::replace(payload, "/", "\\/");
  struct Case {
    std::string body;
    bool ok;
    int state;
  };
  // A body of one line is the payload itself. With a line break in it, the second line is the
  // payload, and a third line is ignored. That is why a payload with a trailing break fails: its
  // second line is empty, as in the last case. State -1 means an empty body, and -2 one that
  // cannot be read.
  const Case cases[] = {
      {payload, true, 0},
      {"hdr\n" + payload, true, 0},
      {"hdr\n" + payload + "\nextra", true, 0},
      {escaped, true, 0},
      {payload + "\n", false, -2},
      {"", false, -1},
      {"garbage", false, -2},
      {text, false, -2},
      {"hdr\n\n" + payload, false, -2},
  };
  for (const Case& c : cases) {
    auto p = PostLoaderEx::parseBody(c.body, key);
    EXPECT_EQ(p.ok, c.ok) << c.body;
    EXPECT_EQ(p.state, c.state) << c.body;
  }
  // The error carries what could be learned: the deciphered text if there was one, otherwise the
  // raw body, and nothing for an empty body.
  EXPECT_EQ(PostLoaderEx::parseBody(text, key).error.str(), "oops");
  EXPECT_EQ(PostLoaderEx::parseBody(payload + "\n", key).error.str(), payload + "\n") << "the whole body";
  EXPECT_TRUE(PostLoaderEx::parseBody("", key).error.isNone());
  EXPECT_FALSE(PostLoaderEx::parseBody(payload, "other key").ok);
}

TEST(Messages, CodesAndTemplates) {
  auto& m = leaderboard::rankUI::Message::I();
  struct Case {
    rt::Value error;
    const char* text;
  };
  // A code counts the same as a number or as text. Zero, unknown codes, free text and a missing
  // error share the general message, so the player does not see a raw transport error.
  const Case cases[] = {{rt::Value(12002), "无效密码或用户名"},
                        {rt::Value("10000"), "链接不上服务器"},
                        {rt::Value(1000), "无效昵称"},
                        {rt::Value(0), "未知错误"},
                        {rt::Value(99), "未知错误"},
                        {rt::Value("the transfer failed"), "未知错误"},
                        {rt::Value(), "未知错误"}};
  for (const Case& c : cases) EXPECT_EQ(m.getErrorMessage(c.error), c.text);
  // Each occurrence of a placeholder is filled, not just the first.
  EXPECT_EQ(m.getString("{0}-{0}-{1}", {"a", "b"}), "a-a-b");
  EXPECT_EQ(m.getString(leaderboard::rankUI::Message::UPLOAD_SCORE_RESULT, {"3"}), "分数提交成功，当前排名第3名");
}

class Timers : public StageTest {};

TEST_F(Timers, AOneShotFiresOnceThenStaysStopped) {
  using namespace leaderboard::uitl::timer;
  // A delay of 5000 ms and one repeat. Both events come from that single firing, the enterFrame
  // event before the complete event.
  auto t = rt::make<BaseTimer>(5000, 1);
  std::vector<std::string> seen;
  std::int64_t at = 0;
  t->addEventListener(BaseTimerEvent::TIMEREVENT_ENTERFRAME, [&](rt::Event& e) {
    seen.push_back(e.type());
    at = rt::getTimer();
  });
  t->addEventListener(BaseTimerEvent::TIMEREVENT_COMPLETE, [&](rt::Event& e) { seen.push_back(e.type()); });
  std::int64_t start = rt::getTimer();
  t->start();
  host->advance(7000);
  EXPECT_EQ(seen, (std::vector<std::string>{"timerEvent_enterFrame", "timerEvent_complete"}));
  // The tolerance is one step of a long timer: such timers move on every tenth tick of about 10
  // ms, so the firing can come up to 100 ms late.
  EXPECT_NEAR(double(at - start), 5000, 100);
  EXPECT_TRUE(t->isStop());
  t->start();
  host->advance(6000);
  EXPECT_EQ(seen.size(), 2u) << "start() does not rerun a used-up timer";
  // Passing true resets the used-up count, so the timer runs its full 5000 ms again and adds two
  // more events.
  t->start(true);
  host->advance(6000);
  EXPECT_EQ(seen.size(), 4u);
  t->dispose();
}

TEST_F(Timers, ShortTimersStepEveryTickLongOnesEveryTenth) {
  using namespace leaderboard::uitl::timer;
  // Counts the manager's calls and then runs the base version, without which the timer would not
  // advance.
  struct Probe : BaseTimer {
    using BaseTimer::BaseTimer;
    void run(int ms) override {
      ++runs;
      BaseTimer::run(ms);
    }
    int runs = 0;
  };
  // A repeat count of 0 keeps both running for the whole second. The delays lie on the two sides
  // of the manager's rule: 50 ms is stepped on each tick, about 100 times in 1000 ms, and 100 ms
  // on every tenth, about 10 times.
  auto fast = rt::make<Probe>(50, 0), slow = rt::make<Probe>(100, 0);
  fast->start();
  slow->start();
  host->advance(1000);
  EXPECT_NEAR(fast->runs, 100, 2);
  EXPECT_NEAR(slow->runs, 10, 1);
  auto& tm = TimerManager::instance();
  int n = tm.timerNums();
  // start() has already registered this timer, so the manager must recognise it. A second entry
  // would step it twice a tick and spoil the count.
  tm.push(fast.get());
  EXPECT_EQ(tm.timerNums(), n) << "registered twice, counted once";
  fast->dispose();
  // Disposing twice must be harmless: a second decrement would leave the count below the number of
  // timers still running, here the slow one.
  fast->dispose();
  EXPECT_EQ(tm.timerNums(), n - 1) << "only a real removal lowers the count";
  slow->dispose();
}

TEST_F(Timers, APooledTimerTakesItsNewDelay) {
  using namespace leaderboard::uitl::timer;
  auto t = rt::make<BaseTimer>(5000, 1);
  // Follows the way a timer is reused: new delay, res(), then start(true). Firing within 500 ms
  // proves that the 300 replaced the 5000 of construction.
  t->setDelay(300);
  t->res();
  int fired = 0;
  t->addEventListener(BaseTimerEvent::TIMEREVENT_COMPLETE, [&](rt::Event&) { ++fired; });
  t->start(true);
  host->advance(500);
  EXPECT_EQ(fired, 1);
  t->dispose();
}

class Kit : public StageTest {};

TEST_F(Kit, PoolsAreLastInFirstOutPerExactClass) {
  using leaderboard::rankUI::utils::poor::ObjectPool;
  using namespace leaderboard::rankUI::ui;
  auto big = ObjectPool::getObject<Black>(1280, 720);
  ObjectPool::disposeObject(big.get());
  // The size is passed to the constructor only. An object from the pool skips construction, so a
  // caller that needs 800 by 480 must set it afterwards.
  auto again = ObjectPool::getObject<Black>(800, 480);
  EXPECT_EQ(again, big);
  EXPECT_EQ(again->rectWidth(), 1280) << "a pooled rectangle keeps its size";
  auto b = ObjectPool::getObject<TouchScreenButton>();
  ObjectPool::disposeObject(b.get());
  // The pool goes by the exact class. TouchScreenButton derives from UIBase, yet asking for a
  // UIBase must not hand out the button lying in the pool.
  EXPECT_NE(ObjectPool::getObject<UIBase>().get(), static_cast<UIBase*>(b.get()));
  EXPECT_EQ(ObjectPool::getObject<TouchScreenButton>(), b);
  // A call with eleven arguments yields an empty reference, so the result needs a check before
  // use.
  EXPECT_FALSE((leaderboard::rankUI::utils::poor::construct<UIBase>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)));
}

TEST_F(Kit, TouchButtonFramesFollowTheirSkin) {
  using namespace leaderboard::rankUI::ui;
  // Frame 1 is the rest state, 2 the pressed one and 3 the disabled or selected one. A skin that
  // lacks the frame stays on 1, which is what the conditional expectations below say.
  for (int frames : {1, 2, 3}) {
    // A clip of that many frames from the library's button art.
    rt::Ref<rt::MovieClip> clip = frames == 3   ? rt::assets::Library::createClip("rank_btn_login")
                                  : frames == 2 ? rt::assets::Library::createClip("rank_row_bg")
                                                : rt::assets::Library::createClip("rank_input");
    // The expectations depend on the art's frame count, so a changed asset stops the test here
    // instead of failing it in a puzzling way.
    ASSERT_EQ(clip->totalFrames(), frames);
    clip->setX(100);
    clip->setY(100);
    host->stage().addChild(clip);
    auto b = rt::make<TouchScreenButton>(Skin(clip));
    EXPECT_EQ(clip->currentFrame(), 1);
    rt::Rectangle r = clip->getBounds(&host->stage());
    double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    host->press(cx, cy);
    EXPECT_EQ(clip->currentFrame(), frames >= 2 ? 2 : 1);
    // Far from the clip, which stands at 100, 100. The release happens out there too, so no click
    // results.
    host->move(900, 700);
    EXPECT_EQ(clip->currentFrame(), 1) << "sliding off brings the rest frame back";
    host->release(900, 700);
    b->setEnabled(false);
    EXPECT_EQ(clip->currentFrame(), frames == 3 ? 3 : 1);
    int clicks = 0;
    b->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event& e) {
      ++clicks;
      EXPECT_EQ(e.currentTarget(), clip.get()) << "the skin, not the wrapper";
    });
    host->tap(cx, cy);
    EXPECT_EQ(clicks, 1) << "a disabled button still hears taps";
    EXPECT_EQ(clip->currentFrame(), frames == 3 ? 3 : 1) << "its frames stay frozen";
    b->setEnabled(true);
    b->setSelected(true);
    EXPECT_EQ(clip->currentFrame(), frames == 3 ? 3 : 1);
    // The next clip stands at the same place, and this one would otherwise lie beneath it on the
    // stage.
    host->stage().removeChild(clip.get());
  }
}

TEST_F(Kit, MathsHelpers) {
  using leaderboard::rankUI::utils::IMaths;
  auto box = rt::make<rt::MovieClip>();
  // The gap at 3 is deliberate. buildList stops at the first missing name, so it finds item1 and
  // item2 but not item4, and a search from 3 to 4 finds nothing.
  for (int i : {1, 2, 4}) {
    auto s = rt::make<rt::Shape>();
    s->setName("item" + std::to_string(i));
    box->addChild(s);
  }
  EXPECT_EQ(IMaths::buildList(box.get()).size(), 2u);
  EXPECT_EQ(IMaths::buildList(box.get(), "item", 3, 4).size(), 0u);
  // With the bounds crossed, the upper one wins: 5 between 10 and 0 gives 0, not 10.
  EXPECT_EQ(IMaths::limitIn(5, 10, 0), 0);
  EXPECT_EQ(IMaths::limitIn(-1, 0, 10), 0);
  EXPECT_EQ(IMaths::limitIn(11, 0, 10), 10);
  std::vector<int> v{3, 1, 2}, empty, one{5};
  IMaths::quickSort(v, [](int x) { return x; });
  IMaths::quickSort(empty, [](int x) { return x; });
  IMaths::quickSort(one, [](int x) { return x; });
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(one, std::vector<int>{5});
  // The repeated 4 and 2 test equal keys, on which a careless partition can loop forever or run
  // out of range.
  std::vector<int> many{9, 4, 7, 4, 1, 8, 2, 2, 6};
  IMaths::quickSort(many, [](int x) { return x; });
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
  IMaths::removeAllIn(box.get());
  EXPECT_EQ(box->numChildren(), 0);
}

TEST_F(Kit, TheStateFileReadsLaterAndWritesWhole) {
  using leaderboard::rankUI::utils::MobileSaveLoad;
  int fails = 0;
  std::optional<std::string> got;
  MobileSaveLoad f("x.sav");
  // No file exists yet. The failure is reported on a later frame, not inside load(), so a caller
  // can finish its own set-up first.
  f.load([&](const std::string& t) { got = t; }, [&] { ++fails; });
  EXPECT_EQ(fails, 0) << "asynchronous";
  host->stepFrame();
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(got);
  // An empty file is a successful load of an empty text, not a failure. The key file cases rely on
  // the difference between empty and missing being harmless.
  f.save("");
  f.load([&](const std::string& t) { got = t; });
  host->stepFrame();
  EXPECT_EQ(got, "");
  f.save("排行榜");
  f.load([&](const std::string& t) { got = t; });
  host->stepFrame();
  EXPECT_EQ(got, "排行榜");
  EXPECT_EQ(readFile(storage + "/x.sav"), "排行榜") << "UTF-8, no byte-order mark";
}

}  // namespace
}  // namespace ranktest
