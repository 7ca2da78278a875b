/*
 * Shows the stage in an SDL window, plays its sound and feeds window input to the runtime. It
 * works in two ways: with a runtime and renderer of its own, driven by the event loop in `run`, or
 * over a HeadlessHost that keeps the time and calls back with the damage of its frames, in which
 * case window input is dropped. Both share `open` for the window and sound, and both end in the
 * presenter, which copies the damaged areas. Callbacks hold a reference to the Impl, so the
 * destructor takes them out before the Impl goes.
 */
#include "rt/host/SdlHost.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "SdlKeeps.h"
#include "SdlPresenter.h"
#include "rt/audio/SdlAudio.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/KeyMap.h"
#include "rt/host/MemoryRelease.h"
#include "rt/native/Native.h"
#include "rt/render/CairoRenderer.h"

namespace rt::host {

struct SdlHost::Impl {
  Options opt;
  std::string error;
  std::unique_ptr<SdlPresenter> presenter = std::make_unique<SdlPresenter>();
  std::unique_ptr<Runtime> ownRuntime;
  std::unique_ptr<CairoRenderer> ownCairo;
  // These two point either into the owned objects above or into the HeadlessHost. They must be set
  // before open(), which takes the default window size from the renderer.
  Runtime* runtime = nullptr;
  CairoRenderer* cairo = nullptr;
  HeadlessHost* clock = nullptr;  // the host whose run is shown, when over one
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<MemoryRelease> memory;  // a HeadlessHost shown has its own
  bool quit = false;

  Point toStage(int wx, int wy) const { return presenter->toStage(wx, wy); }

  void render() {
    Stage& st = runtime->stage();
    // After a size change the old pixels are of no use, so everything is invalidated and the
    // damage covers the new stage.
    if (st.stageWidth() != cairo->width() || st.stageHeight() != cairo->height()) {
      cairo->resize(st.stageWidth(), st.stageHeight());
      cairo->invalidateAll();
    }
    show(cairo->render(st));
    memory->frame();
  }

  void show(const std::vector<Rectangle>& damage) {
    if (damage.empty()) return;
    presenter->show(cairo->pixels(), cairo->stride(), cairo->width(), cairo->height(), damage);
  }

  // A frame of the host shown: the window kept alive, its input dropped.
  void showFrame(const std::vector<Rectangle>& damage) {
    SDL_Event e;
    // The queue is drained on each frame because run() and its event loop are not used in this
    // mode; even a quit event is discarded here.
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        presenter->refresh();
    }
    if (audio) audio->poll();
    show(damage);
  }

  // The window and the sound backend: "" or why not.
  std::string open() {
    RT_SDL_KEEPS;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      return std::string("cannot start SDL video: ") + SDL_GetError();
    int ww = opt.windowWidth > 0 ? opt.windowWidth : cairo->width();
    int wh = opt.windowHeight > 0 ? opt.windowHeight : cairo->height();
    if (std::string err = presenter->open(opt.title, ww, wh); !err.empty()) return err;
    SDL_StartTextInput();  // typed text reaches the focused input field
    // Without a sound device the app runs silent.
    audio = std::make_unique<SdlAudio>();
    audio->open();
    return "";
  }

  void handle(const SDL_Event& e) {
    Runtime& rt = *runtime;
    auto& app = native::NativeApplication::instance();
    switch (e.type) {
      case SDL_QUIT:
        app.close();
        // Set besides close(), so the loop in run() ends whether or not the app has requested an
        // exit.
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          rt.postInput([] { native::NativeApplication::instance().activate(); });
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          rt.postInput([] { native::NativeApplication::instance().deactivate(); });
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          presenter->refresh();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
        int wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        int wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
        // The point is converted on arrival, with the window size of that moment, and copied into
        // the lambda because run() reuses the event for the next one.
        Point p = toStage(wx, wy);
        Uint32 type = e.type;
        rt.postInput([this, type, p] {
          Stage& st = runtime->stage();
          if (type == SDL_MOUSEBUTTONDOWN) st.pointerDown(p.x, p.y);
          else if (type == SDL_MOUSEBUTTONUP) st.pointerUp(p.x, p.y);
          else st.pointerMove(p.x, p.y);
        });
        break;
      }
      case SDL_TEXTINPUT: {
        // Copied out of the event, whose text buffer is overwritten by the next poll.
        std::string text = e.text.text;
        rt.postInput([this, text] { runtime->stage().textInput(text); });
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        unsigned code = KeyMap::keyCode(e.key.keysym.sym);
        // Keys without a mapping give 0 and go no further.
        if (!code) break;
        bool down = e.type == SDL_KEYDOWN;
        if (e.key.keysym.sym == SDLK_BACKSPACE) {
          // Backspace edits a focused input field; elsewhere it is the back key.
          bool repeat = e.key.repeat != 0;
          rt.postInput([this, down, code, repeat] {
            Stage& st = runtime->stage();
            // Asked inside the queued input rather than on arrival, so the answer reflects the
            // focus at the time the input is handled. While a field is edited, a held key goes on
            // deleting and the release is swallowed.
            if (st.editingText()) {
              if (down) st.deleteBackward();
              return;
            }
            if (down && repeat) return;
            auto& a = native::NativeApplication::instance();
            if (down) a.keyDown(st, code, 0);
            else a.keyUp(st, code, 0);
          });
          break;
        }
        // A held back or menu key counts as one press; other keys pass their repeats on as further
        // key-downs.
        if (down && e.key.repeat && (code == Keyboard::BACK || code == Keyboard::MENU)) break;
        unsigned ch = KeyMap::charCode(e.key.keysym.sym);
        rt.postInput([this, down, code, ch] {
          auto& a = native::NativeApplication::instance();
          if (down) a.keyDown(runtime->stage(), code, ch);
          else a.keyUp(runtime->stage(), code, ch);
        });
        break;
      }
      default: break;
    }
  }
};

