#pragma once
// The local leaderboard service (tools/rankpeer) as a child process on a free
// port of 127.0.0.1, with its control calls.
#include <string>
#include <vector>

#include "rt/codec/Json.h"

namespace ranktest {

class Peer {
 public:
  // Started with the given options; by default with the tests' control switches.
  explicit Peer(const std::vector<std::string>& options = {"--test-control"});
  ~Peer();
  bool running() const { return pid_ > 0 && port_ > 0; }
  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/Test.php"; }
  // A control call ({"fault": ...}, {"release": true}, {"reset": true}).
  void control(const std::string& json);
  void fault(const std::string& name, int count = 1) {
    control("{\"fault\":\"" + name + "\",\"count\":" + std::to_string(count) + "}");
  }
  void release() { control("{\"release\":true}"); }
  // Every request received so far (passwords masked).
  rt::codec::Json::Value requests();
  // The replies the service holds now (the "hold" fault); -1 when it does not say.
  int held();
  // What the service wrote to its error output so far (shown again when it ends).
  std::string errors() const;
  // A raw POST of a body to the service's path; the reply's status and body.
  static std::string http(int port, const std::string& method, const std::string& path, const std::string& body,
                          const std::string& type = "application/json", int* status = nullptr);
  // The request's bytes as given, on a connection of their own; the whole
  // reply, read until the service closes the connection (closed true) or a
  // minute has passed.
  static std::string raw(int port, const std::string& request, bool* closed = nullptr);
  // The same on a connected socket, which it closes.
  static std::string exchange(int socket, const std::string& request, bool* closed = nullptr);
  // The text of an HTTP/1.1 request that closes its connection.
  static std::string request(const std::string& method, const std::string& path, const std::string& body,
                             const std::string& type = "application/json");
  // The body of a whole reply, and its status.
  static std::string body(const std::string& reply, int* status = nullptr);
  // Stops the service's process (it accepts and answers nothing) or lets it go on.
  void pause(bool on);

 private:
  int pid_ = -1;
  int port_ = 0;
  std::string errorFile_;
};

}  // namespace ranktest
