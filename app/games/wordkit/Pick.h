#pragma once
// How a word game's cover takes its word list from a unit's records.
#include <vector>

#include "games/wordkit/word/WordVO.h"

namespace games::wordkit {

enum class PickRule {
  All,               // every record in file order
  AllShuffled,       // every record in random order
  TenRandom,         // 10 at random, in the order drawn
  TenRandomByLength  // 10 at random, then shortest English first
};

class Pick {
 public:
  static constexpr std::size_t COUNT = 10;
  static std::vector<rt::Ref<word::WordVO>> take(PickRule rule, const std::vector<rt::Ref<word::WordVO>>& records);
};

}  // namespace games::wordkit
