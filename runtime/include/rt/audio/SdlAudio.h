#pragma once
// The window host's backend on SDL_mixer: a mixer channel per play. Ends
// arrive on the mixer's thread; they wait in a locked queue until poll(),
// which the host calls once a frame, posts them to the runtime.
#include <cstddef>
#include <memory>
#include <string>

#include "rt/audio/Sound.h"

namespace rt {

class SdlAudio : public AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the audio device (32 mixing channels). False when there is none;
  // every play then returns null. One SdlAudio may be open at a time.
  bool open(int frequency = 44100);
  void close();
  bool isOpen() const;
  // Hands finished plays to the runtime (delivered on the next frame).
  void poll();
  // Bytes of decoded samples held now.
  std::size_t cachedBytes() const;

  int start(Sound& s, double startMs, int loops, double volume, SoundChannel* ch) override;
  void stop(int id) override;
  double position(int id) const override;
  void setVolume(int id, double v) override;
  void setMasterVolume(double v) override;
  double fileLength(const std::string& path) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
