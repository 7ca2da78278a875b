#include "rt/audio/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "rt/audio/AudioLength.h"
#include "rt/time/Runtime.h"
#include "rt/io/Files.h"

namespace rt {

namespace {
constexpr int kChannels = 32;
}

struct SdlAudio::Impl {
  struct PlayState {
    Weak<SoundChannel> channel;
    int mixChannel = -1;
    Uint32 startTicks = 0;
    double startMs = 0, lengthMs = 0, volume = 1;
  };
  bool open = false;
  double master = 1;
  int bytesPerMs = 0;  // of the opened output format
  int frameBytes = 4;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::pair<std::string, int>, Mix_Chunk*> tails;  // chunks that start inside a sound
  std::map<int, PlayState> plays;  // UI thread only
  int nextId = 1;

  // Shared with the mixer thread.
  std::mutex lock;
  int playOfChannel[kChannels] = {};
  std::vector<int> ended;

  static Impl* instance;
  static void channelDone(int channel) {
    Impl* self = instance;
    if (!self || channel < 0 || channel >= kChannels) return;
    std::lock_guard<std::mutex> g(self->lock);
    if (int id = self->playOfChannel[channel]) self->ended.push_back(id);
    self->playOfChannel[channel] = 0;
  }

  Mix_Chunk* chunk(const std::string& path) {
    auto it = chunks.find(path);
    if (it != chunks.end()) return it->second;
    // Decoded from bytes read the checked way: a FIFO or device is never opened to wait on.
    Mix_Chunk* c = nullptr;
    std::string why;
    if (auto bytes = io::readFileSync(path, io::MAX_RECORDING_BYTES, &why)) {
      c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
      if (!c) why = Mix_GetError();
    }
    if (!c) std::fprintf(stderr, "audio: cannot load %s: %s\n", path.c_str(), why.c_str());
    chunks[path] = c;
    return c;
  }

  // A chunk over the tail of c from startMs (sharing its samples).
  Mix_Chunk* tail(const std::string& path, Mix_Chunk* c, double startMs) {
    int offset = int(std::llround(startMs * bytesPerMs)) / frameBytes * frameBytes;
    if (offset <= 0) return c;
    if (Uint32(offset) >= c->alen) return nullptr;
    auto key = std::make_pair(path, offset);
    auto it = tails.find(key);
    if (it != tails.end()) return it->second;
    Mix_Chunk* t = Mix_QuickLoad_RAW(c->abuf + offset, c->alen - Uint32(offset));
    tails[key] = t;
    return t;
  }

  void applyVolume(const PlayState& p) {
    if (p.mixChannel >= 0) Mix_Volume(p.mixChannel, int(std::lround(p.volume * master * MIX_MAX_VOLUME)));
  }
};

SdlAudio::Impl* SdlAudio::Impl::instance = nullptr;

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {}

SdlAudio::~SdlAudio() { close(); }

bool SdlAudio::open(int frequency) {
  if (impl_->open) return true;
  if (Impl::instance) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "audio: no output: %s\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int freq = frequency, channels = 2;
  Uint16 format = MIX_DEFAULT_FORMAT;
  Mix_QuerySpec(&freq, &format, &channels);
  impl_->frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
  impl_->bytesPerMs = freq * impl_->frameBytes / 1000;
  Mix_AllocateChannels(kChannels);
  Impl::instance = impl_.get();
  Mix_ChannelFinished(&Impl::channelDone);
  impl_->open = true;
  return true;
}

void SdlAudio::close() {
  if (!impl_->open) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [k, c] : impl_->tails) Mix_FreeChunk(c);
  for (auto& [k, c] : impl_->chunks)
    if (c) Mix_FreeChunk(c);
  impl_->tails.clear();
  impl_->chunks.clear();
  impl_->plays.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Impl::instance = nullptr;
  impl_->open = false;
}

bool SdlAudio::isOpen() const { return impl_->open; }

std::size_t SdlAudio::cachedBytes() const {
  std::size_t n = 0;
  for (auto& [path, c] : impl_->chunks)
    if (c) n += c->alen;
  return n;
}

void SdlAudio::poll() {
  std::vector<int> ended;
  {
    std::lock_guard<std::mutex> g(impl_->lock);
    ended.swap(impl_->ended);
  }
  for (int id : ended) {
    auto it = impl_->plays.find(id);
    if (it == impl_->plays.end()) continue;  // stopped meanwhile
    Ref<SoundChannel> ch = it->second.channel.lock();
    impl_->plays.erase(it);
    if (!ch) continue;
    if (Runtime::exists()) Runtime::current().post([ch] { ch->finished(); });
    else ch->finished();
  }
}

int SdlAudio::start(Sound& s, double startMs, int loops, double volume, SoundChannel* ch) {
  if (!impl_->open) return 0;
  Mix_Chunk* c = impl_->chunk(s.path());
  if (!c) return 0;
  Mix_Chunk* t = impl_->tail(s.path(), c, startMs);
  if (!t) return 0;
  // The channel is claimed before it plays, so an end that comes at once is not lost.
  int id = impl_->nextId;
  int mc = -1;
  for (int i = 0; i < kChannels && mc < 0; ++i) {
    if (Mix_Playing(i)) continue;  // a channel that stopped has already reported its end
    std::lock_guard<std::mutex> g(impl_->lock);
    if (!impl_->playOfChannel[i]) impl_->playOfChannel[i] = id, mc = i;
  }
  if (mc < 0) return 0;  // every channel busy
  if (Mix_PlayChannel(mc, t, Sound::endless(loops) ? -1 : std::max(1, loops) - 1) < 0) {
    std::lock_guard<std::mutex> g(impl_->lock);
    impl_->playOfChannel[mc] = 0;
    return 0;
  }
  ++impl_->nextId;
  Impl::PlayState p;
  p.channel = ch;
  p.mixChannel = mc;
  p.startTicks = SDL_GetTicks();
  p.startMs = startMs;
  p.lengthMs = impl_->bytesPerMs ? double(c->alen) / impl_->bytesPerMs : s.length();
  p.volume = volume;
  impl_->applyVolume(p);
  impl_->plays[id] = p;
  return id;
}

void SdlAudio::stop(int id) {
  auto it = impl_->plays.find(id);
  if (it == impl_->plays.end()) return;
  int mc = it->second.mixChannel;
  impl_->plays.erase(it);
  {
    // Forget the channel first: halting it calls channelDone, which must not report it.
    std::lock_guard<std::mutex> g(impl_->lock);
    if (impl_->playOfChannel[mc] == id) impl_->playOfChannel[mc] = 0;
    else return;
  }
  Mix_HaltChannel(mc);
}

double SdlAudio::position(int id) const {
  auto it = impl_->plays.find(id);
  if (it == impl_->plays.end()) return 0;
  const Impl::PlayState& p = it->second;
  double loopLen = p.lengthMs - p.startMs;
  if (loopLen <= 0) return p.startMs;
  return p.startMs + std::fmod(double(SDL_GetTicks() - p.startTicks), loopLen);
}

void SdlAudio::setVolume(int id, double v) {
  auto it = impl_->plays.find(id);
  if (it == impl_->plays.end()) return;
  it->second.volume = v;
  impl_->applyVolume(it->second);
}

void SdlAudio::setMasterVolume(double v) {
  impl_->master = v;
  for (auto& [id, p] : impl_->plays) impl_->applyVolume(p);
}

double SdlAudio::fileLength(const std::string& path) { return AudioLength::ofFile(path); }

}  // namespace rt
