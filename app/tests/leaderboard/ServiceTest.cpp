// The local service (tools/rankpeer) itself, as someone who shares the
// machine would meet it: bad input gets the protocol's error reply or HTTP
// 400 and never a traceback, the control switches answer only when the
// service was started for tests, their counts and the request log are
// bounded, a half-sent request does not hold its connection, and a class
// registers at once.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Peer.h"
#include "leaderboard/main/Settings.h"
#include "rt/codec/Json.h"
#include "rt/crypto/Des.h"
#include "rt/net/Http.h"

namespace ranktest {
namespace {

using Json = rt::codec::Json::Value;

// The status is 0 when no readable reply came, and the value stays an empty object unless a status
// 200 body deciphers to a JSON object. Tests therefore look members up with a default that can't
// pass for the expected value.
struct Reply {
  int status = 0;
  Json value = Json::object();  // the deciphered reply of a status 200
};

// The text of a request in the protocol's envelope: the JSON text as written, enciphered.
std::string envelope(const std::string& jsonText) {
  auto content = rt::crypto::Des::encipherBase64(jsonText, leaderboard::main::Settings::keyText());
  return Peer::request("POST", "/api/Test.php", rt::net::Http::formEncode({{"content", *content}}),
                       "application/x-www-form-urlencoded");
}

Reply read(const std::string& whole) {
  Reply r;
  std::string body = Peer::body(whole, &r.status);
  if (r.status != 200) return r;
  if (auto plain = rt::crypto::Des::decipherBase64(body, leaderboard::main::Settings::keyText()))
    if (auto v = rt::codec::Json::parse(*plain); v && v->is_object()) r.value = *v;
  return r;
}

Reply call(int port, const std::string& jsonText) { return read(Peer::raw(port, envelope(jsonText))); }

std::string registration(const std::string& user, const std::string& pass, const std::string& nick) {
  return R"({"type":1,"playername":")" + nick + R"(","passworld":")" + pass + R"(","username":")" + user + "\"}";
}

// nested(2) is [[]], valid JSON that is only deep.
std::string nested(int depth) { return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']'); }

// gtest builds a new fixture for each test, so each one gets a service process of its own, started
// with the control switches on.
class Service : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(peer.running()) << "python3 " << RANKPEER; }
  Peer peer;
};

