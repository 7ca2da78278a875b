/*
 * Copies the stage's damaged pixels into an SDL window, fitted by a Letterbox with black bands
 * around it. `open` settles on one of two ways for good: a renderer with a streaming texture, or
 * the window's own surface, and a null renderer_ is what marks the second. `show` remembers the
 * pixel pointer and size, then updates the texture or draws on the surface; `refresh` repeats the
 * last picture without new damage. The pixels stay the caller's and are not copied for keeping, so
 * on the surface way the buffer must remain valid until the next `show`.
 */
#include "SdlPresenter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "SdlKeeps.h"
#include "rt/host/Letterbox.h"

namespace rt::host {

namespace {

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// The whole-pixel rectangle of r within w×h, empty when outside.
SDL_Rect pixelRect(const Rectangle& r, int w, int h) {
  // Edges are rounded outwards so that partly covered pixels are included: x 1.2 with width 2.5
  // ends at 3.7 and becomes x 1, width 3. Clipping keeps later copies inside the buffer.
  int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
  int x1 = std::min(w, int(std::ceil(r.right()))), y1 = std::min(h, int(std::ceil(r.bottom())));
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Whether the machine has a graphics device a GL driver could use; without
// one, GL can only draw in software.
bool gpuPresent() {
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0)
    return false;
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidiactl", ec)) return true;
  // With the error code passed, a missing directory gives an empty loop instead of an exception.
  // If none of these device paths exist the answer is false, and the window surface is used.
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

// 32-bit pixels laid out as ARGB8888 (alpha or not): copied word by word.
bool sameLayout(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

}  // namespace

SdlPresenter::~SdlPresenter() {
  // Destroyed in reverse order of creation: the texture belongs to the renderer, and the renderer
  // to the window.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlPresenter::softwareGl(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Fetched through SDL, so nothing here links to GL. It needs a current GL context, which a newly
  // created OpenGL renderer has.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const char* n = reinterpret_cast<const char*>(name);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"})
    if (std::strstr(n, soft)) return true;
  return false;
}

std::string SdlPresenter::open(const std::string& title, int width, int height) {
  RT_SDL_KEEPS;
  // A GPU is tried (and checked: its GL may still be software); loading a
  // software GL only to find out would keep most of its cost.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool surface =
      !gpuPresent() || (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0));
  if (!surface) {
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kWindowFlags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && softwareGl(renderer_)) {
      // A window made for GL keeps its GL library; a new one has none.
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      SDL_DestroyWindow(window_);
      window_ = nullptr;
    }
    // Also true when no renderer could be created at all; that window is kept and used for the
    // surface below, while one dropped for software GL is made again.
    surface = !renderer_;
  }
  if (surface) {
    // Else SDL would back the window's surface with a GL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!window_)
      window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE);
    // The surface is requested now so that a failure is reported by open() and not met at the
    // first frame.
    if (!window_ || !SDL_GetWindowSurface(window_)) return std::string("cannot open a window: ") + SDL_GetError();
    return "";
  }
  // SDL reads this hint when a texture is created, so it must be set before makeTexture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  return makeTexture(width, height) ? "" : std::string("cannot open a window: ") + SDL_GetError();
}

bool SdlPresenter::makeTexture(int w, int h) {
  // A new texture starts with undefined content, so after this call show() uploads the whole
  // stage.
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  int tw = 0, th = 0;
  if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
  return texture_ != nullptr && tw == w && th == h;
}

// In output pixels (may differ from window pixels on HiDPI).
int SdlPresenter::outputWidth() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else if (SDL_Surface* s = SDL_GetWindowSurface(window_)) w = s->w;
  return w;
}

int SdlPresenter::outputHeight() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else if (SDL_Surface* s = SDL_GetWindowSurface(window_)) h = s->h;
  return h;
}

Point SdlPresenter::toStage(int wx, int wy) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  int ow = outputWidth(), oh = outputHeight();
  // Mouse events come in window coordinates while the letterbox works in output pixels. With a 400
  // wide window and 800 pixels of output, sx is 2 and window x 100 becomes 200. A zero window size
  // falls back to a factor of 1.
  double sx = ww ? double(ow) / ww : 1, sy = wh ? double(oh) / wh : 1;
  return Letterbox(w_, h_, ow, oh).toStage(wx * sx, wy * sy);
}

void SdlPresenter::show(const std::uint8_t* px, int stride, int w, int h, const std::vector<Rectangle>& damage) {
  // True on the first call as well, since w_ and h_ start at 0.
  const bool resized = w != w_ || h != h_;
  px_ = px;
  stride_ = stride;
  w_ = w;
  h_ = h;
  if (!renderer_) {
    if (resized) surfaceW_ = 0;  // all of it again
    return showOnSurface(damage);
  }
  if (resized && !makeTexture(w, h)) return;
  std::vector<Rectangle> all{Rectangle{0, 0, double(w), double(h)}};
  bool any = false;
  for (const Rectangle& r : resized ? all : damage) {
    SDL_Rect sr = pixelRect(r, w, h);
    if (sr.w <= 0 || sr.h <= 0) continue;
    // The source address is that of the rectangle's first pixel, at 4 bytes a pixel: for x 10, y 2
    // and stride 400 the offset is 840. The full stride is passed so that SDL steps over the rest
    // of each row.
    SDL_UpdateTexture(texture_, &sr, px + std::size_t(sr.y) * stride + std::size_t(sr.x) * 4, stride);
    any = true;
  }
  if (any) present();
}

