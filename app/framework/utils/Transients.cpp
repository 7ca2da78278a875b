/*
 * Keeps a process-wide list of strong references to running display objects, each at most once,
 * until they are released or destroyed together.
 */
#include "framework/utils/Transients.h"

#include <algorithm>

#include "framework/display/ui/UIGameBase.h"

namespace framework::utils {

namespace {
std::vector<rt::Ref<display::ui::UIGameBase>>& running() {
  static auto* r = new std::vector<rt::Ref<display::ui::UIGameBase>>();
  return *r;
}
}  // namespace

void Transients::hold(display::ui::UIGameBase* o) {
  auto& r = running();
  if (o && std::find(r.begin(), r.end(), o) == r.end()) r.emplace_back(o);
}

void Transients::release(display::ui::UIGameBase* o) {
  auto& r = running();
  auto it = std::find(r.begin(), r.end(), o);
  if (it == r.end()) return;
  rt::Ref<display::ui::UIGameBase> keep = *it;  // freed after the vector is consistent
  r.erase(it);
}

std::size_t Transients::count() { return running().size(); }

void Transients::destoryAll() {
  // The list is emptied before the first destory(), so an object that releases itself there finds
  // no entry and cannot disturb this loop.
  auto all = std::move(running());
  running().clear();
  for (auto& o : all) o->destory();
}

}  // namespace framework::utils
