#pragma once
#include <string>

#include "rt/core/Value.h"

namespace framework::utils {

class LangUtil {
 public:
  static inline const std::string LOAD_QUESTION_ERROR = "加载题库失败，请退出游戏。";
  // Replaces every "{i}" by the text of values[i] (none by nothing); a single
  // value that is not a list counts as a list of one.
  static std::string getString(const std::string& text, const rt::Value& values = rt::Value());
};

}  // namespace framework::utils
