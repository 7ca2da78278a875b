#pragma once
// Reading the parts of a library file: keys, their content, filters, fills.
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rt/assets/LibraryFile.h"

namespace rt::assets {

// Collects "symbol: message" lines.
struct Faults {
  std::vector<std::string>& out;
  void add(const std::string& where, const std::string& msg) {
    out.push_back(where.empty() ? msg : where + ": " + msg);
  }
};

// Which of a key's frame fields were written (the others follow on).
struct KeyFlags {
  bool at = false, span = false;
};

// extra: more field names allowed beside the key's own (a layer written as one key).
KeyDef readKey(const nlohmann::ordered_json& j, const std::string& where, const std::string& dir, Faults& f,
               const std::set<std::string>& extra, KeyFlags& flags);

}  // namespace rt::assets
