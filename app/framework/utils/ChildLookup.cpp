#include "framework/utils/ChildLookup.h"

#include <cstdio>
#include <vector>

#include "framework/utils/ClassRef.h"
#include "rt/native/DebugLog.h"

namespace framework::utils {

namespace {
// The asset the parent belongs to: its symbol, or the nearest ancestor's with
// the instance names down to the parent ("skn.scene_game/hp").
std::string where(const rt::DisplayObject* o) {
  std::string path;
  for (; o; o = o->parent()) {
    if (!o->symbolName().empty()) return path.empty() ? o->symbolName() : o->symbolName() + "/" + path;
    std::string n = o->name().empty() ? "?" : o->name();
    path = path.empty() ? n : n + "/" + path;
  }
  return path.empty() ? "(no skin)" : path;
}
}  // namespace

std::string ChildLookup::describe(const rt::DisplayObjectContainer* parent, const std::string& name,
                                  const std::type_info& expected, const rt::DisplayObject* found) {
  std::string line = "framework: " + where(parent) + ": child \"" + name + "\" ";
  if (found) return line + "is a " + qualifiedName(typeid(*found)) + ", not a " + qualifiedName(expected);
  return line + "is missing (a " + qualifiedName(expected) + " expected)";
}

void ChildLookup::report(const rt::DisplayObjectContainer* parent, const std::string& name,
                         const std::type_info& expected, const rt::DisplayObject* found) {
  std::string line = describe(parent, name, expected, found);
  std::fprintf(stderr, "%s\n", line.c_str());
  rt::native::DebugLog::write(line);
}

void ChildLookup::keepStandIn(rt::Ref<rt::DisplayObject> o) {
  // Only without a parent, which is a caller's fault: kept for the run.
  static auto* kept = new std::vector<rt::Ref<rt::DisplayObject>>();
  kept->push_back(std::move(o));
}

}  // namespace framework::utils
