#pragma once
// The device facts an app reads: what the runtime reports as its version,
// the operating system, the language and whether the stage can rotate.
//
//   name     version        os               language  rotates
//   android  "AND 1,0,0,0"  "Linux android"  "zh-CN"   yes
//   pc       "WIN 1,0,0,0"  "Windows"        "zh-CN"   yes
//   ipad     "IOS 1,0,0,0"  "iOS iPad"       "zh-CN"   yes
//
// The app reads only the version's first word and whether the os names
// "Windows" or "iPad"; the rest of each text is the runtime's own.
//
// The pc profile also reports rotation support so that a whole app can be
// exercised under it; only the version and os texts differ.
#include <optional>
#include <string>
#include <vector>

namespace rt::native {

struct DeviceProfile {
  std::string name;
  std::string version;
  std::string os;
  std::string language;
  std::string manufacturer;
  bool supportsOrientationChange = true;

  // "android" (the default), "pc" or "ipad"; nullopt for other names.
  static std::optional<DeviceProfile> named(const std::string& name);
  static DeviceProfile android();
  static std::vector<std::string> names();
};

}  // namespace rt::native
