#pragma once
// What the stage draws over an object, read from the display tree: the shown
// pieces painted after it whose stage boxes cross its own. The check a child
// makes by eye for "hidden behind" and "covered".
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"

namespace testkit {

// One piece the stage draws: an object with content of its own (a shape, a
// text, a picture or a filled sprite) and the box of that content on the stage.
struct Drawn {
  rt::DisplayObject* object;
  rt::Rectangle box;
};

// Every piece under root, in paint order. Hidden or transparent subtrees and
// masks are left out; a masked subtree's boxes are cut to its mask's box; a
// text's box is that of its letters.
std::vector<Drawn> paintOrder(rt::DisplayObject& root);
// The stage box of what shows of o (empty when nothing of it shows).
rt::Rectangle shownBox(rt::DisplayObject& root, const rt::DisplayObject& o);
// The pieces painted after all of o whose boxes overlap what shows of o by
// more than slack px each way.
std::vector<Drawn> drawnOver(rt::DisplayObject& root, const rt::DisplayObject& o, double slack = 0);
// Whether a lies under b in the display tree (or is b).
bool within(const rt::DisplayObject* a, const rt::DisplayObject* b);
// One line a piece: its box, class, symbol and name, and those of three parents.
std::string describe(const std::vector<Drawn>& pieces);

}  // namespace testkit
