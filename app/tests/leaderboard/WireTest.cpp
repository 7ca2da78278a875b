// The transport and the service client against the local service, through
// the real HTTP exchange, the DES envelope and the leaderboard's own clock.
#include "LeaderboardTest.h"
#include "leaderboard/main/ErrorConst.h"
#include "leaderboard/uitl/timer/TimerManager.h"
#include "rt/crypto/Des.h"
#include "rt/time/Runtime.h"

namespace ranktest {
namespace {

using leaderboard::main::PostLoaderEx;
using leaderboard::main::RankLib;
using leaderboard::main::Tail;
using leaderboard::s::SError;
using leaderboard::s::SRank;
using leaderboard::s::SRanks;
using leaderboard::s::SRegister;
using Json = rt::codec::Json::Value;

// Each test starts with the client initialised for game 60000 and without a key id, on top of
// RankTest's own set-up.
class Wire : public RankTest {
 protected:
  void SetUp() override {
    RankTest::SetUp();
    RankLib::instance().init(std::nullopt, 60000);
  }
  RankLib& lib() { return RankLib::instance(); }
  // Moves the exchanges on until the service holds n replies (a minute at most).
  bool awaitHeld(int n) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // held() asks on a connection of its own, so it is answered while a tested reply is kept back.
    // Its -1 for no answer never equals the counts waited for, and the loop then runs into the
    // minute.
    while (peer.held() != n) {
      if (std::chrono::steady_clock::now() > until) return false;
      rt::net::Http::awaitReplies(5);
    }
    return true;
  }
};

TEST_F(Wire, RegisterLoginUploadAndBoards) {
  std::string kid = registerPlayer("ann@x.com", "Ann");
  ASSERT_FALSE(kid.empty());
  EXPECT_EQ(*lib().kid(), kid);

  // A second player, then the first logs in again and both upload to board 3.
  RankLib::instance().init(std::nullopt, 60000);
  std::string bob = registerPlayer("bob@x.com", "Bob");
  SRank up;
  lib().uploadScore(60003, 80, 1, false, [&](const SRank& r) { up = r; });
  pump([&] { return up.rank != 0; });
  EXPECT_EQ(up.rank, 1);
  EXPECT_EQ(up.topScore, 80);

  std::optional<SRegister> in;
  lib().login("ann@x.com", "abcd1234", [&](const SRegister& r) { in = r; });
  pump([&] { return in.has_value(); });
  ASSERT_TRUE(in);
  EXPECT_EQ(*in->Kid, kid);
  EXPECT_EQ(*in->playerName, "Ann");
  // Cleared, or the rank left from Bob's upload would end the wait at once.
  up = {};
  lib().uploadScore(60003, 120, 1, false, [&](const SRank& r) { up = r; });
  pump([&] { return up.rank != 0; });
  EXPECT_EQ(up.rank, 1);
  EXPECT_TRUE(up.isBreaking);

  std::optional<SRanks> board;
  lib().getRanks(60003, 1, 20, [&](const SRanks& r) { board = r; });
  pump([&] { return board.has_value(); });
  ASSERT_TRUE(board);
  ASSERT_EQ(board->ranks.size(), 2u);
  EXPECT_EQ(*board->ranks[0].playerName, "Ann");
  EXPECT_EQ(board->ranks[0].topScore, 120);
  EXPECT_EQ(*board->ranks[1].playerName, "Bob");
  EXPECT_EQ(board->ranks[1].rank, 2);
  EXPECT_EQ(board->myRank.rank, 1) << "the own entry";
  EXPECT_EQ(board->myRank.playerId, board->ranks[0].playerId);

  // Around the player: the own entry with the ones near it.
  board.reset();
  lib().getMyRankRange(60003, 10, 9, [&](const SRanks& r) { board = r; });
  pump([&] { return board.has_value(); });
  ASSERT_TRUE(board);
  EXPECT_EQ(board->ranks.size(), 2u);
}

TEST_F(Wire, ServiceErrorsReachTheErrorCallbackWithTheirCodeAndCompanion) {
  registerPlayer("ann@x.com", "Ann");
  struct Case {
    std::function<void(Tail)> call;
    int code;
  };
  const Case cases[] = {
      {[&](Tail t) { lib().register_("ann@x.com", "abcd1234", "Ann", nullptr, t); }, 12000},
      {[&](Tail t) { lib().login("nobody@x.com", "abcd1234", nullptr, t); }, 12001},
      {[&](Tail t) { lib().login("ann@x.com", "wrong123", nullptr, t); }, 12002},
  };
  for (const Case& c : cases) {
    std::optional<SError> e;
    Tail t;
    t.dateEx = rt::Value("companion");
    // The caller's own value comes back with the error: what goes in as Tail::dateEx arrives as
    // SError::dataEx.
    t.errorFun = [&](const SError& x) { e = x; };
    c.call(t);
    pump([&] { return e.has_value(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->state, 1);
    EXPECT_EQ(e->error.toInt(), c.code);
    EXPECT_EQ(e->dataEx.str(), "companion");
  }
}

TEST_F(Wire, RequestsCarryTheirMembers) {
  // Logged out: keyId is null.
  lib().getRanks(60003, 1, 20);
  lib().getMyRankRange(60003, 10, 9);
  lib().uploadScore(60003, 120, 1, false);
  settle();
  auto four = sent(4), six = sent(6), three = sent(3);
  ASSERT_EQ(four.size(), 1u);
  ASSERT_EQ(six.size(), 1u);
  ASSERT_EQ(three.size(), 1u);
  // Ranks 1 to 20 go out counted from 0, as 0 to 19.
  EXPECT_EQ(four[0]["begin"], 0);
  EXPECT_EQ(four[0]["end"], 19);
  EXPECT_EQ(four[0]["id"], 60003);
  EXPECT_EQ(four[0]["gameid"], 60000);
  EXPECT_TRUE(four[0]["keyId"].is_null());
  // The range around the player is sent differently: the arguments 10 and 9 become begin 11 and
  // end 9.
  EXPECT_EQ(six[0]["begin"], 11);
  EXPECT_EQ(six[0]["end"], 9);
  EXPECT_EQ(three[0]["score"], 120);
  EXPECT_TRUE(three[0]["score"].is_number_integer());
  EXPECT_EQ(three[0]["override"], false);
  EXPECT_EQ(three[0]["rankType"], 1);
  ASSERT_TRUE(three[0]["requestTime"].is_number_integer());
  // Read as 64 bits, because the value is far past the range of a 32-bit int.
  EXPECT_GE(three[0]["requestTime"].get<std::int64_t>(), 1767225600000);
  // The password never comes back from the service's log.
  registerPlayer("cat@x.com", "Cat", "secret99");
  EXPECT_EQ(sent(1).back()["passworld"], "***");
  // The raw log text is searched as well, so the password can't stand in some other member.
  EXPECT_EQ(Peer::http(peer.port(), "GET", "/_control/requests", "").find("secret99"), std::string::npos);
}

TEST_F(Wire, APlusInTheCipherTextSurvivesTheForm) {
  // A request whose cipher text holds "+": the form value is percent-encoded.
  for (int score = 1; score < 400; ++score) {
    Json j = {{"type", 3}, {"score", score}};
    auto c = rt::crypto::Des::encipherBase64(j.dump(), leaderboard::main::Settings::keyText());
    // Base64 uses + as a digit, but a form decoder reads a bare + as a space, which would spoil
    // the cipher text. The loop takes the first score whose text holds one and expects it as %2B.
    if (c->find('+') == std::string::npos) continue;
    EXPECT_NE(rt::net::Http::formEncode({{"content", *c}}).find("%2B"), std::string::npos);
    break;
  }
  std::string kid = registerPlayer("ann@x.com", "Ann");
  int answered = 0;
  // Thirty different scores give thirty different cipher texts, and one that arrived damaged would
  // miss its success callback.
  for (int score = 1; score <= 30; ++score) lib().uploadScore(60001, score, 1, true, [&](const SRank&) { ++answered; });
  pump([&] { return answered == 30; }, 2000);
  EXPECT_EQ(answered, 30) << "every enciphered request was read by the service";
}

TEST_F(Wire, TheQueueKeepsItsOrderAlsoWhenACallbackSends) {
  std::vector<std::string> order;
  auto& t = PostLoaderEx::instance();
  auto req = [&](const std::string& name, std::function<void()> then = nullptr) {
    t.request(peer.url(), Json{{"type", 8}}, [&order, name, then](const Json&, const rt::Value&) {
      order.push_back(name);
      if (then) then();
    });
  };
  // A goes out at once, so only B and C are queued below. D is asked for inside A's callback, when
  // both already wait, and must line up behind them.
  req("A", [&] { req("D"); });
  req("B");
  req("C");
  EXPECT_TRUE(t.isLoading);
  EXPECT_EQ(t.queued(), 2u);
  pump([&] { return order.size() == 4; });
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(sent(8).size(), 4u);
}

TEST_F(Wire, ThreeRequestsEachEndInTheirOwnCallback) {
  registerPlayer("ann@x.com", "Ann");
  std::vector<std::string> got;
  Tail err;
  err.errorFun = [&](const SError& e) { got.push_back("error " + std::to_string(e.error.toInt())); };
  // The requests wait one behind the other; the failed login ends in its error callback without
  // stopping the two after it.
  lib().login(
      "ann@x.com", "wrong123", [&](const SRegister&) { got.push_back("login"); }, err);
  lib().uploadScore(60002, 5, 1, false, [&](const SRank& r) { got.push_back("rank " + std::to_string(r.rank)); });
  lib().login(
      "ann@x.com", "abcd1234", [&](const SRegister&) { got.push_back("login"); }, err);
  pump([&] { return got.size() == 3; });
  EXPECT_EQ(got, (std::vector<std::string>{"error 12002", "rank 1", "login"}));
}

// A fault the service plays on one reply, and how the client must report it. State -1 goes with
// bodies that are empty, too large or sent with status 500, -2 with bodies that arrived but are no
// usable reply.
struct FaultCase {
  const char* fault;
  int state;          // 0: success
  const char* error;  // the SError's text, "" none, "*" the raw body
};

// gtest finds this function by its name and prints the fault instead of the struct's raw bytes
// when a case fails.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.fault; }

class Faults : public Wire, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(Faults, EachBodyEndsAsItShould) {
  const FaultCase& c = GetParam();
  registerPlayer("ann@x.com", "Ann");
  // Reset after the registration, so that the mark measures only the faulty exchange.
  rt::net::Http::resetLargestBody();
  // Armed for one reply only, so it has to come after the registration, which would otherwise use
  // it up.
  peer.fault(c.fault);
  std::optional<SError> e;
  std::optional<SRanks> ok;
  Tail t;
  t.errorFun = [&](const SError& x) { e = x; };
  lib().getRanks(
      60001, 1, 20, [&](const SRanks& r) { ok = r; }, t);
  pump([&] { return e || ok; });
  EXPECT_LE(rt::net::Http::largestBody(), PostLoaderEx::MAX_REPLY_BYTES + (64u << 10))
      << "no reply kept past the limit";
  if (c.state == 0) {
    ASSERT_TRUE(ok) << (e ? e->error.toText() : "");
    return;
  }
  ASSERT_TRUE(e);
  EXPECT_EQ(e->state, c.state);
  EXPECT_EQ(e->type, 4);
  std::string want = c.error;
  if (want == "*") EXPECT_FALSE(e->error.str().empty());
  else if (want.empty()) EXPECT_TRUE(e->error.isNone());
  else EXPECT_EQ(e->error.str(), want);
}

// The first three are unusual but usable replies and have to succeed. One extra line feed already
// makes a reply unusable, while the oversized ones end as failed transfers.
INSTANTIATE_TEST_SUITE_P(Table, Faults,
                         ::testing::Values(FaultCase{"two_line", 0, ""}, FaultCase{"escaped", 0, ""},
                                           FaultCase{"no_myrank", 0, ""}, FaultCase{"trailing_lf", -2, "*"},
                                           FaultCase{"empty", -1, ""},
                                           FaultCase{"garbage", -2, "<html>not a reply</html>"},
                                           FaultCase{"json_text", -2, "oops"}, FaultCase{"not_object", -2, "[]"},
                                           FaultCase{"status500", -1, "*"}, FaultCase{"bomb", -1, "*"},
                                           FaultCase{"huge", -1, "*"}, FaultCase{"endless", -1, "*"}));

TEST_F(Wire, ALoginReplyWithoutAKeyIdIsNoSuccess) {
  registerPlayer("ann@x.com", "Ann");
  // init without a key id drops the one left by the registration; otherwise the check below for no
  // key id could not hold.
  RankLib::instance().init(std::nullopt, 60000);
  for (const char* fault : {"no_kid", "not_object"}) {
    peer.fault(fault);
    std::optional<SError> e;
    bool success = false;
    Tail t;
    t.errorFun = [&](const SError& x) { e = x; };
    lib().login(
        "ann@x.com", "abcd1234", [&](const SRegister&) { success = true; }, t);
    pump([&] { return e.has_value() || success; });
    EXPECT_FALSE(success) << fault;
    ASSERT_TRUE(e) << fault;
    EXPECT_EQ(e->state, -2);
    EXPECT_FALSE(lib().kid()) << "the client stays without a key id";
  }
}

TEST_F(Wire, AStateTextOneIsAServiceError) {
  std::optional<SError> e;
  Tail t;
  t.errorFun = [&](const SError& x) { e = x; };
  peer.fault("state_text");
  lib().login("nobody@x.com", "abcd1234", nullptr, t);
  pump([&] { return e.has_value(); });
  ASSERT_TRUE(e);
  // The state arrives as text and still has to be taken as the number 1, with the service's error
  // code kept.
  EXPECT_EQ(e->state, 1);
  EXPECT_EQ(e->error.toInt(), 12001);
}

// Lets one request time out while the service holds its reply, then has the late reply arrive
// beside a newer request, whose callback must be the only one to run.
TEST_F(Wire, AHeldReplyTimesOutOnceAndItsLateReplyChangesNothing) {
  registerPlayer("ann@x.com", "Ann");
  peer.fault("hold");
  int timeouts = 0, replies = 0, errors = 0;
  std::int64_t sentAt = rt::getTimer(), firedAt = -1;
  Tail t;
  t.dateEx = rt::Value("mine");
  t.timeOutFtn = [&](const rt::Value& ex) {
    ++timeouts;
    firedAt = rt::getTimer();
    EXPECT_EQ(ex.str(), "mine");
  };
  t.errorFun = [&](const SError&) { ++errors; };
  lib().getRanks(
      60001, 1, 20, [&](const SRanks&) { ++replies; }, t);
  // The request must have reached the service before the clock moves on, or the time-out could
  // come before there is a reply to hold.
  ASSERT_TRUE(awaitHeld(1)) << "the service holds the reply";
  // The clock runs on without waiting for the network; the reply stays held.
  while (rt::getTimer() - sentAt < 6000) host->stepFrame();
  EXPECT_EQ(timeouts, 1);
  // The allowance of 100 ms covers the step from frame to frame, as the 5000 ms need not end
  // exactly on one.
  EXPECT_NEAR(static_cast<double>(firedAt - sentAt), 5000, 100);
  EXPECT_FALSE(PostLoaderEx::instance().isLoading);

  // The next request goes out at once; the late release disturbs nothing.
  int next = 0;
  // Sent before the release, so the late reply and this one are under way together.
  lib().getRanks(60001, 1, 20, [&](const SRanks&) { ++next; });
  peer.release();
  ASSERT_TRUE(pump([&] { return next == 1; }));
  ASSERT_TRUE(awaitHeld(0)) << "the held reply went out";
  // The predicate is never true, so this runs to its end and gives a late or second callback time
  // to show.
  pump([] { return false; }, 10);
  EXPECT_EQ(next, 1);
  EXPECT_EQ(replies, 0);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(leaderboard::uitl::timer::TimerManager::instance().timerNums(), 0) << "timers went back to the pool";
}

TEST_F(Wire, NoEndpointSendsNothingAndSaysSo) {
  leaderboard::main::Settings::clearServer();
  std::optional<SError> e;
  Tail t;
  t.errorFun = [&](const SError& x) { e = x; };
  lib().getRanks(60001, 1, 20, nullptr, t);
  // Checked without pumping: the error callback has already run inside getRanks.
  ASSERT_TRUE(e);
  EXPECT_EQ(e->state, -1);
  EXPECT_EQ(e->error.toInt(), leaderboard::main::ErrorConst::Server_Connection_Error);
  EXPECT_FALSE(PostLoaderEx::instance().isLoading);
  EXPECT_TRUE(peer.requests().empty());
}

TEST_F(Wire, AClosedPortIsATransferError) {
  leaderboard::main::Settings::setServer("http://127.0.0.1:9");
  std::optional<SError> e;
  Tail t;
  t.errorFun = [&](const SError& x) { e = x; };
  lib().getRanks(60001, 1, 20, nullptr, t);
  // Unlike a missing endpoint, this fails only once the connection has been tried, so the wait is
  // needed; the state is -1 in both cases.
  pump([&] { return e.has_value(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->state, -1);
  EXPECT_EQ(e->type, 4);
}

}  // namespace
}  // namespace ranktest
