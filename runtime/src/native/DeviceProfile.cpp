#include "rt/native/DeviceProfile.h"

namespace rt::native {

DeviceProfile DeviceProfile::android() {
  return {"android", "AND 11,1,111,7", "Linux 4.19.113-android", "zh-CN", "Android Linux", true};
}

std::optional<DeviceProfile> DeviceProfile::named(const std::string& name) {
  if (name == "android") return android();
  if (name == "pc") return DeviceProfile{"pc", "WIN 11,1,111,7", "Windows 10", "zh-CN", "Adobe Windows", true};
  if (name == "ipad")
    return DeviceProfile{"ipad", "IOS 11,1,111,7", "iPhone OS 9.3 iPad4,1", "zh-CN", "Adobe iOS", true};
  return std::nullopt;
}

std::vector<std::string> DeviceProfile::names() { return {"android", "pc", "ipad"}; }

}  // namespace rt::native
