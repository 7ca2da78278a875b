/*
 * Flattens the display tree into a list of drawn pieces with stage boxes, and answers questions
 * about covering from that list. walk() builds it in paint order; shownBox and drawnOver each
 * rebuild it and pick out an object's pieces with within(), so their answers hold only for the
 * tree as it stands at the call.
 */
#include "testkit/Overlap.h"

#include <algorithm>
#include <cstdio>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/TextField.h"

namespace testkit {

namespace {

constexpr double SHOWN_ALPHA = 0.02;

// The letters of a text, inside its box (2 px gutter, as the layout keeps).
rt::Rectangle letters(const rt::TextField& t) {
  if (t.text().empty()) return {};
  double w = std::min(t.textWidth(), t.boxWidth() - 4), h = std::min(t.textHeight(), t.boxHeight() - 4);
  // In a box 100 wide, letters 40 wide start at 2 when left-aligned, at 30 centred and at 58
  // right-aligned.
  double x = 2;
  if (t.defaultTextFormat().align == rt::TextAlign::Center) x = (t.boxWidth() - w) / 2;
  else if (t.defaultTextFormat().align == rt::TextAlign::Right) x = t.boxWidth() - 2 - w;
  return {x, 2, w, h};
}

// clipped tells "no mask so far" from a mask that leaves nothing, which an empty clip alone could
// not.
void walk(rt::DisplayObject& o, double alpha, rt::Rectangle clip, bool clipped, std::vector<Drawn>& out) {
  if (!o.visible() || o.maskedBy()) return;
  // Alpha multiplies down the tree: 0.1 inside 0.1 gives 0.01, below the limit, and the whole
  // subtree is dropped.
  alpha *= o.alpha();
  if (alpha < SHOWN_ALPHA) return;
  if (rt::DisplayObject* m = o.mask()) {
    rt::Rectangle mb = m->getBounds(nullptr);
    // The mask's bounds are in its own coordinates; its matrix brings them to the stage, where
    // nested masks can be intersected.
    mb = m->concatenatedMatrix().transform(mb);
    clip = clipped ? clip.intersection(mb) : mb;
    clipped = true;
  }
  rt::Rectangle own = o.contentBounds(true);
  if (auto* t = dynamic_cast<rt::TextField*>(&o)) own = letters(*t);
  if (!own.isEmpty()) {
    rt::Rectangle box = o.concatenatedMatrix().transform(own);
    if (clipped) box = box.intersection(clip);
    if (!box.isEmpty()) out.push_back({&o, box});
  }
  // Children come after the object's own content, which keeps the list in paint order.
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
    for (auto& child : c->children()) walk(*child, alpha, clip, clipped, out);
}

std::string label(const rt::DisplayObject& o) {
  std::string s = o.className();
  if (!o.symbolName().empty()) s += " symbol=" + o.symbolName();
  if (!o.name().empty()) s += " name=" + o.name();
  return s;
}

}  // namespace

std::vector<Drawn> paintOrder(rt::DisplayObject& root) {
  std::vector<Drawn> out;
  walk(root, 1, {}, false, out);
  return out;
}

bool within(const rt::DisplayObject* a, const rt::DisplayObject* b) {
  for (; a; a = a->parent())
    if (a == b) return true;
  return false;
}

rt::Rectangle shownBox(rt::DisplayObject& root, const rt::DisplayObject& o) {
  rt::Rectangle box;
  // The pieces are joined into one rectangle, so it may also span gaps between them.
  for (const Drawn& d : paintOrder(root))
    if (within(d.object, &o)) box = box.unite(d.box);
  return box;
}

std::vector<Drawn> drawnOver(rt::DisplayObject& root, const rt::DisplayObject& o, double slack) {
  std::vector<Drawn> pieces = paintOrder(root), over;
  rt::Rectangle box;
  std::size_t last = pieces.size();
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (within(pieces[i].object, &o)) {
      box = box.unite(pieces[i].box);
      // Ends as the index of the last piece of o; whatever is painted between o's own pieces is
      // therefore not reported.
      last = i;
    }
  if (box.isEmpty()) return over;
  // With slack 2 a box 50 wide is tested as its inner 46, so a neighbour reaching 1 px over the
  // edge does not count.
  rt::Rectangle inner{box.x + slack, box.y + slack, box.width - 2 * slack, box.height - 2 * slack};
  for (std::size_t i = last + 1; i < pieces.size(); ++i)
    if (!within(pieces[i].object, &o) && pieces[i].box.intersects(inner)) over.push_back(pieces[i]);
  return over;
}

std::string describe(const std::vector<Drawn>& pieces) {
  std::string out;
  for (const Drawn& d : pieces) {
    char at[96];
    std::snprintf(at, sizeof at, " at (%.0f, %.0f) %.0f x %.0f:", d.box.x, d.box.y, d.box.width, d.box.height);
    out += label(*d.object) + at;
    int up = 0;
    for (const rt::DisplayObject* p = d.object->parent(); p && up < 3; p = p->parent(), ++up) out += " in " + label(*p);
    out += "\n";
  }
  return out;
}

}  // namespace testkit
