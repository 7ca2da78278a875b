#pragma once
// Plays linked sounds by class name and tracks what it plays by full name, so
// a player can stop its own sounds and leave the others' alone.
#include <map>
#include <string>
#include <vector>

#include "rt/audio/Sound.h"

namespace shell::qrm::myTools::tool {

class SoundManager {
 public:
  virtual ~SoundManager() = default;
  // loop: times in a row, -1 without end; volume -1: full; len: fade-in ms (0: none).
  void playSound(const std::string& fullName, int loop = 1, double volume = -1, double len = 0);
  // Stops every channel of that sound, fading over len ms when len > 0.
  void stopSound(const std::string& fullName, double len = 0);
  // Full names of the sounds this manager plays now.
  std::vector<std::string> playing() const;
  bool isPlaying(const std::string& fullName) const;
  static void setGlobalVolume(double volume);
  // Forgets the channels without stopping them (the app's end).
  void forgetAll() { channels_.clear(); }

 private:
  void forgetEnded();
  std::multimap<std::string, rt::Ref<rt::SoundChannel>> channels_;
};

}  // namespace shell::qrm::myTools::tool
