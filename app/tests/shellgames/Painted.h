#pragma once
// What a screen shows, as the test kit reads it from the display tree
// (testkit/Overlap.h): the pieces the stage draws under an object, in paint
// order with their boxes on the stage; and how to name them in messages.
#include <string>
#include <vector>

#include "rt/display/DisplayObject.h"
#include "rt/display/Stage.h"
#include "testkit/Overlap.h"

namespace shellgames {

using Painted = testkit::Drawn;

// The pieces of the stage's paint order that lie under root, first drawn first.
std::vector<Painted> painted(rt::DisplayObject& root, rt::Stage& stage);
// o's name and its parents', "a/b/c", for messages.
std::string pathOf(const rt::DisplayObject* o);
std::string text(const rt::Rectangle& r);

}  // namespace shellgames
