#pragma once
// Sounds by the name of their linked asset; one table from name to the
// channel of that name's latest play. The table belongs to no game.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rt/audio/Sound.h"

namespace framework::utils {

class ISound {
 public:
  ISound() = delete;
  static void startSound(const std::string& url, int times = 1, std::function<void()> completeFun = nullptr);
  static void stopSound(const std::string& url);
  static void stopAllSounds(const std::vector<std::string>* filterList = nullptr);
  static void setVolume(const std::string& url, double volume);
  static void setAllVolume(double volume);
  static void destory();

  // Names now in the table, and the channel under a name (null when none).
  static std::vector<std::string> names();
  static rt::SoundChannel* channel(const std::string& url);

 private:
  struct Play {
    rt::Ref<rt::SoundChannel> channel;
    rt::ListenerId listener = 0;
  };
  static std::map<std::string, Play>& dict();
  // Earlier plays of a name that was started again: kept playing until they end.
  static std::vector<Play>& older();
};

}  // namespace framework::utils
