#pragma once
// The distribution channels the app can be built for: store name and channel
// version. Only the build setting `GameConst::PLATFORM` chooses one.
#include <array>

namespace shell::com::vo {

struct PlatformVO {
  static constexpr const char* P4399 = "4399.251";
  static constexpr const char* XIAOMI = "xiaomi.251";
  static constexpr const char* BAIDU = "baidu.251";
  static constexpr const char* QQ = "qq.251";
  static constexpr const char* ANZHI = "anzhi.251";
  static constexpr const char* MM = "mm.251";
  static constexpr const char* WANDOUJIA = "wandoujia.251";
  static constexpr std::array<const char*, 7> ALL = {P4399, XIAOMI, BAIDU, QQ, ANZHI, MM, WANDOUJIA};
};

}  // namespace shell::com::vo
