#pragma once
// The local leaderboard service (tools/rankpeer) as a child process on a free
// port of 127.0.0.1, with its control calls.
#include <string>

#include "rt/codec/Json.h"

namespace ranktest {

class Peer {
 public:
  Peer();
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
  // A raw POST of a body to the service's path; the reply's status and body.
  static std::string http(int port, const std::string& method, const std::string& path, const std::string& body,
                          const std::string& type = "application/json", int* status = nullptr);

 private:
  int pid_ = -1;
  int port_ = 0;
};

}  // namespace ranktest
