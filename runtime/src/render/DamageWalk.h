#pragma once
// Finds what changed in the tree since the last frame: walks only nodes with
// dirty flags, refreshes their remembered stage bounds, and records old and
// new bounds of every changed subtree as damage. Clears the flags it visits.
#include <cstdint>
#include <vector>

#include "DamageList.h"
#include "rt/core/Geom.h"
#include "rt/core/Object.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class Stage;
}  // namespace rt

namespace rt::render {

struct NodeCache;

class DamageWalk {
 public:
  // Walks the stage; damage receives the regions to redraw.
  void run(Stage& stage, std::uint64_t epoch, DamageList& damage);
  // Drops the watch list (after invalidateAll).
  void reset() { watched_.clear(); }

 private:
  Rectangle walk(DisplayObject& n, const Matrix& parent, bool inside);
  Rectangle walkChildren(DisplayObjectContainer& n, NodeCache& c, const Matrix& m, bool inside);
  Rectangle walkNewList(DisplayObjectContainer& n, NodeCache& c, const Matrix& m);
  void clearBelow(DisplayObject& n);
  void checkWatched();
  void watch(DisplayObject& n);
  std::vector<double> maskSignature(const DisplayObject& n) const;
  // Damage, cut to the masks of the masked objects being walked.
  void addDamage(Rectangle r);

  std::uint64_t epoch_ = 0;
  DamageList* damage_ = nullptr;
  // Inside a masked object nothing shows beyond its mask's stage bounds.
  bool clipping_ = false;
  Rectangle clip_;
  // Masked objects and bitmaps: their masks and pixels change without them.
  std::vector<Weak<DisplayObject>> watched_;
};

}  // namespace rt::render
