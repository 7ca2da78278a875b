#pragma once
// The shell's static maths and list helpers.
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rt/display/DisplayObjectContainer.h"

namespace shell::qrm::myTools::util {

class MyMaths {
 public:
  // Takes o out of its parent; nothing when it has none.
  static void remove(rt::DisplayObject* o);

  // keys: [property, ascending] pairs compared in order; the first that
  // differs decides. Equal elements may end in any order.
  template <class T>
  using Key = std::pair<std::function<double(const T&)>, bool>;
  template <class T>
  static void sort(std::vector<T>& list, const std::vector<Key<T>>& keys) {
    std::sort(list.begin(), list.end(), [&](const T& a, const T& b) {
      for (auto& [prop, asc] : keys) {
        double va = prop(a), vb = prop(b);
        if (va != vb) return asc ? va < vb : va > vb;
      }
      return false;
    });
  }

  // The parts name+start, name+start+1, ... up to the first missing one or end.
  static std::vector<rt::DisplayObject*> buildList(const rt::DisplayObjectContainer* c,
                                                   const std::string& name = "item", int start = 1, int end = INT_MAX);
  // True with a chance of n percent.
  static bool probability(double n = 0);
  // With pullUp (the shell's only use): stretched per axis, placed at (x0, y0).
  static void autoFixSize(rt::DisplayObject* content, double screenWidth, double screenHeight, double uiWidth,
                          double uiHeight, double x0 = 0, double y0 = 0, bool pullUp = true);
};

}  // namespace shell::qrm::myTools::util
