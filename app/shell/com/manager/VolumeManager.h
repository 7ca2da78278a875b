#pragma once
// The shell's music player and the global volume: linked sounds named
// base ("sound_b_") + short name.
#include <string>

#include "shell/qrm/myTools/tool/SoundManager.h"

namespace shell::com::manager {

class VolumeManager : public qrm::myTools::tool::SoundManager {
 public:
  static VolumeManager& I();
  std::string base = "sound_b_";
  void play(const std::string& name, int loop = 1, double volume = -1, double len = 0);
  void stop(const std::string& name, double len = 0);
  // Stops exactly the sounds this manager started.
  void stopAllSounds();
};

}  // namespace shell::com::manager
