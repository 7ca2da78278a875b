#pragma once
// The stacks shared by both pools' rules: at most once per stack, objects of
// an ended game are destroyed instead of being kept.
#include <map>
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace framework::utils {

class PoolTable {
 public:
  rt::Ref<rt::Object> take(const std::string& key);
  void put(const std::string& key, rt::Ref<rt::Object> o);
  void clear();
  std::size_t size(const std::string& key) const;

 private:
  std::map<std::string, std::vector<rt::Ref<rt::Object>>> stacks_;
};

}  // namespace framework::utils
