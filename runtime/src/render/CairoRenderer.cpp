/*
 * Draws the stage into an image surface, repainting only what changed. For a frame, the walk
 * collects damage into a list, its rectangles become the clip, the stage colour replaces the old
 * pixels there, and Painter draws the children over it. The pixels outside the clip are kept from
 * the frame before, so the surface has to persist between calls. The epoch ties per-node caches to
 * this renderer and its current generation.
 */
#include "rt/render/CairoRenderer.h"

#include <cairo.h>

#include "DamageList.h"
#include "DamageWalk.h"
#include "GraphicsDraw.h"
#include "Painter.h"
#include "Raster.h"
#include "rt/display/Stage.h"
#include "rt/text/FontCaches.h"

namespace rt {

namespace {
// Generations are unique across renderers, so two renderers never take each
// other's per-node caches for their own.
std::uint64_t nextEpoch() {
  static std::uint64_t n = 0;
  return ++n;
}
}  // namespace

struct CairoRenderer::Impl {
  int w = 0, h = 0;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::uint64_t epoch = nextEpoch();
  bool full = true;  // next frame redraws everything
  render::DamageList damage;
  render::DamageWalk walk;
  std::vector<Rectangle> out;
  Stats stats;

  // Replaces the surface and context. Sides are at least 1, and since the new surface is blank the
  // next frame is a full one.
  void make(int width, int height) {
    drop();
    w = std::max(1, width);
    h = std::max(1, height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
    damage.setStage(w, h);
    full = true;
  }
  // Nulls both pointers, so calling it again is harmless; make() relies on this for the first
  // surface.
  void drop() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
};

CairoRenderer::CairoRenderer(int width, int height) : impl_(std::make_unique<Impl>()) { impl_->make(width, height); }

CairoRenderer::~CairoRenderer() { impl_->drop(); }

// Returns the repainted rectangles. The reference points to a member that the next call
// overwrites.
const std::vector<Rectangle>& CairoRenderer::render(Stage& stage) {
  Impl& m = *impl_;
  if (cairo_status(m.cr) != CAIRO_STATUS_SUCCESS) {
    // A cairo context in error draws nothing more; start over with a new one.
    cairo_destroy(m.cr);
    m.cr = cairo_create(m.surface);
    m.full = true;
  }
  m.stats = {};
  render::Raster::nextFrame();
  m.damage.clear();
  bool full = m.full || (stage.dirty() & DirtyContent);  // first frame or new stage colour
  // The walk runs on full frames too; after it, either addFull() or finish() completes the list.
  m.walk.run(stage, m.epoch, m.damage);
  m.full = false;
  if (full) m.damage.addFull();
  else m.damage.finish();
  m.out = m.damage.rects();
  // Nothing changed: the surface keeps the last picture.
  if (m.out.empty()) return m.out;

  cairo_t* cr = m.cr;
  cairo_save(cr);
  // The whole stage needs no clip: its edges clip already.
  if (!(m.out.size() == 1 && m.out[0] == Rectangle{0, 0, double(m.w), double(m.h)})) {
    cairo_new_path(cr);
    for (const Rectangle& r : m.out) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_clip(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  render::setRgb(cr, stage.color(), 1);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  render::Painter painter({m.epoch, &m.damage, &m.stats});
  painter.drawChildren(cr, stage, Matrix{});
  // Removes the clip too; without this the next frame could paint only inside this one's
  // rectangles.
  cairo_restore(cr);
  cairo_surface_flush(m.surface);
  text::FontCaches::settle();
  m.stats.damagedArea = m.damage.area();
  return m.out;
}

// A fresh epoch makes caches stamped with the old one count as foreign, so they are not reused.
void CairoRenderer::invalidateAll() {
  impl_->epoch = nextEpoch();
  impl_->walk.reset();
  impl_->full = true;
}

// Pointers taken earlier from surface() or pixels() are dead after a real change of size, and the
// stride may differ.
void CairoRenderer::resize(int width, int height) {
  if (width == impl_->w && height == impl_->h) return;
  impl_->make(width, height);
  invalidateAll();
}

cairo_surface_t* CairoRenderer::surface() const { return impl_->surface; }
int CairoRenderer::width() const { return impl_->w; }
int CairoRenderer::height() const { return impl_->h; }
const std::uint8_t* CairoRenderer::pixels() const { return cairo_image_surface_get_data(impl_->surface); }
int CairoRenderer::stride() const { return cairo_image_surface_get_stride(impl_->surface); }
bool CairoRenderer::writePng(const char* path) const {
  return cairo_surface_write_to_png(impl_->surface, path) == CAIRO_STATUS_SUCCESS;
}
const CairoRenderer::Stats& CairoRenderer::lastStats() const { return impl_->stats; }
std::size_t CairoRenderer::liveRasterBytes() { return render::Raster::liveBytes(); }
std::size_t CairoRenderer::liveRasterPeakBytes() { return render::Raster::peakBytes(); }
std::size_t CairoRenderer::rasterBudget() { return render::Raster::budget(); }
void CairoRenderer::setRasterBudget(std::size_t bytes) { render::Raster::setBudget(bytes); }

}  // namespace rt
