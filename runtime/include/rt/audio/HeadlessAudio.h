#pragma once
// The headless backend: records every play and stop, and ends each play on
// the virtual clock after the sound's length x loops (endless loops never end).
// The end notice is a completion: it arrives in phase 1 of the first frame
// that starts at or after the end time.
// Without a runtime nothing ends. Plays of a runtime that is gone stay open
// until stopped: hosts call SoundMixer::stopAll() before dropping the runtime.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio/Sound.h"
#include "rt/core/Object.h"
#include "rt/time/TimerQueue.h"

namespace rt {
class Runtime;
}

namespace rt {

class HeadlessAudio : public AudioBackend {
 public:
  struct Play {
    int id = 0;
    std::string name, path;
    double startMs = 0;
    int loops = 1;      // -1: endless
    double volume = 1;  // the channel's own, last set
    double lengthMs = 0;
    std::int64_t startedAt = 0;  // virtual ms
    bool stopped = false, completed = false;
  };

  HeadlessAudio();
  ~HeadlessAudio() override;

  int start(Sound& s, double startMs, int loops, double volume, SoundChannel* ch) override;
  void stop(int id) override;
  double position(int id) const override;
  void setVolume(int id, double v) override;
  void setMasterVolume(double v) override;
  double fileLength(const std::string& path) override;

  // Every play in order (stopped and ended ones too).
  const std::vector<Play>& plays() const { return plays_; }
  const Play* find(int id) const;
  // One line per event: "play NAME start=MS loops=N volume=V", "stop NAME", "end NAME", "master V".
  const std::vector<std::string>& log() const { return log_; }
  void clearLog();
  int playingCount() const { return int(live_.size()); }
  double masterVolume() const { return master_; }
  // How many plays can run at once (32 by default); a play over it returns null.
  void setChannelLimit(int n) { limit_ = n; }
  // Every play, stop, volume and end is also played on b (not owned; a window
  // sounding what runs on the virtual clock). Its own ends are not heard:
  // plays end here. Null: none.
  void setEcho(AudioBackend* b);

 private:
  struct Live {
    Weak<SoundChannel> channel;
    TimerId timer = 0;
    Runtime* runtime = nullptr;  // whose timer queue holds the end
    std::int64_t endAt = 0;      // virtual ms
    int echo = 0;                // the play's id on the echo backend
  };
  void schedule(int id);
  void cancel(const Live& l);
  Play* findPlay(int id);
  void end(int id);
  std::vector<Play> plays_;
  std::vector<std::string> log_;
  std::map<int, Live> live_;
  int nextId_ = 1;
  int limit_ = 32;
  double master_ = 1;
  AudioBackend* echo_ = nullptr;
  std::shared_ptr<HeadlessAudio*> self_;  // emptied on destruction
};

}  // namespace rt