// Goes through bad input in layers: protocol errors that come back enciphered with status 200,
// requests refused at the HTTP level, and bad control calls. A valid registration at the end shows
// that the service still answers.
TEST_F(Service, BadInputGetsTheProtocolsErrorOrA400AndNeverATraceback) {
  Reply reg = call(peer.port(), registration("ann@x.com", "abcd1234", "Ann"));
  ASSERT_EQ(reg.value.value("state", -1), 0);
  const std::string kid = reg.value.value("Kid", "");
  // Score and id are pasted in as text, because 10^30 would not fit a C++ integer and NaN is not
  // one.
  auto upload = [&](const std::string& score, const std::string& id = "60001") {
    return R"({"type":3,"keyId":")" + kid + R"(","score":)" + score + R"(,"rankType":1,"id":)" + id +
           R"(,"override":false,"gameid":60000})";
  };
  const std::string huge = "1000000000000000000000000000000";  // 10^30
  struct Case {
    const char* what;
    std::string json;
    int code;  // the reply's error code
  } protocol[] = {
      {"a lone surrogate in a user name", registration("a\\ud800@x.com", "abcd1234", "Bo"), 1003},
      {"a lone surrogate in a password", registration("bo@x.com", "ab\\udfffcd", "Bo"), 1003},
      {"a lone surrogate in a nickname", registration("bo@x.com", "abcd1234", "B\\ud800"), 1003},
      {"a lone surrogate in a login", R"({"type":5,"passworld":"\ud800","username":"ann@x.com"})", 1003},
      {"a score of NaN", upload("NaN"), 1003},
      {"a score of Infinity", upload("-Infinity"), 1003},
      {"a score of 1e300", upload("1e300"), 11000},
      {"a score of 10^30", upload(huge), 11000},
      {"a board id of 10^30", upload("5", huge), 11000},
      {"ranks of a board 10^30", R"({"type":4,"keyId":null,"begin":0,"end":19,"id":)" + huge + "}", 11001},
      {"ranks from 1e300", R"({"type":4,"keyId":null,"begin":1e300,"end":19,"id":60001})", 11001},
      {"a type of 10^30", R"({"type":)" + huge + "}", 10002},
  };
  for (const Case& c : protocol) {
    SCOPED_TRACE(c.what);
    Reply r = call(peer.port(), c.json);
    // A protocol error is still a status 200; the failure is told in the enciphered body.
    ASSERT_EQ(r.status, 200);
    EXPECT_EQ(r.value.value("state", 0), 1) << "a reply in the envelope";
    EXPECT_EQ(r.value.value("error", 0), c.code);
  }
  // What is not the protocol at all.
  struct Raw {
    const char* what;
    std::string request;
    const char* status;
  } raw[] = {
      {"Content-Length: abc", "POST /api/Test.php HTTP/1.1\r\nHost: x\r\nContent-Length: abc\r\n\r\ncontent=x", "400"},
      {"Content-Length: -5", "POST /api/Test.php HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n", "400"},
      {"a chunked request", "POST /api/Test.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "400"},
      // Refused before a byte of it is read or deciphered.
      {"a body past 64 KiB", "POST /api/Test.php HTTP/1.1\r\nHost: x\r\nContent-Length: 65537\r\n\r\n", "413"},
  };
  for (const Raw& c : raw) {
    std::string reply = Peer::raw(peer.port(), c.request);
    EXPECT_TRUE(reply.rfind(std::string("HTTP/1.0 ") + c.status, 0) == 0 ||
                reply.rfind(std::string("HTTP/1.1 ") + c.status, 0) == 0)
        << c.what << ": " << reply;
  }
  // The envelope itself is valid here, so the refusal comes after deciphering, from the depth of
  // the JSON.
  EXPECT_EQ(call(peer.port(), R"({"type":4,"x":)" + nested(5000) + "}").status, 400) << "JSON nested 5,000 deep";
  const std::string controls[] = {
      "[]",
      "\"reset\"",
      "5",
      "null",
      nested(30000),
      "{\"fault\":\"empty\",\"count\":\"x\"}",
      "{\"fault\":\"empty\",\"count\":1.5}",
      "{\"fault\":\"empty\",\"count\":true}",
      "{\"fault\":\"empty\",\"count\":0}",
      "{\"fault\":\"empty\",\"count\":-3}",
      "{\"fault\":\"empty\",\"count\":" + huge + "}",
      "{\"fault\":\"empty\",\"count\":101}",
      "{\"fault\":\"no such fault\"}",
      "{\"fault\":[]}",
  };
  // The refused bodies are no object, have a count that is not an integer from 1 to 100, or name
  // no known fault. One accepted by mistake would also leave faults waiting and upset the exact
  // sum below.
  for (const std::string& body : controls) {
    int status = 0;
    Peer::http(peer.port(), "POST", "/_control", body, "application/json", &status);
    EXPECT_EQ(status, 400) << body.substr(0, 60);
  }
  // Faults waiting are bounded in all.
  for (int i = 0; i < 10; ++i) {
    int status = 0;
    Peer::http(peer.port(), "POST", "/_control", R"({"fault":"empty","count":100})", "application/json", &status);
    // Ten times 100 fills the limit of 1000 exactly, so each of these is accepted and a single
    // further one is refused.
    EXPECT_EQ(status, 200) << i;
  }
  int status = 0;
  Peer::http(peer.port(), "POST", "/_control", R"({"fault":"empty","count":1})", "application/json", &status);
  EXPECT_EQ(status, 400) << "more than 1000 waiting";
  // Clears the thousand waiting faults, or the registration below would get an empty reply.
  peer.control(R"({"reset":true})");

  // The service answers on, and its error output holds nothing.
  Reply after = call(peer.port(), registration("cat@x.com", "abcd1234", "Cat"));
  EXPECT_EQ(after.value.value("state", -1), 0);
  EXPECT_EQ(peer.errors(), "");
}

// The control calls must fail without effect, and the effects are looked for afterwards: a reset
// would let Ann register again, a hold would keep the login from being answered.
TEST_F(Service, WithoutTheTestSwitchThereIsNoControl) {
  Peer plain(std::vector<std::string>{});
  ASSERT_TRUE(plain.running());
  ASSERT_EQ(call(plain.port(), registration("ann@x.com", "abcd1234", "Ann")).value.value("state", -1), 0);
  for (auto [method, path, body] :
       {std::tuple{"POST", "/_control", R"({"reset":true})"}, std::tuple{"POST", "/_control", R"({"fault":"hold"})"},
        std::tuple{"GET", "/_control/requests", ""}, std::tuple{"GET", "/_control/held", ""}}) {
    int status = 0;
    std::string reply = Peer::http(plain.port(), method, path, body, "application/json", &status);
    EXPECT_EQ(status, 404) << method << " " << path;
    // A refused call must not hand out the request log, where Ann's name would stand.
    EXPECT_EQ(reply.find("ann@x.com"), std::string::npos);
  }
  Reply again = call(plain.port(), registration("ann@x.com", "abcd1234", "Ann"));
  EXPECT_EQ(again.value.value("error", 0), 12000) << "the store was not emptied";
  Reply login = call(plain.port(), R"({"type":5,"passworld":"abcd1234","username":"ann@x.com"})");
  EXPECT_EQ(login.value.value("state", -1), 0) << "no fault was taken";
}

TEST_F(Service, TheRequestLogKeepsTheLatestOnly) {
  Peer small({"--test-control", "--log-limit", "5"});
  ASSERT_TRUE(small.running());
  for (int i = 0; i < 8; ++i) call(small.port(), R"({"type":10,"keyId":null,"requestTime":)" + std::to_string(i) + "}");
  Json log = small.requests();
  ASSERT_EQ(log.size(), 5u);
  // With room for five, requests 0 to 2 have been dropped and 3 to 7 remain, oldest first;
  // requestTime serves as their serial number.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(log[std::size_t(i)].value("requestTime", -1), i + 3);
}

TEST_F(Service, AHalfSentRequestIsClosedAfterTheReadTimeOutAndHoldsNoOneUp) {
  Peer quick({"--test-control", "--read-timeout", "1"});
  ASSERT_TRUE(quick.running());
  // The first stops 11 bytes into a body of 100, the second inside a header line, so the time-out
  // is tried in both stages of reading.
  const std::string halves[] = {
      "POST /api/Test.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\ncontent=abc",
      "POST /api/Test.php HTTP/1.1\r\nHost: x\r\nContent-Le",
  };
  // Peer::raw blocks until the connection ends, so each half waits on a thread of its own while
  // this one registers a player.
  std::vector<std::future<bool>> closed;
  for (const std::string& h : halves)
    closed.push_back(std::async(std::launch::async, [&quick, h] {
      bool c = false;
      std::string reply = Peer::raw(quick.port(), h, &c);
      // c is false when the client's own minute ran out, so a true result means the service hung
      // up first.
      return c && reply.empty();
    }));
  EXPECT_EQ(call(quick.port(), registration("ann@x.com", "abcd1234", "Ann")).value.value("state", -1), 0)
      << "answered while the halves wait";
  for (auto& c : closed) EXPECT_TRUE(c.get()) << "closed by the service, without a reply";
  EXPECT_EQ(quick.errors(), "");
}

// A class connects while the service is too busy to accept: the connections
// wait in its listen queue, and then each child is registered.
TEST_F(Service, AClassRegistersAtOnce) {
  constexpr int CHILDREN = 40;
  // A stopped process accepts nothing, but the kernel still completes connections into its listen
  // queue, as far as the queue has room.
  peer.pause(true);
  std::vector<pollfd> socks;
  for (int i = 0; i < CHILDREN; ++i) {
    // Non-blocking, so connect returns at once and all forty are under way together.
    int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(peer.port()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socks.push_back({s, POLLOUT, 0});
  }
  // Until every connection stands (a minute at most).
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  auto connected = [&] {
    int n = 0;
    for (auto& p : socks) {
      int err = 1;
      socklen_t len = sizeof err;
      pollfd one{p.fd, POLLOUT, 0};
      // A failed connection also polls as writable, so SO_ERROR has to be 0 before it counts as
      // standing.
      if (::poll(&one, 1, 0) == 1 && ::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) ++n;
    }
    return n;
  };
  int standing = 0;
  while ((standing = connected()) < CHILDREN && std::chrono::steady_clock::now() < until) {
    std::vector<pollfd> waiting = socks;
    ::poll(waiting.data(), waiting.size(), 100);
  }
  // Resumed whatever the count turned out to be, since the exchanges below need a running service.
  peer.pause(false);
  EXPECT_EQ(standing, CHILDREN) << "connections in the listen queue";
  // Sized in advance, so that each thread writes only its own element and no lock is needed.
  std::vector<Reply> got(CHILDREN);
  std::vector<std::thread> all;
  for (int i = 0; i < CHILDREN; ++i)
    all.emplace_back([&, i] {
      // The socket goes back to blocking mode, as a non-blocking recv would fail at once instead
      // of waiting for the reply.
      int s = socks[std::size_t(i)].fd;
      ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) & ~O_NONBLOCK);
      std::string n = std::to_string(i);
      got[std::size_t(i)] =
          read(Peer::exchange(s, envelope(registration("kid" + n + "@x.com", "abcd1234", "Kid" + n))));
    });
  for (auto& t : all) t.join();
  std::set<std::string> kids;
  for (int i = 0; i < CHILDREN; ++i) {
    EXPECT_EQ(got[std::size_t(i)].status, 200) << i;
    EXPECT_EQ(got[std::size_t(i)].value.value("state", -1), 0) << i;
    // A set drops repeats, so two children given the same key id would leave fewer than forty.
    kids.insert(got[std::size_t(i)].value.value("Kid", ""));
  }
  EXPECT_EQ(kids.size(), std::size_t(CHILDREN)) << "a key id each";
}

}  // namespace
}  // namespace ranktest
