#pragma once
// The race's texts, and "{i}" templates filled from a list.
#include <string>

#include "framework/utils/LangUtil.h"

namespace games::hoddrim::utils {

class LangUtil {
 public:
  static inline const std::string TIPS_ONE_MORE_PLAYER = "请选择一个或以上玩家进行游戏";
  static inline const std::string TIPS_TWO_MORE_MAN = "请选择两个或以上角色进行游戏";
  static inline const std::string TIPS_ONE_MAP = "请选择一幅地图进行游戏";
  static inline const std::string TIPS_STOP = "还需停止{0}回合";

  // Every "{i}" of res becomes the text of parms[i] (nothing for a none element).
  static std::string getString(const std::string& res, const rt::Value& parms = rt::Value()) {
    return framework::utils::LangUtil::getString(res, parms);
  }
};

}  // namespace games::hoddrim::utils
