#pragma once
// Drawing, child-collecting, sorting and clamping helpers.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "rt/display/Sprite.h"

namespace leaderboard::rankUI::utils {

class IMaths {
 public:
  // Adds a filled rectangle over what the sprite already draws.
  static void drawRectangle(rt::Sprite* sprite, double x = 0, double y = 0, double width = 100, double height = 100,
                            double alpha = 1, std::uint32_t color = 0);
  // name+start, name+(start+1), ... up to name+end, stopping at the first missing one.
  static std::vector<rt::DisplayObject*> buildList(const rt::DisplayObjectContainer* container,
                                                   const std::string& name = "item", int start = 1, int end = INT_MAX);
  // In place, ascending by key, by the pivot-exchange scheme (not stable).
  template <class T, class Key>
  static void quickSort(std::vector<T>& arr, Key key) {
    if (arr.size() > 1) sortRange(arr, key, 0, static_cast<long>(arr.size()) - 1);
  }
  static void removeAllIn(rt::DisplayObjectContainer* container);
  static void remove(rt::DisplayObject* obj);
  static double limitIn(double v, double min, double max);

 private:
  template <class T, class Key>
  static void sortRange(std::vector<T>& a, Key key, long lo, long hi) {
    long i = lo, j = hi;
    while (i < j) {
      while (i < j && key(a[i]) <= key(a[j])) --j;
      if (i < j) std::swap(a[i], a[j]);
      while (i < j && key(a[i]) < key(a[j])) ++i;
      if (i < j) std::swap(a[i], a[j]);
    }
    if (i - 1 - lo > 0) sortRange(a, key, lo, i - 1);
    if (hi - (i + 1) > 0) sortRange(a, key, i + 1, hi);
  }
};

}  // namespace leaderboard::rankUI::utils
