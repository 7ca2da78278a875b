#pragma once
// A UTF-8 text split into its characters (code points), never into bytes.
#include <string>
#include <vector>

namespace games::quillop::utils {

class Chars {
 public:
  // A broken sequence counts as one character of the bytes it has.
  static std::vector<std::string> split(const std::string& text);
};

}  // namespace games::quillop::utils
