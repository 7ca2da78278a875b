/*
 * Supplies built-in device profiles by name; the match is exact, and an unknown name gives
 * nullopt.
 */
#include "rt/native/DeviceProfile.h"

namespace rt::native {

DeviceProfile DeviceProfile::android() {
  return {"android", "AND 1,0,0,0", "Linux android", "zh-CN", "Kelvara Android", true};
}

std::optional<DeviceProfile> DeviceProfile::named(const std::string& name) {
  if (name == "android") return android();
  if (name == "pc") return DeviceProfile{"pc", "WIN 1,0,0,0", "Windows", "zh-CN", "Kelvara Windows", true};
  if (name == "ipad") return DeviceProfile{"ipad", "IOS 1,0,0,0", "iOS iPad", "zh-CN", "Kelvara iOS", true};
  return std::nullopt;
}

// Kept by hand beside named(), so a new profile has to be entered in both.
std::vector<std::string> DeviceProfile::names() { return {"android", "pc", "ipad"}; }

}  // namespace rt::native
