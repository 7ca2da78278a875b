#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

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
  void TearDown() override { Http::cancelAll(); }

  // Runs frames until cond holds (at most 10 s of real time for the network).
  template <class F>
  bool pump(F cond) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!cond()) {
      if (std::chrono::steady_clock::now() > end) return false;
      inFrame_ = true;
      runtime_.stepFrame();
      inFrame_ = false;
      Http::waitForActivity(10);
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
                   reply = r;
                   insideFrame = inFrame_;
                 });
  EXPECT_FALSE(reply) << "never inside the call";
  ASSERT_TRUE(pump([&] { return bool(reply); }));
  EXPECT_TRUE(insideFrame);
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
    server_.nap(3000);
    return TestServer::reply(200, "late");
  });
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
      {server_.url("/fail"), 5000, HttpError::Status, 500},
      {server_.url("/nothing"), 5000, HttpError::Status, 404},
      {server_.url("/slow"), 200, HttpError::TimedOut, 0},
      {refused, 5000, HttpError::Connection, 0},
      {"ftp://127.0.0.1/x", 5000, HttpError::Connection, 0},
      {"not an address", 5000, HttpError::Connection, 0},
  };
  std::vector<std::optional<HttpReply>> got(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    Http::postForm(cases[i].url, {{"a", "1"}}, [&, i](const HttpReply& r) { got[i] = r; }, cases[i].timeoutMs);
  for (auto& g : got) EXPECT_FALSE(g);
  ASSERT_TRUE(pump([&] {
    for (auto& g : got)
      if (!g) return false;
    return true;
  }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(got[i]->ok) << cases[i].url;
    EXPECT_EQ(got[i]->errorKind, cases[i].kind) << cases[i].url << ": " << got[i]->error;
    EXPECT_EQ(got[i]->status, cases[i].status) << cases[i].url;
    EXPECT_FALSE(got[i]->error.empty());
  }
  EXPECT_EQ(got[0]->text, "oops");
}

TEST_F(Http_, CancelledExchangeNeverCallsBack) {
  server_.route("/slow", [this](const TestRequest&) {
    server_.nap(300);
    return TestServer::reply(200, "late");
  });
  server_.route("/quick", [](const TestRequest&) { return TestServer::reply(200, "quick"); });
  bool cancelledCalled = false;
  std::string quick;
  RequestId slow = Http::get(server_.url("/slow"), [&](const HttpReply&) { cancelledCalled = true; });
  Http::get(server_.url("/quick"), [&](const HttpReply& r) { quick = r.text; });
  runtime_.stepFrame();
  Http::cancel(slow);
  Http::cancel(slow);  // twice is harmless
  ASSERT_TRUE(pump([&] { return !quick.empty(); }));
  EXPECT_EQ(quick, "quick");
  // Keep the frames going past the moment the server answers the slow one.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (std::chrono::steady_clock::now() < end) {
    runtime_.stepFrame();
    Http::waitForActivity(10);
  }
  EXPECT_FALSE(cancelledCalled);
  EXPECT_EQ(Http::active(), 0u);
}

TEST_F(Http_, CallbackMayStartTheNextExchange) {
  server_.route("/n", [](const TestRequest& r) { return TestServer::reply(200, r.path); });
  std::vector<std::string> seen;
  std::function<void(const HttpReply&)> next = [&](const HttpReply& r) {
    seen.push_back(r.text);
    if (seen.size() < 3) Http::get(server_.url("/n?" + std::to_string(seen.size())), next);
  };
  Http::get(server_.url("/n?0"), next);
  ASSERT_TRUE(pump([&] { return seen.size() == 3; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"/n?0", "/n?1", "/n?2"}));
}

TEST(HttpEncoding, UrlEncodeTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"aZ09-._~", "aZ09-._~"}, {" ", "%20"}, {"+/=", "%2B%2F%3D"}, {"&?#%", "%26%3F%23%25"},
      {"\xC3\xA9", "%C3%A9"}, {"'\"", "%27%22"}};
  for (auto [in, want] : cases) EXPECT_EQ(Http::urlEncode(in), want);
  EXPECT_EQ(Http::formEncode({{"a b", "1"}, {"c", ""}}), "a%20b=1&c=");
}

// ---- pictures ----

std::string pngBytes(int w, int h) {
  auto bmp = rt::make<rt::BitmapData>(w, h, true, 0xFF3366CC);
  std::string path = testing::TempDir() + "/kelvara-net-" + std::to_string(::getpid()) + ".png";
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
  server_.route("/text", [](const TestRequest&) { return TestServer::reply(200, "<html>not a picture</html>"); });
  PictureLimits small;
  small.maxWidth = 100;
  PictureLimits fewBytes;
  fewBytes.maxBytes = 64;
  struct Case {
    const char* path;
    PictureLimits limits;
    bool ok;
    HttpError kind;
    int w, h;
  } cases[] = {
      {"/a.png", {}, true, HttpError::None, 30, 20},
      {"/a.jpg", {}, true, HttpError::None, 17, 9},
      {"/wide.png", small, false, HttpError::TooLarge, 0, 0},
      {"/a.jpg", fewBytes, false, HttpError::TooLarge, 0, 0},
      {"/text", {}, false, HttpError::BadContent, 0, 0},
      {"/gone.png", {}, false, HttpError::Status, 0, 0},
  };
  std::vector<std::optional<PictureResult>> got(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    PictureLoader::load(server_.url(cases[i].path), [&, i](const PictureResult& r) { got[i] = r; }, cases[i].limits);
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
      ASSERT_TRUE(r.bitmap);
      EXPECT_EQ(r.bitmap->width(), cases[i].w);
      EXPECT_EQ(r.bitmap->height(), cases[i].h);
    } else {
      EXPECT_FALSE(r.bitmap);
    }
  }
  EXPECT_NEAR(int(got[0]->bitmap->getPixel(3, 3) & 0xFF), 0xCC, 2);
  EXPECT_NEAR(int(got[1]->bitmap->getPixel(3, 3) >> 16), 0xCC, 8);
}

}  // namespace
