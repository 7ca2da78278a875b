#pragma once
// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for the tests.
// One thread accepts, one thread serves each connection; every reply closes
// its connection. A streamed route writes its reply piece by piece for as
// long as the client takes it.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TestRequest {
  std::string method, path, headers, body;
};

class TestServer {
 public:
  // Returns the whole raw reply (status line, headers, body).
  using Handler = std::function<std::string(const TestRequest&)>;
  // Sends bytes of the raw reply; false once the client has gone.
  using Send = std::function<bool(const std::string&)>;
  using Streamer = std::function<void(const TestRequest&, const Send&)>;

  TestServer();
  ~TestServer();

  void route(const std::string& path, Handler h);
  void stream(const std::string& path, Streamer s);
  std::string url(const std::string& path) const;
  int port() const { return port_; }
  std::vector<TestRequest> requests();
  bool stopping() const { return stop_; }
  // Sleeps up to ms, waking early when the server stops.
  void nap(int ms) const;

  static std::string reply(int status, const std::string& body, const std::string& type = "text/plain");

 private:
  void acceptLoop();
  void serve(int fd);
  int listen_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::mutex mu_;
  std::map<std::string, Handler> routes_;
  std::map<std::string, Streamer> streams_;
  std::vector<TestRequest> requests_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};
