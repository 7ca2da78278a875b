/*
 * Drives the HTTP client and the picture loader against a TestServer on the loopback interface. A
 * test sets up routes, starts exchanges and then steps frames through pump until the callbacks
 * have filled its local variables; only then does it check the results. Callbacks run inside
 * stepFrame, while route handlers run on the server's threads. The client's exchanges are static
 * state shared by all tests, so the fixture cancels what is left after each one.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include "TestServer.h"
#include "rt/codec/Jpeg.h"
#include "rt/display/BitmapData.h"
#include "rt/net/Http.h"
#include "rt/net/PictureLoader.h"
#include "rt/time/Runtime.h"

using namespace rt::net;

namespace {

class Http_ : public ::testing::Test {
 protected:
  // A failed ASSERT can leave the test body with exchanges still open. Their callbacks refer to
  // locals that are gone by now, so they are dropped before anything can run them.
  void TearDown() override { Http::cancelAll(); }

  // Runs frames until cond holds, each once the exchanges in flight have
  // ended; a minute of real time in all is only a safety limit.
  template <class F>
  bool pump(F cond) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!cond()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      // The wait gets all the time that is left, so one slow reply cannot stretch the total past
      // the deadline.
      Http::awaitReplies(int(left.count()));
      // Raised just around stepFrame, so that a callback can note whether it was run by a frame or
      // from somewhere else, such as awaitReplies.
      inFrame_ = true;
      runtime_.stepFrame();
      inFrame_ = false;
    }
    return true;
  }

  rt::Runtime runtime_;
  TestServer server_;
  bool inFrame_ = false;
};

TEST_F(Http_, PostSendsUrlEncodedFieldsAndGivesTheReplyText) {
  server_.route("/score", [](const TestRequest& r) { return TestServer::reply(200, "got " + r.body); });
  std::optional<HttpReply> reply;
  bool insideFrame = false;
  Http::postForm(server_.url("/score"), {{"content", "ab+/c=="}, {"name", "Kid's \xC3\xA9 1&2"}},
                 [&](const HttpReply& r) {
                   // The reply is copied, since the checks read it after the callback has
                   // returned.
                   reply = r;
                   insideFrame = inFrame_;
                 });
  EXPECT_FALSE(reply) << "never inside the call";
  ASSERT_TRUE(pump([&] { return bool(reply); }));
  EXPECT_TRUE(insideFrame);
  // A space becomes %20 rather than a plus sign, and the two UTF-8 bytes of the accented letter
  // are escaped one by one as %C3%A9. The separators = and & between fields stay bare, while the &
  // inside the name turns into %26.
  const std::string body = "content=ab%2B%2Fc%3D%3D&name=Kid%27s%20%C3%A9%201%262";
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->text, "got " + body);
  auto reqs = server_.requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].body, body);
  EXPECT_NE(reqs[0].headers.find("application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(Http::active(), 0u);
}

TEST_F(Http_, ErrorsAreSignalled) {
  server_.route("/fail", [](const TestRequest&) { return TestServer::reply(500, "oops"); });
  server_.route("/slow", [this](const TestRequest&) {
    // Far longer than the 200 ms timeout of its case. nap ends early once the server stops, so
    // tearing the fixture down need not sit out the three seconds.
    server_.nap(3000);
    return TestServer::reply(200, "late");
  });
  // The zeroed sin_port makes bind pick a free port, and getsockname tells which. The socket never
  // listens and is closed again, so a connection to that port is refused.
  int closed = ::socket(AF_INET, SOCK_STREAM, 0);  // a port nobody listens on
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(closed, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(closed, reinterpret_cast<sockaddr*>(&a), &len);
  std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x";
  ::close(closed);

  struct Case {
    std::string url;
    int timeoutMs;
    HttpError kind;
    int status;
  } cases[] = {
      {server_.url("/fail"), 5000, HttpError::Status, 500},  {server_.url("/nothing"), 5000, HttpError::Status, 404},
      {server_.url("/slow"), 200, HttpError::TimedOut, 0},   {refused, 5000, HttpError::Connection, 0},
      {"ftp://127.0.0.1/x", 5000, HttpError::Connection, 0}, {"not an address", 5000, HttpError::Connection, 0},
  };
  std::vector<std::optional<HttpReply>> got(std::size(cases));
  // All cases are started before a frame runs, so they are in flight together. The index is
  // captured by value because each callback must fill its own slot after the loop has moved on.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    Http::postForm(
        cases[i].url, {{"a", "1"}}, [&, i](const HttpReply& r) { got[i] = r; }, cases[i].timeoutMs);
  for (auto& g : got) EXPECT_FALSE(g);
  ASSERT_TRUE(pump([&] {
    for (auto& g : got)
      if (!g) return false;
    return true;
  }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(got[i]->ok) << cases[i].url;
    EXPECT_EQ(got[i]->errorKind, cases[i].kind) << cases[i].url << ": " << got[i]->error;
    // Stays 0 where no HTTP reply came back: on a timeout, a refused connection or an address the
    // client does not take.
    EXPECT_EQ(got[i]->status, cases[i].status) << cases[i].url;
    EXPECT_FALSE(got[i]->error.empty());
  }
  // The body of an error reply is still handed over, next to ok being false.
  EXPECT_EQ(got[0]->text, "oops");
}

TEST_F(Http_, CancelledExchangeNeverCallsBack) {
  // The server holds the slow reply until the exchange is cancelled (or the
  // test has ended: a promise let go releases it too), then tells that it
  // answered; both shared, so a late server thread touches nothing of ours.
  std::promise<void> cancelled;
  // A handler is stored in a std::function, which must be copyable. A promise is not, so it goes
  // in through a shared_ptr, and the waiting side goes in as a shared_future.
  auto answer = std::make_shared<std::promise<void>>();
  std::future<void> serverAnswered = answer->get_future();
  server_.route("/slow", [held = cancelled.get_future().share(), answer](const TestRequest&) {
    held.wait_for(std::chrono::seconds(60));
    answer->set_value();
    return TestServer::reply(200, "late");
  });
  server_.route("/quick", [](const TestRequest&) { return TestServer::reply(200, "quick"); });
  bool cancelledCalled = false;
  std::string quick;
  RequestId slow = Http::get(server_.url("/slow"), [&](const HttpReply&) { cancelledCalled = true; });
  // Waits, without stepping a frame, until the server has recorded the request. The cancel below
  // then hits an exchange that is truly under way rather than one not yet sent.
  auto safety = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (server_.requests().empty() && std::chrono::steady_clock::now() < safety) Http::awaitReplies(5);
  ASSERT_EQ(server_.requests().size(), 1u) << "the server has the slow one";
  Http::get(server_.url("/quick"), [&](const HttpReply& r) { quick = r.text; });
  runtime_.stepFrame();
  Http::cancel(slow);
  Http::cancel(slow);  // twice is harmless
  // Released only after the cancel, so the late answer cannot have been delivered before it.
  cancelled.set_value();
  ASSERT_TRUE(pump([&] { return !quick.empty(); }));
  EXPECT_EQ(quick, "quick");
  // Frames go on past the moment the server answers the slow one, each once
  // whatever is still in flight has ended.
  bool answered = serverAnswered.wait_until(safety) == std::future_status::ready;
  ASSERT_TRUE(answered);
  // Gives a wrongly kept callback several frames in which to show itself.
  for (int i = 0; i < 5; ++i) {
    Http::awaitReplies(60000);
    runtime_.stepFrame();
  }
  EXPECT_FALSE(cancelledCalled);
  EXPECT_EQ(Http::active(), 0u);
}

TEST_F(Http_, CallbackMayStartTheNextExchange) {
  server_.route("/n", [](const TestRequest& r) { return TestServer::reply(200, r.path); });
  std::vector<std::string> seen;
  // Held in a named std::function so that the lambda can pass itself on by reference. It has to
  // outlive the whole chain, which pump makes sure of by waiting for the third reply.
  std::function<void(const HttpReply&)> next = [&](const HttpReply& r) {
    seen.push_back(r.text);
    // The size after the push names the next request: the reply to /n?0 makes it 1 and asks for
    // /n?1, the next asks for /n?2, and at size 3 the chain ends. The server matches the route
    // without the query but echoes the path with it.
    if (seen.size() < 3) Http::get(server_.url("/n?" + std::to_string(seen.size())), next);
  };
  Http::get(server_.url("/n?0"), next);
  ASSERT_TRUE(pump([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"/n?0", "/n?1", "/n?2"}));
}

// ---- replies past their limit ----

// A gzip body of zeros that never ends: one fixed-code deflate block of a
// literal 0 and then copies of 258 bytes at distance 1, some 160 times
// smaller than what it inflates to.
class ZeroBomb {
 public:
  std::string start() {
    put(0, 1);      // not the last block
    put(1, 2);      // fixed codes
    code(0x30, 8);  // literal 0
    // The explicit length of 10 is needed because the header contains NUL bytes, at which a plain
    // literal would be cut off.
    return std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + bytes();
  }
  // Each copy costs 13 bits and inflates to 258 bytes. A call with 4096 copies gives 6656 bytes on
  // the wire and 1056768 inflated, so a single piece already passes a limit of 1 MiB.
  std::string next(std::size_t copies) {
    for (std::size_t i = 0; i < copies; ++i) {
      code(0xC5, 8);  // length 258
      code(0, 5);     // distance 1
    }
    return bytes();
  }

 private:
  // Adds n bits above those already waiting, lowest bit first, and moves full bytes to out_. Fewer
  // than 8 bits stay in acc_ between calls. In start(), the three header bits leave 2 in acc_; the
  // reversed literal code 0x0C shifted by 3 makes it 0x62, which goes out as a byte, with 3 bits
  // left over.
  void put(unsigned v, int n) {
    acc_ |= std::uint32_t(v) << bits_;
    for (bits_ += n; bits_ >= 8; bits_ -= 8, acc_ >>= 8) out_ += char(acc_ & 0xFF);
  }
  void code(unsigned c, int n) {  // Huffman codes go most significant bit first
    // Reverses the n bits, since put writes the lowest first: 0x30 over 8 bits becomes 0x0C, and
    // 0xC5 becomes 0xA3.
    unsigned r = 0;
    for (int i = 0; i < n; ++i) r |= ((c >> i) & 1u) << (n - 1 - i);
    put(r, n);
  }
  // Hands over the full bytes and empties out_. The leftover bits stay in acc_, so the next piece
  // carries on in the middle of a byte and the pieces join into one valid stream.
  std::string bytes() { return std::exchange(out_, {}); }
  std::string out_;  // whole bytes written
  std::uint32_t acc_ = 0;
  int bits_ = 0;
};

TEST_F(Http_, AReplyPastItsLimitEndsAsSoonAsItPassesIt) {
  constexpr std::size_t LIMIT = 1u << 20, SLACK = 64u << 10;  // slack: one buffer of the transfer
  const std::string chunk(64u << 10, 'x');
  auto head = [](const std::string& fields) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n" + fields + "\r\n";
  };
  server_.stream("/bomb", [&](const TestRequest&, const TestServer::Send& send) {
    ZeroBomb z;
    // send returns false when the client has hung up or the server is stopping; that is what ends
    // the streams here, above all the two that have no end of their own.
    if (!send(head("Content-Encoding: gzip\r\nConnection: close\r\n") + z.start())) return;
    while (send(z.next(4096))) {
    }
  });
  server_.stream("/huge", [&](const TestRequest&, const TestServer::Send& send) {
    if (!send(head("Content-Length: 100000000\r\nConnection: close\r\n"))) return;
    for (std::size_t n = 0; n < 100000000 && send(chunk); n += chunk.size()) {
    }
  });
  server_.stream("/flood", [&](const TestRequest&, const TestServer::Send& send) {  // no length: until it closes
    if (!send(head("Connection: close\r\n"))) return;
    for (std::size_t n = 0; n < 100000000 && send(chunk); n += chunk.size()) {
    }
  });
  server_.stream("/endless", [&](const TestRequest&, const TestServer::Send& send) {
    if (!send(head("Transfer-Encoding: chunked\r\n"))) return;
    char size[32];
    // The length line of a chunk is hexadecimal: 65536 is written as 10000. No chunk of size zero
    // follows, so the body has no proper end.
    std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
    while (send(size + chunk + "\r\n")) {
    }
  });
  // Exactly as long as the limit, which must still pass; only a byte beyond it is too much.
  const std::string full(LIMIT, 'n');
  server_.route("/normal", [&](const TestRequest&) { return TestServer::reply(200, full); });
  struct Case {
    const char* path;
    std::size_t limit;  // 0: none named
    bool ok;
    std::size_t atLeast, atMost;  // the body bytes the exchange took in
  } cases[] = {
      {"/normal", LIMIT, true, LIMIT, LIMIT},
      {"/bomb", LIMIT, false, LIMIT, LIMIT + SLACK},  // counted inflated
      {"/huge", LIMIT, false, 0, 0},                  // refused by its length
      {"/flood", LIMIT, false, LIMIT - SLACK, LIMIT + SLACK},
      {"/endless", LIMIT, false, LIMIT - SLACK, LIMIT + SLACK},
      {"/endless", 0, false, Http::DEFAULT_MAX_BYTES - SLACK, Http::DEFAULT_MAX_BYTES + SLACK},
  };
  // The high mark is static and would otherwise still hold bodies from earlier tests.
  Http::resetLargestBody();
  std::vector<std::optional<HttpReply>> got(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto done = [&, i](const HttpReply& r) { got[i] = r; };
    // A limit of 0 takes the call that names none, so that the default limit is put to the test.
    if (cases[i].limit) Http::postForm(server_.url(cases[i].path), {{"a", "1"}}, done, 30000, cases[i].limit);
    else Http::get(server_.url(cases[i].path), done);
  }
  ASSERT_TRUE(pump([&] {
    for (auto& g : got)
      if (!g) return false;
    return true;
  }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const HttpReply& r = *got[i];
    SCOPED_TRACE(std::string(c.path) + (c.limit ? "" : " (no limit named)"));
    EXPECT_EQ(r.ok, c.ok) << r.error;
    // The lower bound shows that the client read up to its limit before giving up. For /huge both
    // bounds are 0: the announced length is enough to refuse it before any body is taken in.
    EXPECT_GE(r.received, c.atLeast);
    EXPECT_LE(r.received, c.atMost);
    if (c.ok) {
      EXPECT_EQ(r.text.size(), LIMIT);
    } else {
      EXPECT_EQ(r.errorKind, HttpError::TooLarge) << r.error;
      EXPECT_TRUE(r.text.empty()) << "nothing of a refused reply is kept";
    }
  }
  // Holds for all the exchanges together, so no single one may have gathered more than the default
  // limit and one buffer.
  EXPECT_LE(Http::largestBody(), Http::DEFAULT_MAX_BYTES + SLACK);
  EXPECT_EQ(Http::active(), 0u);
}

TEST(HttpEncoding, UrlEncodeTable) {
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"aZ09-._~", "aZ09-._~"},
                                                       {" ", "%20"},
                                                       {"+/=", "%2B%2F%3D"},
                                                       {"&?#%", "%26%3F%23%25"},
                                                       {"\xC3\xA9", "%C3%A9"},
                                                       {"'\"", "%27%22"}};
  for (auto [in, want] : cases) EXPECT_EQ(Http::urlEncode(in), want);
  // Keys are escaped like values, and an empty value keeps its equals sign.
  EXPECT_EQ(Http::formEncode({{"a b", "1"}, {"c", ""}}), "a%20b=1&c=");
}

// ---- pictures ----

std::string pngBytes(int w, int h) {
  auto bmp = rt::make<rt::BitmapData>(w, h, true, 0xFF3366CC);
  // The process id keeps test processes running side by side from overwriting each other's file.
  std::string path = testing::TempDir() + "/kelvara-net-" + std::to_string(::getpid()) + ".png";
  // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void.
  EXPECT_TRUE(bmp->writePng(path));
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::string s;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  std::remove(path.c_str());
  return s;
}

std::string jpegBytes(int w, int h) {
  auto b = rt::codec::Jpeg::encode(*rt::make<rt::BitmapData>(w, h, false, 0xFFCC6633), 90);
  return std::string(b.begin(), b.end());
}

TEST_F(Http_, PicturesLoadIntoBitmapsWithinLimits) {
  const std::string png = pngBytes(30, 20), jpg = jpegBytes(17, 9), bigPng = pngBytes(300, 2);
  server_.route("/a.png", [&](const TestRequest&) { return TestServer::reply(200, png, "image/png"); });
  server_.route("/a.jpg", [&](const TestRequest&) { return TestServer::reply(200, jpg, "image/jpeg"); });
  server_.route("/wide.png", [&](const TestRequest&) { return TestServer::reply(200, bigPng, "image/png"); });
  // Sent with status 200, so the failure can come only from content that does not decode as a
  // picture.
  server_.route("/text", [](const TestRequest&) { return TestServer::reply(200, "<html>not a picture</html>"); });
  PictureLimits small;
  // Just the width is narrowed; the picture of 300 by 2 breaks it, while the other limits keep
  // their defaults.
  small.maxWidth = 100;
  PictureLimits fewBytes;
  // Refuses the same JPEG that loads under the default limits, so the byte count alone decides.
  fewBytes.maxBytes = 64;
  struct Case {
    const char* path;
    PictureLimits limits;
    bool ok;
    HttpError kind;
    int w, h;
  } cases[] = {
      {"/a.png", {}, true, HttpError::None, 30, 20},          {"/a.jpg", {}, true, HttpError::None, 17, 9},
      {"/wide.png", small, false, HttpError::TooLarge, 0, 0}, {"/a.jpg", fewBytes, false, HttpError::TooLarge, 0, 0},
      {"/text", {}, false, HttpError::BadContent, 0, 0},      {"/gone.png", {}, false, HttpError::Status, 0, 0},
  };
  std::vector<std::optional<PictureResult>> got(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    PictureLoader::load(
        server_.url(cases[i].path), [&, i](const PictureResult& r) { got[i] = r; }, cases[i].limits);
  ASSERT_TRUE(pump([&] {
    for (auto& g : got)
      if (!g) return false;
    return true;
  }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& r = *got[i];
    EXPECT_EQ(r.ok, cases[i].ok) << cases[i].path << ": " << r.error;
    EXPECT_EQ(r.errorKind, cases[i].kind) << cases[i].path << ": " << r.error;
    if (cases[i].ok) {
      // ASSERT guards the width and height calls below from a null bitmap.
      ASSERT_TRUE(r.bitmap);
      EXPECT_EQ(r.bitmap->width(), cases[i].w);
      EXPECT_EQ(r.bitmap->height(), cases[i].h);
    } else {
      EXPECT_FALSE(r.bitmap);
    }
  }
  // Blue of 0xFF3366CC is 0xCC. In the JPEG the same value is the red of 0xFFCC6633, with a wider
  // tolerance because that format is lossy. The bare shift by 16 relies on getPixel leaving alpha
  // out.
  EXPECT_NEAR(int(got[0]->bitmap->getPixel(3, 3) & 0xFF), 0xCC, 2);
  EXPECT_NEAR(int(got[1]->bitmap->getPixel(3, 3) >> 16), 0xCC, 8);
}

}  // namespace
