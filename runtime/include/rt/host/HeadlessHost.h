#pragma once
// A host without a window: the virtual clock runs only when told to, input
// comes from calls (stage pixels), sounds go to the HeadlessAudio recorder,
// and pictures are rendered only for screenshots.
//
// Input is queued like a window's and delivered at the start of the next
// frame, which each input call then runs: press, move and release take one
// frame each (a press first moves the pointer there, as a finger does); tap
// is a press and a release (two frames).
//
// The virtual clock never runs ahead of the network: while an HTTP transfer
// is active, advance() waits before each frame until the exchanges have ended
// (up to NET_SAFETY_MS of real time), so a reply from a local server arrives
// on the next frame however slow the machine is. stepFrame() waits for
// nothing: a test that holds a reply on purpose steps the clock past it. The
// system browser is not opened: each address is recorded in the call log as
// "browser.open url=ADDRESS".
//
// Freed memory goes back to the system (MemoryRelease): a game's end is
// followed by a trim of the heap.
//
// A window may show the run (SdlHost over this host): it is handed every
// frame's damaged regions, and every play is echoed to its own sound backend.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio/HeadlessAudio.h"
#include "rt/host/MemoryRelease.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace rt::host {

class HeadlessHost {
 public:
  // Starts from fresh native layers (device profile android, empty logs).
  explicit HeadlessHost(int stageWidth = 1024, int stageHeight = 768, double frameRate = 24);
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Runtime& runtime() { return *runtime_; }
  Stage& stage() { return runtime_->stage(); }
  HeadlessAudio& audio() { return *audio_; }
  CairoRenderer& renderer() { return *renderer_; }

  static constexpr int NET_SAFETY_MS = 60000;
  void advance(std::int64_t ms);
  void stepFrame() { runtime_->stepFrame(); }
  void stepFrames(int n);

  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void tap(double x, double y);
  // A device key (Keyboard::BACK, Keyboard::MENU, or any key code): down and
  // up, a frame each, with the back key's default action.
  void key(unsigned keyCode, unsigned charCode = 0);
  // Text typed into the focused input field (a frame).
  void typeText(const std::string& utf8);

  // Focus notices as a window would send them (a frame each).
  void activate();
  void deactivate();

  // Draws the whole stage afresh and writes it as PNG.
  bool screenshot(const std::string& path);
  // Render every frame as a window host does (off by default: faster).
  void setRenderEveryFrame(bool on);
  // Renders every frame and hands show the damaged regions (empty when
  // nothing changed); a screenshot's whole stage too. Null: no longer shown.
  using Presenter = std::function<void(const std::vector<Rectangle>& damage)>;
  void setPresenter(Presenter show);

  bool exitRequested() const;
  int exitCode() const;

 private:
  void input(std::function<void()> fn);
  void frame();
  bool renderEveryFrame_ = false;
  Presenter presenter_;
  MemoryRelease memory_;
  std::unique_ptr<HeadlessAudio> audio_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<CairoRenderer> renderer_;
};

}  // namespace rt::host
