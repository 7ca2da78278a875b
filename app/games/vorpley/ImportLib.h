#pragma once
// The spelling machine's letter assets: a tile, an icon and a sound per letter.
#include <string>
#include <vector>

namespace games::vorpley {

class ImportLib {
 public:
  ImportLib();
  // "vrp.word_a".."vrp.word_z", "vrp.icon_a".., "vrp.s_a"..
  static const std::vector<std::string>& names();
};

}  // namespace games::vorpley
