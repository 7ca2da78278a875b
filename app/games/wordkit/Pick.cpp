/*
 * Applies a game's pick rule to a unit's records; the result is a new list that refers to the same
 * record objects.
 */
#include "games/wordkit/Pick.h"

#include <algorithm>

#include "framework/utils/MyMaths.h"

namespace games::wordkit {

using framework::utils::MyMaths;

std::vector<rt::Ref<word::WordVO>> Pick::take(PickRule rule, const std::vector<rt::Ref<word::WordVO>>& records) {
  if (records.empty()) return {};
  switch (rule) {
    case PickRule::All: return records;
    case PickRule::AllShuffled: return MyMaths::randomAry(records);
    case PickRule::TenRandom: return MyMaths::randomAry(records, COUNT);
    case PickRule::TenRandomByLength: {
      auto list = MyMaths::randomAry(records, COUNT);
      // Sorts only the words already drawn. Being stable, it keeps the draw order among equal
      // lengths: "apple", "dog", "cat" becomes "dog", "cat", "apple".
      std::stable_sort(list.begin(), list.end(),
                       [](const auto& a, const auto& b) { return a->english.size() < b->english.size(); });
      return list;
    }
  }
  return records;
}

}  // namespace games::wordkit
