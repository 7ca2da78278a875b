#pragma once
// What the renderer remembers per display object between frames.
#include <cstdint>
#include <vector>

#include "Raster.h"
#include "rt/core/Geom.h"
#include "rt/display/DisplayObject.h"

namespace rt::render {

struct NodeCache final : RenderCache {
  // Empties it for another generation, keeping its storage.
  void renew(std::uint64_t generation);

  std::uint64_t epoch = 0;  // renderer generation that filled this
  bool fresh = true;        // never walked by that generation
  Rectangle bounds;         // stage-space bounds of the drawn subtree
  std::uint64_t contentVersion = 0;
  Raster raster;
  // cacheAsBitmap: the whole subtree as one raster, redone when anything below changes.
  std::uint64_t treeVersion = 0;
  Raster tree;
  Raster filtered;  // a filtered node with its subtree, filters applied
  // What a subtree covers under a matrix, remembered while the subtree stays the same.
  struct Cover {
    std::uint64_t version = ~std::uint64_t(0);
    Matrix under;
    Rectangle rect;
  };
  Cover treeCover, filteredCover;
  // A container's children as last walked, with their bounds then.
  struct Kid {
    Weak<DisplayObject> child;
    Rectangle bounds;
  };
  std::vector<Kid> kids;
  bool kidsKnown = false;
  // Changes the node is not told about, checked every frame.
  std::vector<double> maskSig;   // where the mask stood when last drawn
  const void* pixels = nullptr;  // a bitmap's data object and its version
  std::uint64_t pixelsVersion = 0;
  bool watched = false;
};

// The cache of n for the given generation (emptied when it is of another one).
NodeCache& cacheOf(const DisplayObject& n, std::uint64_t epoch);
// The cache when it belongs to that generation, else null.
NodeCache* findCache(const DisplayObject& n, std::uint64_t epoch);

}  // namespace rt::render
