/*
 * Writes a display tree as text, one object per line, parents before their children and indented
 * by depth. `walk` does the recursion and `line` describes a single object, with extra fields for
 * movie clips and text fields.
 */
#include "rt/host/TreeDump.h"

#include <cmath>
#include <cstdio>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/MovieClip.h"
#include "rt/display/TextField.h"

namespace rt::host {

namespace {
std::string num(double v) {
  // Values that would round to zero become exactly 0, so no "-0" appears. Trailing zeros go next:
  // 12.50 gives "12.5", 3.00 gives "3".
  if (std::fabs(v) < 0.005) v = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string quoted(const std::string& t) {
  std::string q = "\"";
  for (char c : t) {
    // Quotes, backslashes and line breaks are escaped so that an object stays on one line.
    if (c == '"' || c == '\\') q += '\\', q += c;
    else if (c == '\n') q += "\\n";
    else if (c == '\r') q += "\\r";
    else q += c;
  }
  return q + "\"";
}

void walk(const DisplayObject& o, int depth, std::string& out) {
  out += std::string(depth * 2, ' ') + TreeDump::line(o) + "\n";
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (auto& child : c->children()) walk(*child, depth + 1, out);
}
}  // namespace

std::string TreeDump::line(const DisplayObject& o) {
  std::string s = o.className();
  if (!o.symbolName().empty()) s += " symbol=" + quoted(o.symbolName());
  s += " name=" + quoted(o.name());
  // The object's own origin taken through all its parents' transforms, so x and y are not relative
  // to the parent.
  Point p = o.concatenatedMatrix().apply({0, 0});
  s += " x=" + num(p.x) + " y=" + num(p.y);
  // Visibility and alpha are the object's own values; hidden objects are listed too.
  s += std::string(" visible=") + (o.visible() ? "true" : "false");
  s += " alpha=" + num(o.alpha());
  if (auto* mc = dynamic_cast<const MovieClip*>(&o)) {
    s += " frame=" + std::to_string(mc->currentFrame()) + "/" + std::to_string(mc->totalFrames());
    std::string label = mc->currentLabel();
    if (!label.empty()) s += " label=" + quoted(label);
  }
  if (auto* tf = dynamic_cast<const TextField*>(&o)) s += " text=" + quoted(tf->text());
  return s;
}

std::string TreeDump::text(const DisplayObject& root) {
  std::string out;
  walk(root, 0, out);
  return out;
}

}  // namespace rt::host
