#pragma once
// The stacks of both framework pools (GameObjectPool by class, GameObjectPoor2
// by class and variant id), on the pool kit's free lists. Unlike the shell's
// and the leaderboard's pools (by exact class, for the app's lifetime): keys
// are texts, an object stands at most once in its stack, an object of a game
// that has ended is destroyed instead of kept, and clear() at the game's end
// destroys the framework display objects it held.
#include <string>

#include "poolkit/FreeLists.h"
#include "rt/core/Object.h"

namespace framework::utils {

class PoolTable {
 public:
  rt::Ref<rt::Object> take(const std::string& key);
  void put(const std::string& key, rt::Ref<rt::Object> o);
  void clear();
  std::size_t size(const std::string& key) const;

 private:
  poolkit::FreeLists<std::string> stacks_;
};

}  // namespace framework::utils
