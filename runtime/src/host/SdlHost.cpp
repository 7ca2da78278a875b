#include "rt/host/SdlHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "rt/audio/SdlAudio.h"
#include "rt/display/Stage.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/KeyMap.h"
#include "rt/host/Letterbox.h"
#include "rt/native/Native.h"
#include "rt/render/CairoRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// SDL's video drivers keep what they allocate at start-up and on the first
// present past SDL_Quit.
#define RT_SDL_KEEPS __lsan::ScopedDisabler sdlKeepsThis
#else
#define RT_SDL_KEEPS
#endif

namespace rt::host {

struct SdlHost::Impl {
  Options opt;
  std::string error;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texW = 0, texH = 0;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<CairoRenderer> cairo;
  std::unique_ptr<SdlAudio> audio;
  bool quit = false;

  bool makeTexture() {
    if (texture) SDL_DestroyTexture(texture);
    texW = runtime->stage().stageWidth();
    texH = runtime->stage().stageHeight();
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                texW, texH);
    return texture != nullptr;
  }

  // The letterbox in output pixels (may differ from window pixels on HiDPI).
  Letterbox outputBox() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return Letterbox(texW, texH, ow, oh);
  }

  Point toStage(int wx, int wy) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    double sx = ww ? double(ow) / ww : 1, sy = wh ? double(oh) / wh : 1;
    return outputBox().toStage(wx * sx, wy * sy);
  }

  void upload(const std::vector<Rectangle>& damage) {
    const std::uint8_t* px = cairo->pixels();
    int stride = cairo->stride();
    for (const Rectangle& r : damage) {
      int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
      int x1 = std::min(texW, int(std::ceil(r.right()))), y1 = std::min(texH, int(std::ceil(r.bottom())));
      if (x1 <= x0 || y1 <= y0) continue;
      SDL_Rect sr{x0, y0, x1 - x0, y1 - y0};
      SDL_UpdateTexture(texture, &sr, px + std::size_t(y0) * stride + std::size_t(x0) * 4, stride);
    }
  }

  void present() {
    RT_SDL_KEEPS;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Rectangle t = outputBox().target();
    SDL_Rect dst{int(t.x), int(t.y), int(t.width), int(t.height)};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
    SDL_RenderPresent(renderer);
  }

  void render() {
    Stage& st = runtime->stage();
    if (st.stageWidth() != texW || st.stageHeight() != texH) {
      cairo->resize(st.stageWidth(), st.stageHeight());
      makeTexture();
      cairo->invalidateAll();
    }
    const auto& damage = cairo->render(st);
    if (damage.empty()) return;
    upload(damage);
    present();
  }

  void handle(const SDL_Event& e) {
    Runtime& rt = *runtime;
    auto& app = native::NativeApplication::instance();
    switch (e.type) {
      case SDL_QUIT:
        app.close();
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          rt.postInput([] { native::NativeApplication::instance().activate(); });
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          rt.postInput([] { native::NativeApplication::instance().deactivate(); });
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          present();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
        int wx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        int wy = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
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
        std::string text = e.text.text;
        rt.postInput([this, text] { runtime->stage().textInput(text); });
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        unsigned code = KeyMap::keyCode(e.key.keysym.sym);
        if (!code) break;
        bool down = e.type == SDL_KEYDOWN;
        if (e.key.keysym.sym == SDLK_BACKSPACE) {
          // Backspace edits a focused input field; elsewhere it is the back key.
          bool repeat = e.key.repeat != 0;
          rt.postInput([this, down, code, repeat] {
            Stage& st = runtime->stage();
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
        if (down && e.key.repeat && (code == Keyboard::BACK || code == Keyboard::MENU)) break;
        unsigned ch = KeyMap::charCode(e.key.keysym.sym);
        rt.postInput([this, down, code, ch] {
          auto& a = native::NativeApplication::instance();
          if (down) a.keyDown(runtime->stage(), code, ch);
          else a.keyUp(runtime->stage(), code, ch);
        });
        break;
      }
      default:
        break;
    }
  }
};

SdlHost::SdlHost(const Options& o) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.opt = o;
  native::resetAll();
  m.runtime = std::make_unique<Runtime>(o.stageWidth, o.stageHeight);
  m.cairo = std::make_unique<CairoRenderer>(o.stageWidth, o.stageHeight);
  RT_SDL_KEEPS;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    m.error = std::string("cannot start SDL video: ") + SDL_GetError();
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  int ww = o.windowWidth > 0 ? o.windowWidth : o.stageWidth;
  int wh = o.windowHeight > 0 ? o.windowHeight : o.stageHeight;
  m.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m.window) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (m.window && !m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
  SDL_StartTextInput();  // typed text reaches the focused input field
  if (!m.window || !m.renderer || !m.makeTexture()) {
    m.error = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  // Without a sound device the app runs silent.
  m.audio = std::make_unique<SdlAudio>();
  m.audio->open();
  AudioBackend::install(m.audio.get());
  m.runtime->onRender = [&m] { m.render(); };
}

SdlHost::~SdlHost() {
  Impl& m = *impl_;
  native::resetAll();
  if (m.runtime) m.runtime->onRender = nullptr;
  m.runtime.reset();
  if (m.audio && AudioBackend::current() == m.audio.get()) AudioBackend::install(nullptr);
  m.audio.reset();
  if (m.texture) SDL_DestroyTexture(m.texture);
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.window) SDL_DestroyWindow(m.window);
  SDL_Quit();
}

bool SdlHost::ok() const { return impl_->error.empty(); }
const std::string& SdlHost::error() const { return impl_->error; }
Runtime& SdlHost::runtime() { return *impl_->runtime; }

int SdlHost::run(std::int64_t maxMs) {
  Impl& m = *impl_;
  if (!ok()) return 1;
  auto& app = native::NativeApplication::instance();
  const Uint64 start = SDL_GetTicks64();
  m.cairo->invalidateAll();
  m.render();
  while (!m.quit && !app.exitRequested()) {
    std::int64_t now = std::int64_t(SDL_GetTicks64() - start);
    std::int64_t wait = std::clamp<std::int64_t>(m.runtime->nextFrameTime() - now, 0, 100);
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int(wait))) {
      m.handle(e);
      while (!m.quit && SDL_PollEvent(&e)) m.handle(e);
    }
    if (m.quit) break;
    if (maxMs >= 0 && std::int64_t(SDL_GetTicks64() - start) >= maxMs) break;
    m.audio->poll();
    m.runtime->runUntil(std::int64_t(SDL_GetTicks64() - start));
  }
  return app.exitRequested() ? app.exitCode() : 0;
}

}  // namespace rt::host
