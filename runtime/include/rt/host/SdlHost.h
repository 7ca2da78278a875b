#pragma once
// A window host: SDL2 window (resizable) showing the stage scaled with
// letterbox bands, pointer and keys mapped to stage pixels, focus as
// activate / deactivate, closing the window as the exiting notice. The loop
// runs the frames due in real time and presents only when something was
// redrawn (or the window needs it), the damaged areas only. Freed memory goes
// back to the system (MemoryRelease).
//
// Over a HeadlessHost the window shows that host's run instead: its virtual
// clock drives the app (scripts, tests), each frame it draws is presented
// here, and its sounds also play through SDL_mixer. The window's own input
// is dropped then.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/time/Runtime.h"

namespace rt::host {

class HeadlessHost;

class SdlHost {
 public:
  struct Options {
    int stageWidth = 1024, stageHeight = 768;
    int windowWidth = 0, windowHeight = 0;  // 0: the stage size
    std::string title = "Kelvara";
  };

  explicit SdlHost(const Options& o);
  // A window over clock, which must outlive it (the stage size is clock's).
  SdlHost(const Options& o, HeadlessHost& clock);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // False (and error()) when no window could be opened.
  bool ok() const;
  const std::string& error() const;
  Runtime& runtime();
  Stage& stage() { return runtime().stage(); }

  // Runs until the app exits or the window is closed (or, when maxMs >= 0,
  // that many real milliseconds passed); the exit code. Not over a HeadlessHost.
  int run(std::int64_t maxMs = -1);

  // How frames reach the window: "texture" (an SDL renderer, where a GPU
  // draws) or "surface" (copied into the window's surface, no GL).
  const char* presentation() const;
  // Bytes of sound held by the window's sound backend: now, and the most at once.
  std::size_t soundBytes() const;
  std::size_t soundPeakBytes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt::host
