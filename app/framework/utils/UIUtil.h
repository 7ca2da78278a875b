#pragma once
// Display helpers: wrappers for numbered children, input on and off.
#include <climits>
#include <string>
#include <vector>

#include "framework/utils/ClassRef.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/MovieClip.h"

namespace framework::utils {

class UIUtil {
 public:
  // Appends a new Cls(child) for each child name + i, i = start, start + 1, ...
  // up to the first missing one or i = len (the last index, not a count).
  template <class Cls, class List>
  static void builderList(rt::DisplayObjectContainer* source, List& list, const std::string& name = "item",
                          int start = 1, int len = INT_MAX) {
    if (!source) return;
    for (long long i = start;; ++i) {
      rt::DisplayObject* child = source->getChildByName(name + std::to_string(i));
      if (!child) break;
      list.push_back(create<Cls>(rt::Ref<rt::DisplayObject>(child)));
      if (i >= len) break;
    }
  }
  static void close(rt::DisplayObject* container);
  static void open(rt::DisplayObject* container);
  // Takes the elements off the front one by one and destroys each.
  template <class List>
  static void destoryList(List& list) {
    while (!list.empty()) {
      auto e = list.front();
      list.erase(list.begin());
      if (e) e->destory();
    }
  }
};

}  // namespace framework::utils
