/*
 * Runs a Python picture server as a child process and talks to it over two pipes and loopback
 * HTTP. The constructor forks, then blocks until the child prints its port; port_ stays 0 when
 * that fails, and running() tests just that. Addresses and requests are built on that port, so
 * they are of use only after a successful start. The destructor closes the child's input as the
 * signal to end, waits for its output to end, then reaps it.
 */
#include "PictureServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rt/codec/Json.h"

namespace promotest {

PictureServer::PictureServer() {
  int in[2], out[2];
  if (::pipe(in) != 0) return;
  if (::pipe(out) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return;
  }
  std::string script = std::string(KELVARA_SOURCE_ROOT) + "/app/tests/promotion/picture_server.py";
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::close(in[1]);
    ::close(out[0]);
    ::execlp("python3", "python3", script.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  // The parent's copy of the child's output end is closed by now, so the read below returns 0
  // instead of waiting when the child dies early, for instance when python3 cannot be run.
  stdin_ = in[1];
  // "PORT <n>\n" (a minute at most).
  std::string line;
  pollfd p{out[0], POLLIN, 0};
  while (pid_ > 0 && line.find('\n') == std::string::npos && ::poll(&p, 1, 60000) > 0) {
    char buf[64];
    ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, std::size_t(n));
  }
  out_ = out[0];  // kept: it reaches its end when the server exits
  // "PORT 8123\n" gives "8123\n" here, and stoi stops at the newline. A line without the prefix
  // leaves port_ at 0.
  if (line.rfind("PORT ", 0) == 0) port_ = std::stoi(line.substr(5));
}

PictureServer::~PictureServer() {
  if (stdin_ >= 0) ::close(stdin_);  // the server ends when its input closes
  // Its output reaches its end when it has exited (a minute at most, else it is stopped).
  bool ended = out_ < 0;
  char buf[64];
  pollfd p{out_, POLLIN, 0};
  while (!ended && ::poll(&p, 1, 60000) > 0) ended = ::read(out_, buf, sizeof buf) <= 0;
  if (out_ >= 0) ::close(out_);
  if (pid_ <= 0) return;
  // The wait below has no time limit, so a child that is still running must be told to stop first.
  if (!ended) ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::string PictureServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string PictureServer::fetch(const std::string& path) const {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return "";
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(std::uint16_t(port_));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    std::string req = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    if (::send(s, req.data(), req.size(), 0) == ssize_t(req.size())) {
      char buf[4096];
      ssize_t n;
      while ((n = ::recv(s, buf, sizeof buf, 0)) > 0) reply.append(buf, std::size_t(n));
    }
  }
  ::close(s);
  // The first blank line ends the headers; the 4 skips its own bytes.
  auto body = reply.find("\r\n\r\n");
  return body == std::string::npos ? "" : reply.substr(body + 4);
}

int PictureServer::count(const std::string& path) const {
  auto v = rt::codec::Json::parse(fetch("/count"));
  // -1 means no usable answer, which keeps it apart from 0, a path not yet asked for.
  if (!v || !v->is_object()) return -1;
  return int(rt::codec::Json::getInt(*v, path.c_str(), 0));
}

}  // namespace promotest
