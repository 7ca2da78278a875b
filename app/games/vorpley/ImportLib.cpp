#include "games/vorpley/ImportLib.h"

namespace games::vorpley {

// The libraries are loaded by the app; making the list is all there is to do.
ImportLib::ImportLib() { names(); }

const std::vector<std::string>& ImportLib::names() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> v;
    for (const char* stem : {"vrp.word_", "vrp.icon_", "vrp.s_"})
      for (char c = 'a'; c <= 'z'; ++c) v.push_back(stem + std::string(1, c));
    return v;
  }();
  return list;
}

}  // namespace games::vorpley
