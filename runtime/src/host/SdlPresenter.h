#pragma once
// Puts the stage's pixels in a window, copying the damaged areas only: through
// an SDL renderer and a streaming texture where a GPU draws, else straight into
// the window's surface, with no GL at all: on a machine without a graphics
// device, where GL is a software one (llvmpipe and the like costs tens of
// megabytes and draws no faster than the copy), and on SDL's dummy and
// offscreen drivers, which show nothing.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Geom.h"

namespace rt::host {

class SdlPresenter {
 public:
  SdlPresenter() = default;
  ~SdlPresenter();
  SdlPresenter(const SdlPresenter&) = delete;
  SdlPresenter& operator=(const SdlPresenter&) = delete;

  // Opens the window (resizable) and the way to show it: "" or why not.
  std::string open(const std::string& title, int width, int height);
  // "texture" (an SDL renderer) or "surface" (the window's surface).
  const char* way() const { return renderer_ ? "texture" : "surface"; }

  // The stage's pixels, ARGB32 premultiplied w×h: the damaged areas copied and shown.
  void show(const std::uint8_t* px, int stride, int w, int h, const std::vector<Rectangle>& damage);
  // The whole window shown again (exposed, resized).
  void refresh();
  // A window point (in window coordinates) in stage pixels.
  Point toStage(int wx, int wy) const;

  // Whether a GL renderer draws in software (names its rasterizer so).
  static bool softwareGl(SDL_Renderer* r);

 private:
  bool makeTexture(int w, int h);
  void present();
  void copyToSurface(SDL_Surface* win, const std::vector<SDL_Rect>& rects);
  void showOnSurface(const std::vector<Rectangle>& damage);
  int outputWidth() const;
  int outputHeight() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // The last pixels shown, for a refresh.
  const std::uint8_t* px_ = nullptr;
  int stride_ = 0, w_ = 0, h_ = 0;
  int surfaceW_ = 0, surfaceH_ = 0;  // of the window's surface when last drawn on
};

}  // namespace rt::host
