#include "rt/core/Singletons.h"

#include <algorithm>
#include <map>
#include <vector>

namespace rt::singletons {

namespace {
std::map<scope::Id, std::vector<End>>& homes() {
  static auto* h = new std::map<scope::Id, std::vector<End>>();
  return *h;
}
}  // namespace

void enroll(scope::Id home, End end) {
  auto& all = homes();
  std::vector<End>& mine = all[home];
  if (std::find(mine.begin(), mine.end(), end) != mine.end()) return;
  for (auto it = all.begin(); it != all.end();) {
    std::erase(it->second, end);
    it = it->second.empty() && it->first != home ? all.erase(it) : std::next(it);
  }
  all[home].push_back(end);
}

void endScope(scope::Id home) {
  // A teardown that makes its singleton again would loop; it gets this many turns.
  for (int turns = 0; turns < 10000; ++turns) {
    auto it = homes().find(home);
    if (it == homes().end() || it->second.empty()) break;
    End end = it->second.back();
    it->second.pop_back();
    end();
  }
  homes().erase(home);
}

std::size_t count(scope::Id home) {
  auto it = homes().find(home);
  return it == homes().end() ? 0 : it->second.size();
}

}  // namespace rt::singletons
