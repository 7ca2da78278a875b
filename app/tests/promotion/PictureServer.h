#pragma once
// The test picture server (picture_server.py beside this file) as a child
// process on 127.0.0.1; it ends when this object goes.
#include <sys/types.h>

#include <string>

namespace promotest {

class PictureServer {
 public:
  PictureServer();
  ~PictureServer();
  PictureServer(const PictureServer&) = delete;
  PictureServer& operator=(const PictureServer&) = delete;

  bool running() const { return port_ > 0; }
  std::string url(const std::string& path) const;
  // A blocking GET of the body (for the server's own controls).
  std::string fetch(const std::string& path) const;
  // How many GETs of that path the server has had.
  int count(const std::string& path) const;
  // Lets the replies held under /hold/KEY go.
  void release(const std::string& key) const { fetch("/release/" + key); }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int out_ = -1;  // the server's output
  int port_ = 0;
};

}  // namespace promotest
