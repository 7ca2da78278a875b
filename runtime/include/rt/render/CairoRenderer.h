#pragma once
// Draws the display tree into an ARGB32 surface of the stage size. Only the
// regions that changed since the last frame are redrawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/core/Geom.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Stage;
class DisplayObject;

class CairoRenderer {
 public:
  CairoRenderer(int width, int height);
  ~CairoRenderer();
  CairoRenderer(const CairoRenderer&) = delete;
  CairoRenderer& operator=(const CairoRenderer&) = delete;

  // Redraws what changed. Returns the damaged regions (empty when nothing changed).
  const std::vector<Rectangle>& render(Stage& stage);
  // Forgets every cache and redraws the whole stage next time.
  void invalidateAll();
  void resize(int width, int height);

  cairo_surface_t* surface() const;
  int width() const;
  int height() const;
  const std::uint8_t* pixels() const;  // ARGB32 premultiplied
  int stride() const;
  bool writePng(const char* path) const;

  // Statistics of the last render, for tests and benchmarks.
  struct Stats {
    int objectsDrawn = 0;
    int cacheHits = 0;
    double damagedArea = 0;
  };
  const Stats& lastStats() const;

  // Pixel bytes held by the cached rasters of every renderer, and the most
  // they may hold together (the least recently shown are dropped first).
  static std::size_t liveRasterBytes();
  static std::size_t liveRasterPeakBytes();  // the most at once so far
  static std::size_t rasterBudget();
  static void setRasterBudget(std::size_t bytes);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
