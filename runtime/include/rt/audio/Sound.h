#pragma once
// Sounds play through the backend of the host: SDL_mixer in a window, a
// recorder on the virtual clock headless. A play gets its own channel; one
// "soundComplete" after the last loop; a stopped channel sends nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace rt {

class SoundChannel;
class Runtime;

class Sound : public EventDispatcher {
 public:
  // A sound from a file (WAV, OGG or MP3); the file is read when first played.
  // lengthMs: the declared length, used when the file's own cannot be read.
  explicit Sound(std::string path, std::string name = "", double lengthMs = -1);
  ~Sound() override;
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  // Length in ms: from the file (WAV, MP3, Ogg Vorbis/Opus), else as declared; 0 when unknown.
  double length() const;
  // loops: times in a row (0 and 1 both mean once; -1 or >= 999 for endless background loops).
  // Every loop plays from startMs to the end. Null when nothing can play
  // (unreadable file, no free channel, no backend); nothing is raised then.
  Ref<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1);

  static bool endless(int loops) { return loops < 0 || loops >= 999; }

 private:
  std::string path_, name_;
  double declared_;
  mutable double length_ = -1;  // -1: not measured yet
};

class SoundChannel : public EventDispatcher {
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";
  SoundChannel(Ref<Sound> sound, int backendId);
  ~SoundChannel() override;
  void stop();
  double position() const;  // ms into the sound
  double volume() const { return volume_; }
  void setVolume(double v);
  // Volume from now to target over ms, stepped once a frame on the virtual
  // clock; stop at the end when stopAtEnd. A new fade or setVolume replaces it.
  void fade(double target, double ms, bool stopAtEnd = false);
  bool fading() const { return fadeTimer_ != 0; }
  bool playing() const { return playing_; }
  Sound* sound() const { return sound_.get(); }
  int backendId() const { return id_; }
  // Backend calls this once after the last loop.
  void finished();

  // Channels playing now (each pinned until it ends or is stopped).
  static std::vector<Ref<SoundChannel>> active();

 private:
  friend class Sound;
  void cancelFade();
  void leaveMixer();  // leaves the set of playing channels
  Ref<Sound> sound_;
  int id_;
  double volume_ = 1;
  bool playing_ = true;
  double endPosition_ = 0;
  std::uint64_t fadeTimer_ = 0;
  Runtime* fadeRuntime_ = nullptr;  // whose timer queue holds the fade
};

// Global output volume (0..1) over every channel.
namespace SoundMixer {
void setVolume(double v);
double volume();
void stopAll();
}  // namespace SoundMixer

// The playing side, given by the host.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Returns a backend id (>0) or 0 when it cannot play. volume is the
  // channel's own; the backend scales it by the master volume.
  virtual int start(Sound& s, double startMs, int loops, double volume, SoundChannel* ch) = 0;
  virtual void stop(int id) = 0;
  virtual double position(int id) const = 0;
  virtual void setVolume(int id, double v) = 0;
  virtual void setMasterVolume(double v) = 0;
  // Length in ms of a sound file, 0 when unreadable.
  virtual double fileLength(const std::string& path) = 0;

  // Not owned; installing gives it the present master volume. Null uninstalls.
  // Channels playing on the backend replaced are stopped (no notices).
  static void install(AudioBackend* b);
  // The installed backend, else a process-wide HeadlessAudio recorder.
  static AudioBackend* current();
};

}  // namespace rt
