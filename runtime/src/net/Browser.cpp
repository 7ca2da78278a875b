/*
 * Opens a web address outside the program after checking that it is http or https with a host. An
 * installed launcher takes precedence; without one, xdg-open runs in a detached process.
 */
#include "rt/net/Browser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>

namespace rt::net {
namespace {

std::function<bool(const std::string&)> g_launcher;

// Double fork so that no zombie is left and we never wait for the browser; a
// close-on-exec pipe tells us whether execvp worked.
bool launchXdgOpen(const std::string& url) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  if (child == 0) {
    ::close(fds[0]);
    ::setsid();
    pid_t grand = ::fork();
    if (grand == 0) {
      int devnull = ::open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
      }
      char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      ::execvp("xdg-open", argv);
      int err = errno;
      ssize_t ignored = ::write(fds[1], &err, sizeof err);
      (void)ignored;
      ::_exit(127);
    }
    ::_exit(grand < 0 ? 1 : 0);
  }
  ::close(fds[1]);
  int status = 0;
  // The middle child exits right after its own fork, so this wait is short; it also reaps that
  // child.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  // Blocks until the last write end closes: a successful exec closes it and yields 0 bytes, a
  // failed one sends errno first.
  while ((n = ::read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  ::close(fds[0]);
  bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Both tests are needed: if the second fork fails, the pipe is empty too, and only the exit
  // status of 1 tells.
  return forked && n == 0;  // nothing written: execvp replaced the process
}

}  // namespace

bool isBrowsableUrl(const std::string& url) {
  std::size_t rest;
  if (::strncasecmp(url.c_str(), "http://", 7) == 0) {
    rest = 7;
  } else if (::strncasecmp(url.c_str(), "https://", 8) == 0) {
    rest = 8;
  } else {
    return false;
  }
  if (url.size() <= rest || url[rest] == '/') return false;  // needs a host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

bool openInBrowser(const std::string& url) {
  if (!isBrowsableUrl(url)) return false;
  return g_launcher ? g_launcher(url) : launchXdgOpen(url);
}

void setBrowserLauncher(std::function<bool(const std::string&)> launcher) { g_launcher = std::move(launcher); }

}  // namespace rt::net
