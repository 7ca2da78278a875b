#pragma once
// What a screen shows, read from the display tree: the shapes, texts and
// pictures that are drawn (visible all the way up, not transparent, not a
// mask), in the order they are drawn, and the boxes they cover on the stage.
#include <functional>
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Stage.h"

namespace shellgames {

struct Painted {
  rt::DisplayObject* object;
  rt::Rectangle box;  // on the stage
};

// Everything drawn under root, first drawn first.
std::vector<Painted> painted(rt::DisplayObject& root, rt::Stage& stage);
// The union of what is drawn under o; empty when nothing is.
rt::Rectangle shownBox(rt::DisplayObject& o, rt::Stage& stage);
// Whether d is o or lies under it.
bool within(const rt::DisplayObject* d, const rt::DisplayObject* o);
// o's name and its parents', "a/b/c", for messages.
std::string pathOf(const rt::DisplayObject* o);
std::string text(const rt::Rectangle& r);

}  // namespace shellgames
