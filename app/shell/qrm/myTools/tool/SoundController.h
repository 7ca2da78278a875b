#pragma once
// The shell's sound-effect player: linked sounds named "sound_" + short name.
#include "shell/qrm/myTools/tool/SoundManager.h"

namespace shell::qrm::myTools::tool {

class SoundController : public SoundManager {
 public:
  static constexpr const char* SOUND_BASE_URL = "sound_";
  static SoundController& instance();
  void play(const std::string& name, int loop = 1, double volume = -1, double len = 0);
};

}  // namespace shell::qrm::myTools::tool
