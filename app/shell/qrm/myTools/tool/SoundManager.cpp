/*
 * Starts library sounds and keeps each started channel in a multimap under the sound's full name,
 * so overlapping plays of one sound are tracked side by side. stopSound and the queries see these
 * channels and no others. Ended ones are swept out when the next playSound begins, so the queries
 * test playing() themselves.
 */
#include "shell/qrm/myTools/tool/SoundManager.h"

#include "rt/assets/Library.h"

namespace shell::qrm::myTools::tool {

void SoundManager::playSound(const std::string& fullName, int loop, double volume, double len) {
  forgetEnded();
  rt::Ref<rt::Sound> s = rt::assets::Library::sound(fullName);
  if (!s) return;
  double v = volume < 0 ? 1 : volume;
  // With a fade-in the channel starts silent and is raised to v: volume 0.5 with len 300 goes from
  // 0 to 0.5.
  rt::Ref<rt::SoundChannel> ch = s->play(0, loop, len > 0 ? 0 : v);
  if (!ch) return;
  if (len > 0) ch->fade(v, len);
  channels_.emplace(fullName, ch);
}

void SoundManager::stopSound(const std::string& fullName, double len) {
  auto [b, e] = channels_.equal_range(fullName);
  for (auto it = b; it != e; ++it) {
    if (len > 0) it->second->fade(0, len, true);
    else it->second->stop();
  }
  // Entries go at once even when a fade has just begun, so a sound still fading out no longer
  // counts as playing here.
  channels_.erase(b, e);
}

std::vector<std::string> SoundManager::playing() const {
  std::vector<std::string> out;
  // Equal names are adjacent in a multimap, so comparing with the last one added is enough to drop
  // duplicates.
  for (auto& [name, ch] : channels_)
    if (ch->playing() && (out.empty() || out.back() != name)) out.push_back(name);
  return out;
}

bool SoundManager::isPlaying(const std::string& fullName) const {
  auto [b, e] = channels_.equal_range(fullName);
  for (auto it = b; it != e; ++it)
    if (it->second->playing()) return true;
  return false;
}

void SoundManager::setGlobalVolume(double volume) { rt::SoundMixer::setVolume(volume); }

void SoundManager::forgetEnded() {
  std::erase_if(channels_, [](auto& p) { return !p.second->playing(); });
}

}  // namespace shell::qrm::myTools::tool
