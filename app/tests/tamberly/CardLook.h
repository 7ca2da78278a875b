#pragma once
// The words of a card as a child sees them, measured on the stage: every text
// of the card on one line, whole in its field and inside the card's face.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/TextField.h"
#include "rt/text/TextLayout.h"

namespace tmbtest {

inline void textFieldsOf(rt::DisplayObject& o, std::vector<rt::TextField*>& out) {
  if (auto* t = dynamic_cast<rt::TextField*>(&o)) out.push_back(t);
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
    for (auto& child : c->children()) textFieldsOf(*child, out);
}

inline rt::DisplayObject* findNamed(rt::DisplayObject& o, const std::string& name) {
  if (o.name() == name) return &o;
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
    for (auto& child : c->children())
      if (rt::DisplayObject* f = findNamed(*child, name)) return f;
  return nullptr;
}

// What is wrong with the words on a card: a text on two lines, cut by its
// field, or reaching past the card's face (its outline's inner edge).
inline std::vector<std::string> textFaults(rt::DisplayObject& card, rt::DisplayObject& stage) {
  std::vector<std::string> faults;
  rt::DisplayObject* face = findNamed(card, "face");
  if (!face) return {"no face"};
  rt::Rectangle f = face->getBounds(&stage);
  double inset = 2;
  std::vector<rt::TextField*> texts;
  textFieldsOf(card, texts);
  for (rt::TextField* t : texts) {
    if (t->text().empty() || !t->visible()) continue;
    const std::string& w = t->text();
    if (t->numLines() != 1) faults.push_back(w + ": on " + std::to_string(t->numLines()) + " lines");
    double x0 = rt::TextField::GUTTER + t->layout().alignOffset(), x1 = x0 + t->textWidth();
    if (x0 < 0 || x1 > t->boxWidth()) faults.push_back(w + ": cut by its field");
    rt::Point a = t->localToGlobal({x0, rt::TextField::GUTTER});
    rt::Point b = t->localToGlobal({x1, rt::TextField::GUTTER + t->textHeight()});
    if (std::min(a.x, b.x) < f.x + inset || std::max(a.x, b.x) > f.x + f.width - inset ||
        std::min(a.y, b.y) < f.y + inset || std::max(a.y, b.y) > f.y + f.height - inset)
      faults.push_back(w + ": past the card's face");
  }
  return faults;
}

}  // namespace tmbtest