void SdlPresenter::refresh() {
  // The texture still holds the last picture, so drawing it again is enough. The surface way has
  // to copy from px_ once more, and zeroing surfaceW_ makes it do the whole window.
  if (renderer_) return present();
  surfaceW_ = 0;
  showOnSurface({});
}

void SdlPresenter::present() {
  RT_SDL_KEEPS;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The back buffer's content is undefined after a present, so the bands are cleared and the full
  // texture is drawn even for small damage.
  SDL_RenderClear(renderer_);
  Rectangle t = Letterbox(w_, h_, outputWidth(), outputHeight()).target();
  SDL_Rect dst{int(t.x), int(t.y), int(t.width), int(t.height)};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

void SdlPresenter::showOnSurface(const std::vector<Rectangle>& damage) {
  RT_SDL_KEEPS;
  SDL_Surface* win = SDL_GetWindowSurface(window_);  // made anew after a resize
  if (!win || !px_) return;
  // A window resize, or surfaceW_ set to 0, means nothing on the surface can be kept.
  const bool whole = win->w != surfaceW_ || win->h != surfaceH_;
  if (whole) {
    SDL_FillRect(win, nullptr, SDL_MapRGB(win->format, 0, 0, 0));  // the bands
    surfaceW_ = win->w;
    surfaceH_ = win->h;
  }
  // The damaged areas in window pixels, grown to whole pixels.
  Letterbox box(w_, h_, win->w, win->h);
  const Rectangle& t = box.target();
  const double s = box.scale();
  std::vector<SDL_Rect> rects;
  std::vector<Rectangle> all{Rectangle{0, 0, double(w_), double(h_)}};
  for (const Rectangle& r : whole ? all : damage) {
    SDL_Rect sr = pixelRect(r, w_, h_);
    if (sr.w <= 0 || sr.h <= 0) continue;
    // Scaled into the window, then rounded outwards again: with t.x 20 and s 1.5, stage x 3 and
    // width 3 run from 24.5 to 29, which becomes pixels 24 up to 29.
    Rectangle d{t.x + sr.x * s, t.y + sr.y * s, sr.w * s, sr.h * s};
    SDL_Rect dr = pixelRect(d, win->w, win->h);
    // Rounding can reach past the picture, so the rectangle is limited to the target to keep stage
    // pixels off the bands.
    dr.x = std::max(dr.x, int(t.x));
    dr.y = std::max(dr.y, int(t.y));
    dr.w = std::min(dr.x + dr.w, int(t.x + t.width)) - dr.x;
    dr.h = std::min(dr.y + dr.h, int(t.y + t.height)) - dr.y;
    if (dr.w > 0 && dr.h > 0) rects.push_back(dr);
  }
  if (rects.empty() && !whole) return;
  copyToSurface(win, rects);
  // The full update also brings the newly painted bands to the screen, which the rectangles leave
  // out.
  if (whole) SDL_UpdateWindowSurface(window_);
  else SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
}

// Each window pixel of the rectangles takes the stage pixel under its centre.
void SdlPresenter::copyToSurface(SDL_Surface* win, const std::vector<SDL_Rect>& rects) {
  Letterbox box(w_, h_, win->w, win->h);
  const Rectangle& t = box.target();
  const double s = box.scale();
  if (!sameLayout(win->format)) {
    // Another pixel layout: SDL converts, scaling the whole stage.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px_), w_, h_, 32, stride_,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!src) return;
    // Without this the alpha channel would blend the stage with what the surface already holds.
    // The source surface merely wraps px_, so freeing it leaves the pixels alone.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_Rect dst{int(t.x), int(t.y), int(t.width), int(t.height)};
    SDL_BlitScaled(src, nullptr, win, &dst);
    SDL_FreeSurface(src);
    return;
  }
  if (SDL_MUSTLOCK(win)) SDL_LockSurface(win);
  std::vector<int> column;
  for (const SDL_Rect& r : rects) {
    column.resize(std::size_t(r.w));
    // The source columns are the same for all rows of a rectangle, so they are worked out once.
    // With t.x 10 and s 2, window pixel 13 has its centre at 13.5 and takes column 1, from 3.5 / 2
    // = 1.75.
    for (int x = 0; x < r.w; ++x)
      column[std::size_t(x)] = std::clamp(int(std::floor((r.x + x + 0.5 - t.x) / s)), 0, w_ - 1);
    for (int y = r.y; y < r.y + r.h; ++y) {
      int sy = std::clamp(int(std::floor((y + 0.5 - t.y) / s)), 0, h_ - 1);
      const auto* from = reinterpret_cast<const std::uint32_t*>(px_ + std::size_t(sy) * stride_);
      auto* to =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(win->pixels) + std::size_t(y) * win->pitch) + r.x;
      // At scale 1 neighbouring window pixels take neighbouring stage pixels, so the row is one
      // straight copy.
      if (s == 1) std::memcpy(to, from + column[0], std::size_t(r.w) * 4);
      else
        for (int x = 0; x < r.w; ++x) to[x] = from[column[std::size_t(x)]];
    }
  }
  if (SDL_MUSTLOCK(win)) SDL_UnlockSurface(win);
}

}  // namespace rt::host
