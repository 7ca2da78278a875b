/*
 * Supplies random draws and small helpers for display lists and sorting. The draws here all go
 * through random(), so they follow the runtime's generator whenever one exists.
 */
#include "framework/utils/MyMaths.h"

#include <random>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/time/Runtime.h"

namespace framework::utils {

double MyMaths::random() {
  if (rt::Runtime::exists()) return rt::Runtime::current().random();
  // The fixed seed repeats the same sequence in each run.
  static std::mt19937_64 rng(1);
  return std::uniform_real_distribution<double>(0, 1)(rng);
}

double MyMaths::getRandom(double min, double max, bool isInt) {
  double r = random();
  if (min > max) std::swap(min, max);  // reversed bounds would never give the lower one
  if (isInt) {
    // Nearest whole number, halves upwards (-2.5 gives -2).
    double i = std::floor(min + 0.5), j = std::floor(max + 0.5);
    // Both ends are equally likely: for 1 to 3, r = 0.99 gives floor(3.97) = 3.
    return std::floor(r * (j - i + 1) + i);
  }
  return r * (max - min) + min;
}

bool MyMaths::probability(double n) { return 100 * random() < n; }

std::vector<rt::DisplayObject*> MyMaths::buildList(rt::DisplayObjectContainer* container, const std::string& name,
                                                   int start, int end) {
  std::vector<rt::DisplayObject*> out;
  if (!container) return out;
  // The wider counter lets the loop step past an end of INT_MAX without overflow.
  for (long long i = start; i <= end; ++i) {
    rt::DisplayObject* c = container->getChildByName(name + std::to_string(i));
    // The first gap ends the list: item1, item2, item4 yields two entries.
    if (!c) break;
    out.push_back(c);
  }
  return out;
}

void MyMaths::remove(rt::DisplayObject* o) {
  if (o && o->parent()) o->parent()->removeChild(o);
}

void MyMaths::removeAllIn(rt::DisplayObjectContainer* c) {
  if (!c) return;
  while (c->numChildren() > 0) c->removeChildAt(0);
}

void MyMaths::sort(rt::ValueList& list, const std::vector<std::pair<std::string, bool>>& keys) {
  sort(list, keys, [](const rt::Value& v, const std::string& p) { return v[p].toNumber(); });
}

}  // namespace framework::utils
