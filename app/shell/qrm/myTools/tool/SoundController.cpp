/*
 * Provides one shared player that adds a fixed prefix to short names before handing them to
 * playSound.
 */
#include "shell/qrm/myTools/tool/SoundController.h"
#include "rt/core/Singletons.h"

#include <memory>

namespace shell::qrm::myTools::tool {

namespace {
std::unique_ptr<SoundController>& slot() {
  static auto* s = new std::unique_ptr<SoundController>();
  return *s;
}
}  // namespace

SoundController& SoundController::instance() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<SoundController>(new SoundController()); }, +[] { slot().reset(); }, 0);
}

void SoundController::play(const std::string& name, int loop, double volume, double len) {
  // play("click") starts "sound_click"; the inherited stopSound and isPlaying add no prefix and
  // need that full name.
  playSound(SOUND_BASE_URL + name, loop, volume, len);
}

}  // namespace shell::qrm::myTools::tool
