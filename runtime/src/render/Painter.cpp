/*
 * Paints a display tree onto a cairo context, parents before their children. A node passes through
 * visibility and damage checks, then its mask clip and filters, then the blending of its content
 * with its children. With a nonzero epoch, plain content, cacheAsBitmap subtrees and filtered
 * subtrees go through rasters kept in NodeCache, and are drawn directly when a raster is refused.
 * Those rasters are keyed by the versions the damage walk advances, so the walk has to run before
 * painting. Culling uses stage bounds and is switched off while a subtree is drawn into an
 * offscreen surface.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Filters.h"
#include "GraphicsDraw.h"
#include "NodeCache.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/TextField.h"

namespace rt::render {

namespace {

// Clip extents in device pixels.
Rectangle clipExtents(cairo_t* cr) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  cairo_restore(cr);
  return {x1, y1, x2 - x1, y2 - y1};
}

// Gathers the whole mask subtree into one path. Cairo transforms points as they are added, so
// changing the matrix for the next child leaves earlier pieces in place.
void appendMask(cairo_t* cr, const DisplayObject& n, const Matrix& m) {
  if (!setMatrix(cr, m)) return;  // flat: covers nothing, nor do its children
  if (auto* s = dynamic_cast<const Shape*>(&n)) appendOutline(cr, s->graphics());
  else if (auto* s = dynamic_cast<const Sprite*>(&n)) appendOutline(cr, s->graphics());
  else {
    // Anything other than a Shape or Sprite masks with its whole content rectangle.
    Rectangle r = localContentRect(n);
    if (!r.isEmpty()) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  }
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&n))
    for (const auto& child : c->children()) appendMask(cr, *child, m * child->localMatrix());
}

// Mixes the filter settings in list order, so a changed value or a reordered list gives,
// collisions aside, another hash.
std::uint64_t filterHash(const std::vector<Filter>& filters) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  for (const Filter& f : filters) {
    mix(double(int(f.kind)));
    if (f.kind == Filter::Kind::Glow) {
      const GlowFilter& g = f.glow;
      for (double v : {double(g.color), g.alpha, g.blurX, g.blurY, g.strength, double(g.inner), double(g.knockout)})
        mix(v);
    } else {
      for (double v : f.colorMatrix.matrix) mix(v);
    }
  }
  return h;
}

// Repeats the subtree traversal only when the version or the matrix differs from the last call. A
// new memo has a version of all ones, so its first call computes.
Rectangle coverOf(NodeCache::Cover& memo, std::uint64_t version, const DisplayObject& n, const Matrix& under) {
  if (memo.version != version || !(memo.under == under)) {
    memo.rect = subtreeBounds(n, under, false);
    memo.version = version;
    memo.under = under;
  }
  return memo.rect;
}

}  // namespace

void Painter::drawChild(cairo_t* cr, const DisplayObject& n, const Matrix& parent) {
  if (!n.visible() || n.maskedBy()) return;
  double a = std::clamp(n.alpha(), 0.0, 1.0);
  if (a <= 0) return;
  Matrix m = parent * n.localMatrix();
  if (!usable(m)) return;  // scaled to nothing
  if (cull_) {
    // A node without a cache of this epoch has no known bounds and is drawn.
    NodeCache* c = findCache(n, ctx_.epoch);
    if (c && !ctx_.damage->intersects(c->bounds)) return;
  }
  drawLook(cr, n, m, a, true);
}

// Draws n without its own mask, filters, alpha or visibility check. Its children still go through
// drawChild() and keep theirs.
void Painter::drawSource(cairo_t* cr, const DisplayObject& n, const Matrix& m) {
  if (usable(m)) drawLook(cr, n, m, 1, false);
}

void Painter::drawChildren(cairo_t* cr, const DisplayObjectContainer& c, const Matrix& m) {
  for (const auto& child : c.children()) drawChild(cr, *child, m);
}

void Painter::drawLook(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha, bool look) {
  bool clipped = look && n.mask();
  if (clipped) {
    cairo_save(cr);
    if (!clipToMask(cr, n, m)) {
      cairo_restore(cr);
      return;
    }
  }
  // The mask clip is already set, so it also cuts what the filters add around the object.
  if (look && !n.filters().empty()) drawFiltered(cr, n, m, alpha);
  else drawBody(cr, n, m, alpha);
  if (clipped) cairo_restore(cr);
}

void Painter::drawBody(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha) {
  auto* cont = dynamic_cast<const DisplayObjectContainer*>(&n);
  bool kids = cont && cont->numChildren() > 0;
  if (kids && n.cacheAsBitmap() && ctx_.epoch && drawTreeRaster(cr, *cont, m, alpha)) return;
  // Faded one by one at 0.5, two opaque children would cover 0.75 where they overlap; as a group
  // they cover 0.5 everywhere.
  if (alpha < 1 && kids) {
    // Children and content blend with each other first, then fade together.
    cairo_save(cr);
    // On the stage (not offscreen) the group needs no more than the node's bounds.
    if (NodeCache* c = cull_ ? findCache(n, ctx_.epoch) : nullptr) {
      // The cached bounds are in stage pixels, so the node's matrix must not apply to them.
      cairo_identity_matrix(cr);
      cairo_rectangle(cr, c->bounds.x, c->bounds.y, c->bounds.width, c->bounds.height);
      cairo_clip(cr);
    }
    cairo_push_group(cr);
    drawContent(cr, n, m, 1);
    drawChildren(cr, *cont, m);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return;
  }
  // If there are children, alpha is 1 here, so they need no factor from this node.
  drawContent(cr, n, m, alpha);
  if (kids) drawChildren(cr, *cont, m);
}

void Painter::drawFiltered(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha) {
  double reach = 0;
  // Filters run one on another's output, so their margins add up: glows with blurs of 4 and 6
  // reach 6 + 8 = 14 pixels.
  for (const Filter& f : n.filters()) reach += filterMargin(f);
  auto grow = [&](Rectangle r) {
    return Rectangle{r.x - reach, r.y - reach, r.width + 2 * reach, r.height + 2 * reach};
  };
  if (ctx_.epoch) {
    // The filtered subtree as one raster while nothing in it changes.
    NodeCache& c = cacheOf(n, ctx_.epoch);
    // Covers both the subtree and the filter settings, so changing either makes the stored raster
    // stale.
    std::uint64_t version = c.treeVersion * 0x9E3779B97F4A7C15ull ^ filterHash(n.filters());
    Raster::Result r = c.filtered.blit(
        cr, m, alpha, version, false,
        [&](const Matrix& under) { return grow(coverOf(c.filteredCover, c.treeVersion, n, under)); },
        [&](cairo_t* rc, const Matrix& rm) { drawFilteredInto(rc, n, rm); });
    if (r == Raster::Result::Hit && ctx_.stats) ctx_.stats->cacheHits++;
    if (r != Raster::Result::Refused) return;
  }
  // Where its raster would have stood, so it looks the same either way.
  Matrix at = ctx_.epoch ? Raster::snap(m) : m;
  Rectangle raw = subtreeBounds(n, at, false);
  // Bounds that are not finite or too large must not reach the conversions to int below.
  if (raw.isEmpty() || !finiteWithin(raw)) return;
  // Pixels within reach of the clip are enough for every pixel inside it.
  Rectangle region = grow(raw).intersection(grow(clipExtents(cr)));
  if (region.isEmpty() || !finiteWithin(region)) return;
  // Rounds outward to whole pixels: a region from 10.3 to 20.6 starts at 10 and is 11 wide.
  int x0 = int(std::floor(region.x)), y0 = int(std::floor(region.y));
  int w = int(std::ceil(region.right())) - x0, h = int(std::ceil(region.bottom())) - y0;
  if (w <= 0 || h <= 0) return;
  cairo_surface_t* off = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* oc = cairo_create(off);
  // The shift is applied after the object's matrix, so the pixel at (x0, y0) lands on the
  // surface's origin.
  drawFilteredInto(oc, n, Matrix{1, 0, 0, 1, -double(x0), -double(y0)} * at);
  cairo_destroy(oc);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, off, x0, y0);
  // Alpha comes after the filters, so a glow fades together with its object.
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(off);
}

// Filters change every pixel of the target surface, so it must hold nothing but this object.
void Painter::drawFilteredInto(cairo_t* cr, const DisplayObject& n, const Matrix& m) {
  bool cull = cull_;
  // Parts outside the damage are needed too: a blur reads them, and the raster may be reused in
  // later frames.
  cull_ = false;
  drawBody(cr, n, m, 1);
  cull_ = cull;
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  for (const Filter& f : n.filters()) {
    if (f.kind == Filter::Kind::Glow) applyGlow(target, f.glow);
    else applyColorMatrix(target, f.colorMatrix);
  }
}

void Painter::drawContent(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha) {
  OwnContent own(n);
  Rectangle local = localContentRect(own);
  // Both sides must be zero or less to skip: a straight horizontal or vertical line may have one
  // side of zero.
  if (local.width <= 0 && local.height <= 0) return;
  if (!usable(m)) return;
  if (ctx_.stats) ctx_.stats->objectsDrawn++;
  Matrix at = m;
  if (ctx_.epoch && rasterizable(own)) {
    if (drawRaster(cr, n, own, local, m, alpha)) return;
    at = Raster::snap(m);  // where its raster would have stood
  }
  cairo_save(cr);
  setMatrix(cr, at);
  // A group is made only when overlapping parts would show through each other; otherwise alpha
  // goes directly into the drawing.
  if (alpha < 1 && contentNeedsGroup(own)) {
    cairo_push_group(cr);
    drawContentDirect(cr, own, 1, ctx_.smoothBitmaps);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  } else {
    drawContentDirect(cr, own, alpha, ctx_.smoothBitmaps);
  }
  cairo_restore(cr);
}

bool Painter::drawRaster(cairo_t* cr, const DisplayObject& n, const OwnContent& own, const Rectangle& local,
                         const Matrix& m, double alpha) {
  NodeCache& c = cacheOf(n, ctx_.epoch);
  // Either a content change seen by the walk or a different content stamp leads to another
  // version.
  std::uint64_t version = c.contentVersion * 1000003u + contentStamp(own);
  // Drawn straight onto the target until the same look comes back; a faded
  // one is drawn offscreen anyway.
  Raster::Result r = c.raster.blit(
      cr, m, alpha, version, true, [&](const Matrix& under) { return under.transform(local); },
      [&](cairo_t* rc, const Matrix& rm) {
        setMatrix(rc, rm);
        // The raster is drawn at full alpha, since the fade is passed to blit() separately.
        drawContentDirect(rc, own, 1);
      });
  if (r == Raster::Result::Hit && ctx_.stats) ctx_.stats->cacheHits++;
  return r != Raster::Result::Refused;
}

bool Painter::drawTreeRaster(cairo_t* cr, const DisplayObjectContainer& n, const Matrix& m, double alpha) {
  NodeCache& c = cacheOf(n, ctx_.epoch);
  // Asked for by the game: kept from the first frame on.
  Raster::Result r = c.tree.blit(
      cr, m, alpha, c.treeVersion, false,
      [&](const Matrix& under) { return coverOf(c.treeCover, c.treeVersion, n, under); },
      [&](cairo_t* rc, const Matrix& rm) {
        bool cull = cull_;
        // A child culled now would be missing from the raster when it is reused.
        cull_ = false;
        drawContent(rc, n, rm, 1);
        drawChildren(rc, n, rm);
        cull_ = cull;
      });
  if (r == Raster::Result::Hit && ctx_.stats) ctx_.stats->cacheHits++;
  return r != Raster::Result::Refused;
}

// Leaves the clip set on the context, so the caller saves before and restores after. It returns
// false when the object's stage matrix cannot be inverted, and the caller then draws nothing.
bool Painter::clipToMask(cairo_t* cr, const DisplayObject& n, const Matrix& m) {
  const DisplayObject* mask = n.mask();
  Matrix own = n.concatenatedMatrix();
  if (!usable(own)) return false;
  // The mask stands where it is on stage, seen from the masked object.
  Matrix mm = m * (own.inverted() * mask->concatenatedMatrix());
  cairo_new_path(cr);
  appendMask(cr, *mask, mm);
  cairo_identity_matrix(cr);
  // Where two mask parts wound the same way overlap, the count is 2 and the area stays inside; the
  // even-odd rule would cut a hole there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // An empty mask path clips everything away, which hides the object.
  cairo_clip(cr);
  return true;
}

}  // namespace rt::render
