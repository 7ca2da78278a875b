#pragma once
// Text to integer as the data files need it: surrounding blanks ignored, the
// fraction cut towards zero, and text that is no number gives 0.
#include <cmath>
#include <cstdlib>
#include <string>

namespace shell::com::util {

inline int toInt(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t\r\n"), e = text.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return 0;
  std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return 0;
  v = std::trunc(v);
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace shell::com::util
