#include "shell/com/manager/VolumeManager.h"

namespace shell::com::manager {

VolumeManager& VolumeManager::I() {
  static VolumeManager v;
  return v;
}

void VolumeManager::play(const std::string& name, int loop, double volume, double len) {
  playSound(base + name, loop, volume, len);
}

void VolumeManager::stop(const std::string& name, double len) { stopSound(base + name, len); }

void VolumeManager::stopAllSounds() {
  for (const std::string& full : playing())
    if (full.rfind(base, 0) == 0) stop(full.substr(base.size()));
}

}  // namespace shell::com::manager
