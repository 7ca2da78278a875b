#include "rt/display/Playheads.h"

#include <vector>

#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"

namespace rt {

namespace {

void advance(DisplayObject* o, Stage& stage) {
  Ref<DisplayObject> pin(o);
  auto* box = dynamic_cast<DisplayObjectContainer*>(o);
  // Taken before the clip moves on, so children its new frame builds wait a frame.
  std::vector<Ref<DisplayObject>> kids;
  if (box) kids = box->children();
  if (auto* mc = dynamic_cast<MovieClip*>(o)) mc->advancePlayhead();
  for (auto& c : kids)
    if (c->parent() == box && c->stage() == &stage) advance(c.get(), stage);
}

}  // namespace

void advanceAllPlayheads(Stage& stage) { advance(&stage, stage); }

}  // namespace rt
