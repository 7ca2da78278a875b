#pragma once
// Random numbers, list helpers and angle conversion.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "rt/core/Value.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace framework::utils {

class MyMaths {
 public:
  // The uniform source in [0, 1): the runtime's seeded one when a runtime exists.
  static double random();
  static double getRandom(double min, double max, bool isInt = false);
  static bool probability(double n = 0);

  template <class T>
  static std::vector<T> randomAry(const std::vector<T>& list, std::size_t len = 0) {
    std::vector<T> copy = list, out;
    if (len == 0 || len > copy.size()) len = copy.size();
    while (out.size() < len) {
      auto i = static_cast<std::size_t>(getRandom(0, static_cast<double>(copy.size() - 1), true));
      out.push_back(copy[i]);
      copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
  }

  static std::vector<rt::DisplayObject*> buildList(rt::DisplayObjectContainer* container,
                                                   const std::string& name = "item", int start = 1, int end = INT_MAX);

  template <class T>
  static T limitIn(T v, T min, T max) {
    return std::min(std::max(v, min), max);
  }

  // Objects by identity, numbers and texts by value (T's ==).
  template <class T>
  static void unrepeatPush(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
  }
  template <class T>
  static T deleteInAry(std::vector<T>& list, const T& target) {
    auto it = std::find(list.begin(), list.end(), target);
    if (it != list.end()) list.erase(it);
    return target;
  }

  static double aToR(double degrees) { return degrees * M_PI / 180; }
  static double rToA(double radians) { return radians / M_PI * 180; }

  static void remove(rt::DisplayObject* o);
  static void removeAllIn(rt::DisplayObjectContainer* c);

  // keys: [property, ascending] pairs; get(element, property) reads a property.
  template <class T, class Get>
  static void sort(std::vector<T>& list, const std::vector<std::pair<std::string, bool>>& keys, Get get) {
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
      for (auto& [prop, asc] : keys) {
        auto va = get(a, prop), vb = get(b, prop);
        if (va == vb) continue;
        return asc ? va < vb : vb < va;
      }
      return false;
    });
  }
  // Untyped records (maps): the property is a field, compared as a number.
  static void sort(rt::ValueList& list, const std::vector<std::pair<std::string, bool>>& keys);
};

}  // namespace framework::utils
