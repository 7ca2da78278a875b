/*
 * Drives a Runtime by explicit calls for time and input, with headless audio and a Cairo renderer.
 * Input is posted and followed by one frame; the runtime's render callback leads to frame, which
 * draws only when wanted and ticks the memory release. Links to the browser end up in the call
 * log.
 */
#include "rt/host/HeadlessHost.h"

#include <algorithm>

#include "rt/display/Stage.h"
#include "rt/native/Native.h"
#include "rt/net/Browser.h"
#include "rt/net/Http.h"

namespace rt::host {

HeadlessHost::HeadlessHost(int w, int h, double frameRate) {
  // Clears native state shared by the whole process before this host builds on it.
  native::resetAll();
  audio_ = std::make_unique<HeadlessAudio>();
  AudioBackend::install(audio_.get());
  runtime_ = std::make_unique<Runtime>(w, h, frameRate);
  renderer_ = std::make_unique<CairoRenderer>(w, h);
  runtime_->onRender = [this] { frame(); };
  // Keeps the drawing surface as large as the stage when setSize changes it.
  stage().addEventListener(Event::RESIZE,
                           [this](Event&) { renderer_->resize(stage().stageWidth(), stage().stageHeight()); });
  net::setBrowserLauncher([](const std::string& url) {
    native::CallLog::append("browser.open url=" + url);
    return true;
  });
}

HeadlessHost::~HeadlessHost() {
  net::setBrowserLauncher(nullptr);
  native::resetAll();  // the layers hold parts of this stage
  // The callback goes first and the renderer after the runtime, so no late frame draws with parts
  // already gone.
  runtime_->onRender = nullptr;
  runtime_.reset();
  renderer_.reset();
  // Another host may have installed its own audio since, and that one must stay.
  if (AudioBackend::current() == audio_.get()) AudioBackend::install(nullptr);
}

void HeadlessHost::advance(std::int64_t ms) {
  // A negative ms counts as 0.
  const std::int64_t end = runtime_->now() + (ms > 0 ? ms : 0);
  while (runtime_->now() < end) {
    if (net::Http::active() > 0) net::Http::awaitReplies(NET_SAFETY_MS);
    // With now 100, end 150 and the next frame at 117, the step is 17. A frame already due gives 0
    // or less, which becomes 1 so that the loop moves on.
    std::int64_t step = std::min(end, runtime_->nextFrameTime()) - runtime_->now();
    runtime_->advance(step > 0 ? step : 1);  // one frame at most, then the network again
  }
}

void HeadlessHost::stepFrames(int n) {
  for (int i = 0; i < n; ++i) runtime_->stepFrame();
}

void HeadlessHost::input(std::function<void()> fn) {
  runtime_->postInput(std::move(fn));
  // Each input gets a frame of its own, so a tap or a key takes two.
  runtime_->stepFrame();
}

void HeadlessHost::press(double x, double y) {
  // A finger lands where it presses: the pointer moves there first.
  input([this, x, y] {
    stage().pointerMove(x, y);
    stage().pointerDown(x, y);
  });
}
void HeadlessHost::move(double x, double y) {
  input([this, x, y] { stage().pointerMove(x, y); });
}
void HeadlessHost::release(double x, double y) {
  input([this, x, y] { stage().pointerUp(x, y); });
}
void HeadlessHost::tap(double x, double y) {
  press(x, y);
  release(x, y);
}

void HeadlessHost::key(unsigned keyCode, unsigned charCode) {
  input([this, keyCode, charCode] { native::NativeApplication::instance().keyDown(stage(), keyCode, charCode); });
  input([this, keyCode, charCode] { native::NativeApplication::instance().keyUp(stage(), keyCode, charCode); });
}

void HeadlessHost::typeText(const std::string& utf8) {
  input([this, utf8] { stage().textInput(utf8); });
}

void HeadlessHost::activate() {
  input([] { native::NativeApplication::instance().activate(); });
}
void HeadlessHost::deactivate() {
  input([] { native::NativeApplication::instance().deactivate(); });
}

bool HeadlessHost::screenshot(const std::string& path) {
  // Earlier frames may have gone undrawn, so the picture is drawn whole.
  renderer_->invalidateAll();
  const auto& damage = renderer_->render(stage());
  if (presenter_) presenter_(damage);
  return renderer_->writePng(path.c_str());
}

void HeadlessHost::frame() {
  if (presenter_) presenter_(renderer_->render(stage()));
  else if (renderEveryFrame_) renderer_->render(stage());
  // Counted even when nothing is drawn, as the release delay is measured in frames.
  memory_.frame();
}

void HeadlessHost::setRenderEveryFrame(bool on) { renderEveryFrame_ = on; }

void HeadlessHost::setPresenter(Presenter show) { presenter_ = std::move(show); }

bool HeadlessHost::exitRequested() const { return native::NativeApplication::instance().exitRequested(); }
int HeadlessHost::exitCode() const { return native::NativeApplication::instance().exitCode(); }

}  // namespace rt::host
