#pragma once
// A window host: SDL2 window (resizable) showing the stage scaled with
// letterbox bands, pointer and keys mapped to stage pixels, focus as
// activate / deactivate, closing the window as the exiting notice. The loop
// runs the frames due in real time and presents only when something was
// redrawn (or the window needs it).
#include <cstdint>
#include <memory>
#include <string>

#include "rt/time/Runtime.h"

namespace rt::host {

class SdlHost {
 public:
  struct Options {
    int stageWidth = 1024, stageHeight = 768;
    int windowWidth = 0, windowHeight = 0;  // 0: the stage size
    std::string title = "Kelvara";
  };

  explicit SdlHost(const Options& o);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // False (and error()) when no window could be opened.
  bool ok() const;
  const std::string& error() const;
  Runtime& runtime();
  Stage& stage() { return runtime().stage(); }

  // Runs until the app exits or the window is closed (or, when maxMs >= 0,
  // that many real milliseconds passed); the exit code.
  int run(std::int64_t maxMs = -1);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt::host
