/*
 * Checks openInBrowser in two ways: with a launcher callback that records what it is handed, and
 * with the built-in launcher running a fake xdg-open script. The script writes its argument count
 * and first argument into a fifo, and readFifo polls the other end, so the test waits for the
 * child process without guessing at a sleep. Both tests change state of the whole process, the
 * launcher hook or PATH, and put it back at their end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/net/Browser.h"

using namespace rt::net;

namespace {

TEST(Browser, OnlyHttpAndHttpsReachTheLauncher) {
  std::vector<std::string> launched;
  setBrowserLauncher([&](const std::string& u) {
    launched.push_back(u);
    return true;
  });
  const char* refused[] = {"file:///etc/passwd",
                           "javascript:alert(1)",
                           "JavaScript:alert(1)",
                           "data:text/html,x",
                           "ftp://example.com/",
                           "mailto:a@b.c",
                           "",
                           "http://",
                           "http:///path",
                           "https//x.y",
                           "http://a b.com/",
                           "http://x.com/\n",
                           " http://x.com/",
                           "xdg-open"};
  for (const char* u : refused) EXPECT_FALSE(openInBrowser(u)) << u;
  const char* allowed[] = {"http://example.com/a?b=1&c=%20", "HTTPS://Example.com", "https://x.y:8443/p#f"};
  for (const char* u : allowed) EXPECT_TRUE(openInBrowser(u)) << u;
  // Equality also proves that no refused address got through and that the allowed ones arrive
  // unaltered, upper-case scheme included.
  EXPECT_EQ(launched, std::vector<std::string>(std::begin(allowed), std::end(allowed)));
  // The callback refers to the local vector, so it must be unset before that vector goes.
  setBrowserLauncher(nullptr);
}

// What the first writer of the fifo at path writes until it closes it; ""
// when none came within limit.
std::string readFifo(const std::string& path, std::chrono::seconds limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);  // no writer yet: must not block
  if (fd < 0) return "";
  const auto end = std::chrono::steady_clock::now() + limit;
  std::string got;
  char buf[512];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    // Until a writer has come, the fifo reports nothing: poll waits for it.
    if (left.count() <= 0 || ::poll(&p, 1, int(left.count())) <= 0) break;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;  // the writer closed it
    got.append(buf, std::size_t(n));
  }
  ::close(fd);
  return got;
}

// The real launcher, with a stand-in xdg-open first on PATH.
TEST(Browser, RunsXdgOpenWithTheAddressAsOneArgument) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("kelvara-browser-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "argv";
  // The fifo must exist before the script runs, or the redirection would create a plain file. The
  // script's open then blocks until readFifo opens the reading end.
  ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0);
  {
    std::ofstream s(dir / "xdg-open");
    s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  const std::string url = "https://example.com/a?x=1&y='2';rm -rf";
  EXPECT_FALSE(openInBrowser(url)) << "spaces are refused";
  // A shell would act on the quotes, the semicolon and $(id); the script must receive them as
  // plain text.
  const std::string safe = "https://example.com/a?x=1&y='2';$(id)";
  ASSERT_TRUE(openInBrowser(safe));
  std::string got = readFifo(out.string(), std::chrono::seconds(60));
  EXPECT_EQ(got, "1|" + safe) << "no shell between us and xdg-open";

  ::setenv("PATH", dir.string().c_str(), 1);
  // PATH now names this folder alone, so an installed xdg-open cannot stand in for the removed
  // script.
  fs::remove(dir / "xdg-open");
  EXPECT_FALSE(openInBrowser("https://example.com/")) << "xdg-open missing";
  ::setenv("PATH", oldPath.c_str(), 1);
  fs::remove_all(dir);
}

}  // namespace
