/*
 * Puts the base prefix in front of short names and leaves the playing itself to the inherited
 * sound manager, so callers here never pass the full name.
 */
#include "shell/com/manager/VolumeManager.h"
#include "rt/core/Singletons.h"

#include <memory>

namespace shell::com::manager {

namespace {
std::unique_ptr<VolumeManager>& slot() {
  static auto* s = new std::unique_ptr<VolumeManager>();
  return *s;
}
}  // namespace

VolumeManager& VolumeManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<VolumeManager>(new VolumeManager()); }, +[] { slot().reset(); }, 0);
}

void VolumeManager::play(const std::string& name, int loop, double volume, double len) {
  playSound(base + name, loop, volume, len);
}

void VolumeManager::stop(const std::string& name, double len) { stopSound(base + name, len); }

void VolumeManager::stopAllSounds() {
  // Only names that begin with base are stopped. The prefix is cut off first because stop() adds
  // it again.
  for (const std::string& full : playing())
    if (full.rfind(base, 0) == 0) stop(full.substr(base.size()));
}

}  // namespace shell::com::manager
