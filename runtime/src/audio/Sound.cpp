/*
 * Plays sounds through whichever AudioBackend is current and keeps a channel object for each
 * running play. A started channel is held in the mixer's list, so it stays alive without the
 * caller keeping it, until stop() or finished() takes it out; only finished() sends
 * SOUND_COMPLETE. The backend knows a play by its id, so swapping backends stops the running
 * channels first. Master volume lives in the mixer and is handed to each newly installed backend.
 */
#include "rt/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "rt/audio/HeadlessAudio.h"
#include "rt/core/Scope.h"
#include "rt/time/Runtime.h"
#include "rt/time/TimerQueue.h"

namespace rt {

namespace {

struct MixerState {
  AudioBackend* installed = nullptr;
  double volume = 1;
  std::vector<Ref<SoundChannel>> playing;
};

// Never destroyed, so channels still playing at exit do not outlive the runtime's statics.
MixerState& mixer() {
  static MixerState& m = *new MixerState;
  return m;
}

}  // namespace

// ---- Sound

Sound::Sound(std::string path, std::string name, double lengthMs)
    : path_(std::move(path)), name_(std::move(name)), declared_(lengthMs) {}

Sound::~Sound() = default;

// A negative length_ means not measured yet. A failed measurement falls back to the declared
// length for this Sound only; the path stays out of the map, so a later Sound tries the file
// again.
double Sound::length() const {
  if (length_ < 0) {
    // Readable files are measured once per path: linked sounds make a new Sound per play.
    static std::map<std::string, double>& measured = *new std::map<std::string, double>;
    auto it = measured.find(path_);
    double real = it != measured.end() ? it->second : AudioBackend::current()->fileLength(path_);
    if (real > 0) measured[path_] = real;
    length_ = real > 0 ? real : std::max(0.0, declared_);
  }
  return length_;
}

Ref<SoundChannel> Sound::play(double startMs, int loops, double volume) {
  AudioBackend* b = AudioBackend::current();
  if (loops == 0) loops = 1;
  if (endless(loops)) loops = -1;
  volume = std::clamp(volume, 0.0, 1.0);
  Ref<SoundChannel> ch = make<SoundChannel>(Ref<Sound>(this), 0);
  ch->volume_ = volume;
  // The backend gets the channel before it has its id, which is known only once start returns.
  int id = b->start(*this, std::max(0.0, startMs), loops, volume, ch.get());
  if (id <= 0) {
    ch->playing_ = false;
    return nullptr;
  }
  ch->id_ = id;
  mixer().playing.push_back(ch);
  return ch;
}

// ---- SoundChannel

SoundChannel::SoundChannel(Ref<Sound> sound, int backendId) : sound_(std::move(sound)), id_(backendId) {}

SoundChannel::~SoundChannel() { cancelFade(); }

// A copy, so the caller may stop channels while walking it.
std::vector<Ref<SoundChannel>> SoundChannel::active() { return mixer().playing; }

void SoundChannel::leaveMixer() {
  auto& v = mixer().playing;
  auto it = std::find(v.begin(), v.end(), this);
  if (it != v.end()) v.erase(it);
}

void SoundChannel::cancelFade() {
  // Only in the runtime that made the timer: another one may use the same id.
  if (fadeTimer_ && Runtime::exists() && &Runtime::current() == fadeRuntime_)
    Runtime::current().timers().clear(fadeTimer_);
  fadeTimer_ = 0;
  fadeRuntime_ = nullptr;
}

void SoundChannel::stop() {
  if (!playing_) return;
  // Leaving the mixer may drop the last other reference.
  Ref<SoundChannel> self(this);
  // Read before playing_ is cleared, since position() then answers with endPosition_.
  endPosition_ = position();
  playing_ = false;
  cancelFade();
  AudioBackend::current()->stop(id_);
  leaveMixer();
}

void SoundChannel::finished() {
  if (!playing_) return;
  Ref<SoundChannel> self(this);
  endPosition_ = sound_ ? sound_->length() : 0;
  playing_ = false;
  cancelFade();
  leaveMixer();
  dispatchEvent(SOUND_COMPLETE);
}

double SoundChannel::position() const { return playing_ ? AudioBackend::current()->position(id_) : endPosition_; }

void SoundChannel::setVolume(double v) {
  // An explicit volume wins over a running fade, whose next step would overwrite it.
  cancelFade();
  volume_ = std::clamp(v, 0.0, 1.0);
  if (playing_) AudioBackend::current()->setVolume(id_, volume_);
}

void SoundChannel::fade(double target, double ms, bool stopAtEnd) {
  target = std::clamp(target, 0.0, 1.0);
  if (!playing_) return;
  if (ms <= 0 || !Runtime::exists()) {
    setVolume(target);
    if (stopAtEnd) stop();
    return;
  }
  cancelFade();
  Runtime& rt = Runtime::current();
  std::int64_t t0 = rt.now();
  double v0 = volume_;
  // About one step a frame: 17 ms at 60 frames a second.
  auto step = std::max<std::int64_t>(1, std::llround(1000.0 / rt.frameRate()));
  Weak<SoundChannel> weak(this);
  scope::Guard app(0);  // a fade belongs to the sound, not to the scene that started it
  fadeRuntime_ = &rt;
  fadeTimer_ = rt.timers().setInterval(
      [weak, t0, v0, target, ms, stopAtEnd] {
        Ref<SoundChannel> ch = weak.lock();
        if (!ch || !ch->playing_) return;
        double t = std::min(1.0, double(Runtime::current().now() - t0) / ms);
        // Set directly, because setVolume() would cancel this fade. From 1 to 0.2 over 1000 ms,
        // 250 ms in gives 0.8.
        ch->volume_ = v0 + (target - v0) * t;
        AudioBackend::current()->setVolume(ch->id_, ch->volume_);
        if (t < 1) return;
        ch->cancelFade();
        if (stopAtEnd) ch->stop();
      },
      step);
}

// ---- SoundMixer

namespace SoundMixer {

void setVolume(double v) {
  mixer().volume = std::clamp(v, 0.0, 1.0);
  AudioBackend::current()->setMasterVolume(mixer().volume);
}

double volume() { return mixer().volume; }

void stopAll() {
  // stop() erases from the mixer's list, so the loop needs its own copy.
  std::vector<Ref<SoundChannel>> all = mixer().playing;
  for (auto& ch : all) ch->stop();
}

}  // namespace SoundMixer

// ---- AudioBackend

namespace {
AudioBackend* fallback() {
  static HeadlessAudio& f = *new HeadlessAudio;
  return &f;
}
}  // namespace

void AudioBackend::install(AudioBackend* b) {
  // Channels of the backend going away cannot go on: they stop, without notices.
  if ((b ? b : fallback()) != current()) SoundMixer::stopAll();
  // Switched only after the stops, which must reach the backend that gave out the ids.
  mixer().installed = b;
  current()->setMasterVolume(mixer().volume);
}

AudioBackend* AudioBackend::current() { return mixer().installed ? mixer().installed : fallback(); }

}  // namespace rt
