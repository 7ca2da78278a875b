/*
 * Accepts connections on one thread and gives each to a worker, which reads a single request,
 * records it and answers from a streamer, a handler or a 404. The mutex guards the routes and the
 * recorded requests, and is released before a handler runs. The stop flag is polled by the accept
 * loop, by nap and by send, so that the destructor can join the threads.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

TestServer::TestServer() {
  listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the system for a free one; getsockname below finds out which.
  a.sin_port = 0;
  ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::listen(listen_, 16);
  socklen_t len = sizeof a;
  ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  // Started last, as the thread uses the listening socket at once.
  acceptor_ = std::thread([this] { acceptLoop(); });
}

TestServer::~TestServer() {
  stop_ = true;
  // Joined before the workers, since this thread is the one that adds to workers_; afterwards the
  // list can be walked without the lock.
  acceptor_.join();
  for (auto& w : workers_) w.join();
  ::close(listen_);
}

void TestServer::route(const std::string& path, Handler h) {
  std::lock_guard lock(mu_);
  routes_[path] = std::move(h);
}

void TestServer::stream(const std::string& path, Streamer s) {
  std::lock_guard lock(mu_);
  streams_[path] = std::move(s);
}

std::string TestServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<TestRequest> TestServer::requests() {
  std::lock_guard lock(mu_);
  return requests_;
}

void TestServer::nap(int ms) const {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!stop_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string TestServer::reply(int status, const std::string& body, const std::string& type) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void TestServer::acceptLoop() {
  while (!stop_) {
    pollfd p{listen_, POLLIN, 0};
    // The 20 ms timeout bounds how long a stop goes unnoticed while nobody connects.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mu_);
    workers_.emplace_back([this, fd] { serve(fd); });
  }
}

void TestServer::serve(int fd) {
  timeval tv{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  timeval stall{60, 0};  // a client that neither reads nor closes
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &stall, sizeof stall);
  std::string in;
  char buf[4096];
  std::size_t headEnd;
  while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      ::close(fd);
      return;
    }
    in.append(buf, std::size_t(n));
  }
  TestRequest r;
  r.headers = in.substr(0, headEnd);
  std::size_t sp1 = r.headers.find(' '), sp2 = r.headers.find(' ', sp1 + 1);
  r.method = r.headers.substr(0, sp1);
  r.path = r.headers.substr(sp1 + 1, sp2 - sp1 - 1);
  std::size_t length = 0;
  std::string lower = r.headers;
  for (auto& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  // 15 is the length of the header name with its colon; stoul skips the space and stops at the
  // line end.
  if (auto at = lower.find("content-length:"); at != std::string::npos) length = std::stoul(lower.substr(at + 15));
  // Part of the body may have arrived together with the headers.
  r.body = in.substr(headEnd + 4);
  while (r.body.size() < length) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    r.body.append(buf, std::size_t(n));
  }
  Handler h;
  Streamer st;
  {
    std::lock_guard lock(mu_);
    // Recorded before answering, so a test can see a request whose handler is still blocked.
    requests_.push_back(r);
    auto q = r.path.find('?');
    std::string path = r.path.substr(0, q);
    if (auto it = routes_.find(path); it != routes_.end()) h = it->second;
    if (auto it = streams_.find(path); it != streams_.end()) st = it->second;
  }
  auto send = [this, fd](const std::string& out) {
    for (std::size_t sent = 0; sent < out.size();) {
      if (stop_) return false;
      // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
      // the process. A partial send just goes round the loop again.
      ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += std::size_t(n);
    }
    return true;
  };
  if (st) st(r, send);
  else send(h ? h(r) : reply(404, "no such page"));
  ::close(fd);
}