SdlHost::SdlHost(const Options& o) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.opt = o;
  // The native state is shared by the process, so it is reset before the new runtime is built.
  native::resetAll();
  m.ownRuntime = std::make_unique<Runtime>(o.stageWidth, o.stageHeight);
  m.ownCairo = std::make_unique<CairoRenderer>(o.stageWidth, o.stageHeight);
  m.memory = std::make_unique<MemoryRelease>();
  m.runtime = m.ownRuntime.get();
  m.cairo = m.ownCairo.get();
  // On failure the error stays set, ok() is false and no callback is installed.
  if (!(m.error = m.open()).empty()) return;
  AudioBackend::install(m.audio.get());
  m.runtime->onRender = [&m] { m.render(); };
}

SdlHost::SdlHost(const Options& o, HeadlessHost& clock) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.opt = o;
  m.clock = &clock;
  m.runtime = &clock.runtime();
  m.cairo = &clock.renderer();
  if (!(m.error = m.open()).empty()) return;
  clock.audio().setEcho(m.audio.get());
  clock.setPresenter([&m](const std::vector<Rectangle>& damage) { m.showFrame(damage); });
}

SdlHost::~SdlHost() {
  Impl& m = *impl_;
  // The HeadlessHost must outlive this object, since it is called here to drop the callback and
  // the echo that point into the Impl.
  if (m.clock) {
    m.clock->setPresenter(nullptr);
    m.clock->audio().setEcho(nullptr);
  } else {
    native::resetAll();
    if (m.runtime) m.runtime->onRender = nullptr;
    m.ownRuntime.reset();
    // Uninstalled only while it is still the current backend, so one installed since then stays in
    // place.
    if (m.audio && AudioBackend::current() == m.audio.get()) AudioBackend::install(nullptr);
  }
  m.audio.reset();
  // The presenter's destructor calls SDL to destroy the window, so it has to run before SDL_Quit.
  m.presenter.reset();
  SDL_Quit();
}

bool SdlHost::ok() const { return impl_->error.empty(); }
const std::string& SdlHost::error() const { return impl_->error; }
Runtime& SdlHost::runtime() { return *impl_->runtime; }

int SdlHost::run(std::int64_t maxMs) {
  Impl& m = *impl_;
  // Over a HeadlessHost the time is driven from there, so this loop refuses to run.
  if (!ok() || m.clock) return 1;
  auto& app = native::NativeApplication::instance();
  const Uint64 start = SDL_GetTicks64();
  m.cairo->invalidateAll();
  m.render();
  while (!m.quit && !app.exitRequested()) {
    std::int64_t now = std::int64_t(SDL_GetTicks64() - start);
    // Sleeps until the next frame is due: with the frame at 40 and now at 30 it waits 10 ms, and 0
    // when overdue. The cap of 100 ms keeps the exit and maxMs checks coming round when the next
    // frame is far off.
    std::int64_t wait = std::clamp<std::int64_t>(m.runtime->nextFrameTime() - now, 0, 100);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int(wait))) {
      m.handle(e);
      while (!m.quit && SDL_PollEvent(&e)) m.handle(e);
    }
    if (m.quit) break;
    // A negative maxMs means no limit; 0 leaves after the first pass, with just the initial
    // picture rendered.
    if (maxMs >= 0 && std::int64_t(SDL_GetTicks64() - start) >= maxMs) break;
    m.audio->poll();
    // The clock is read afresh, since waiting and handling events took time after now was
    // measured.
    m.runtime->runUntil(std::int64_t(SDL_GetTicks64() - start));
  }
  return app.exitRequested() ? app.exitCode() : 0;
}

const char* SdlHost::presentation() const { return impl_->presenter->way(); }

// There is no sound backend when open() failed before making it, hence the 0.
std::size_t SdlHost::soundBytes() const { return impl_->audio ? impl_->audio->cachedBytes() : 0; }
std::size_t SdlHost::soundPeakBytes() const { return impl_->audio ? impl_->audio->cachedPeakBytes() : 0; }

}  // namespace rt::host
