/*
 * Runs the local service as a child process and speaks HTTP to it over plain sockets. The
 * constructor forks the process, with its error output going to a temporary file, and blocks until
 * the first line of its output gives the port. The control calls build a request text, send it
 * through raw() and exchange(), and cut the status and body out of the reply. The destructor ends
 * the process first and then prints what it wrote to the file.
 */
#include "Peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ranktest {

Peer::Peer(const std::vector<std::string>& options) {
  std::vector<std::string> args = {"python3", RANKPEER, "--port", "0"};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string tmpl = (std::filesystem::temp_directory_path() / "rankpeer-errors-XXXXXX").string();
  int err = mkstemp(tmpl.data());
  // When this or the pipe fails, pid_ stays -1, so running() is false and the destructor kills
  // nothing.
  if (err < 0) return;
  errorFile_ = tmpl;
  int out[2];
  if (pipe(out) != 0) {
    close(err);
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], 1);
    dup2(err, 2);
    close(out[0]);
    close(out[1]);
    close(err);
    execvp("python3", argv.data());
    // Reached only when python3 can't be started; _exit skips the exit handlers and output buffers
    // copied from the parent.
    _exit(127);
  }
  close(err);
  // The parent has to drop its copy of the write end, or the read below would never see the end of
  // output when the child dies before printing a line.
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  auto at = line.find("127.0.0.1:");
  if (at != std::string::npos) port_ = std::atoi(line.c_str() + at + 10);
}

Peer::~Peer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (errorFile_.empty()) return;
  if (std::string e = errors(); !e.empty()) std::fprintf(stderr, "rankpeer:\n%s", e.c_str());
  std::remove(errorFile_.c_str());
}

std::string Peer::errors() const {
  std::ifstream in(errorFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Peer::raw(int port, const std::string& req, bool* closed) {
  if (closed) *closed = false;
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return "";
  }
  return exchange(s, req, closed);
}

std::string Peer::exchange(int s, const std::string& req, bool* closed) {
  timeval safety{60, 0};
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &safety, sizeof safety);
  for (std::size_t sent = 0; sent < req.size();) {
    ssize_t n = send(s, req.data() + sent, req.size() - sent, MSG_NOSIGNAL);
    // A send that fails halfway still goes on to read, since the service may already have
    // answered.
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string reply;
  char buf[4096];
  ssize_t n;
  while ((n = recv(s, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<std::size_t>(n));
  // recv gives 0 when the other side closed in order; a time-out or an error gives -1 and leaves
  // closed false.
  if (closed) *closed = n == 0;
  close(s);
  return reply;
}

std::string Peer::request(const std::string& method, const std::string& path, const std::string& body,
                          const std::string& type) {
  return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Peer::body(const std::string& reply, int* status) {
  // Skips the nine characters of "HTTP/1.1 " to reach the code; a reply too short to hold one
  // gives 0.
  if (status) *status = reply.size() > 12 ? std::atoi(reply.c_str() + 9) : 0;
  auto b = reply.find("\r\n\r\n");
  return b == std::string::npos ? "" : reply.substr(b + 4);
}

std::string Peer::http(int port, const std::string& method, const std::string& path, const std::string& body_,
                       const std::string& type, int* status) {
  return body(raw(port, request(method, path, body_, type)), status);
}

void Peer::pause(bool on) {
  if (pid_ > 0) kill(pid_, on ? SIGSTOP : SIGCONT);
}

void Peer::control(const std::string& json) { http(port_, "POST", "/_control", json); }

int Peer::held() {
  auto v = rt::codec::Json::parse(http(port_, "GET", "/_control/held", ""));
  return v && v->is_object() ? int(rt::codec::Json::getInt(*v, "held", -1)) : -1;
}

rt::codec::Json::Value Peer::requests() {
  auto v = rt::codec::Json::parse(http(port_, "GET", "/_control/requests", ""));
  return v ? *v : rt::codec::Json::Value::array();
}

}  // namespace ranktest
