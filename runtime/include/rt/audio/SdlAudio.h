#pragma once
// The window host's backend on SDL_mixer: a mixer channel per play. Ends
// arrive on the mixer's thread; they wait in a locked queue until poll(),
// which the host calls once a frame, posts them to the runtime.
//
// A sound is decoded whole when first played and kept for the next play;
// sounds no play uses go once the decoded ones pass SOUND_BUDGET_BYTES (the
// least recently played first), and all of them at the first poll() after a
// scope closes (a game's end; those still playing once they end). A sound of
// STREAM_MS or longer played from its start is streamed from its file's
// bytes instead, one at a time.
#include <cstddef>
#include <memory>
#include <string>

#include "rt/audio/Sound.h"

namespace rt {

class SdlAudio : public AudioBackend {
 public:
  static constexpr std::size_t SOUND_BUDGET_BYTES = 8u << 20;
  static constexpr double STREAM_MS = 10000;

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
  // Bytes held now: decoded samples and the streamed sound's file.
  std::size_t cachedBytes() const;
  std::size_t cachedPeakBytes() const;  // the most at once so far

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
