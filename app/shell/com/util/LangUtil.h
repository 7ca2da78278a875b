#pragma once
// The texts the shell shows to the child or shares.
#include <string>
#include <vector>

#include "rt/core/Value.h"

namespace shell::com::util {

class LangUtil {
 public:
  static constexpr const char* TIPS_LOAD_GAME_FAIL = "加载游戏失败";
  static constexpr const char* TIPS_QUIT_GAME = "再按一次将退出应用";
  static constexpr const char* SHARE = "嘿嘿，我在《{0}-{1}》中获得{2}分，谁比我厉害呢？";
  static constexpr const char* SHARE2 = "嘿嘿，我在《{0}-{1}》中获得了胜利，无人能及！";
  // Shown when the game catalogue cannot be read, so start-up cannot go on.
  static constexpr const char* TIPS_LOAD_DATA_FAIL = "读取应用数据失败，请重新安装应用。";

  // Fills {0}, {1}, ... in turn with the values' texts (none gives "").
  static std::string getString(const std::string& text, const std::vector<rt::Value>& values = {});
};

}  // namespace shell::com::util
