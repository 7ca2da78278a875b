#include "shell/qrm/myTools/tool/SoundController.h"

namespace shell::qrm::myTools::tool {

SoundController& SoundController::instance() {
  static SoundController s;
  return s;
}

void SoundController::play(const std::string& name, int loop, double volume, double len) {
  playSound(SOUND_BASE_URL + name, loop, volume, len);
}

}  // namespace shell::qrm::myTools::tool
