#include "rt/audio/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "rt/audio/AudioLength.h"
#include "rt/core/Scope.h"
#include "rt/io/Files.h"
#include "rt/time/Runtime.h"

namespace rt {

namespace {
constexpr int kChannels = 32;
constexpr int kMusic = -2;  // the mixer channel of the streamed play
}  // namespace

struct SdlAudio::Impl {
  struct PlayState {
    Weak<SoundChannel> channel;
    std::string path;
    int mixChannel = -1;  // kMusic: the stream
    Uint32 startTicks = 0;
    double startMs = 0, lengthMs = 0, volume = 1;
  };
  // A decoded sound, kept for the next play while the budget allows.
  struct Cached {
    Mix_Chunk* chunk = nullptr;  // null: the file could not be decoded
    int plays = 0;               // plays using it now
    std::uint64_t used = 0;      // when it was last played (a count)
    bool dropIdle = false;       // freed once its plays end (a scope closed under them)
  };
  bool open = false;
  double master = 1;
  int bytesPerMs = 0;  // of the opened output format
  int frameBytes = 4;
  std::map<std::string, Cached> chunks;
  std::map<std::pair<std::string, int>, Mix_Chunk*> tails;  // chunks that start inside a sound
  std::size_t decodedBytes = 0;
  std::size_t peakBytes = 0;  // of decoded samples and the streamed file together
  std::uint64_t uses = 0;
  std::map<int, PlayState> plays;  // UI thread only
  int nextId = 1;
  // The one long sound streamed from its file's bytes.
  Mix_Music* music = nullptr;
  std::string musicBytes;  // the streamed sound's file
  std::uint64_t scopeWatch = 0;
  bool scopeClosed = false;

  // Shared with the mixer thread.
  std::mutex lock;
  int playOfChannel[kChannels] = {};
  int playOfMusic = 0;
  std::vector<int> ended;

  static Impl* instance;
  static void channelDone(int channel) {
    Impl* self = instance;
    if (!self || channel < 0 || channel >= kChannels) return;
    std::lock_guard<std::mutex> g(self->lock);
    if (int id = self->playOfChannel[channel]) self->ended.push_back(id);
    self->playOfChannel[channel] = 0;
  }
  static void musicDone() {
    Impl* self = instance;
    if (!self) return;
    std::lock_guard<std::mutex> g(self->lock);
    if (self->playOfMusic) self->ended.push_back(self->playOfMusic);
    self->playOfMusic = 0;
  }

  // The file's bytes, read the checked way: a FIFO or device is never opened to wait on.
  static std::optional<std::string> bytesOf(const std::string& path) {
    std::string why;
    auto bytes = io::readFileSync(path, io::MAX_RECORDING_BYTES, &why);
    if (!bytes) std::fprintf(stderr, "audio: cannot load %s: %s\n", path.c_str(), why.c_str());
    return bytes;
  }

  Cached* chunk(const std::string& path) {
    auto it = chunks.find(path);
    if (it != chunks.end()) return it->second.chunk ? &it->second : nullptr;
    Mix_Chunk* c = nullptr;
    if (auto bytes = bytesOf(path)) {
      c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
      if (!c) std::fprintf(stderr, "audio: cannot load %s: %s\n", path.c_str(), Mix_GetError());
    }
    Cached& e = chunks[path];
    e.chunk = c;
    if (!c) return nullptr;
    decodedBytes += c->alen;
    notePeak();
    return &e;
  }

  void notePeak() { peakBytes = std::max(peakBytes, decodedBytes + musicBytes.size()); }

  void drop(std::map<std::string, Cached>::iterator it) {
    for (auto t = tails.lower_bound({it->first, 0}); t != tails.end() && t->first.first == it->first;) {
      Mix_FreeChunk(t->second);
      t = tails.erase(t);
    }
    if (it->second.chunk) {
      decodedBytes -= it->second.chunk->alen;
      Mix_FreeChunk(it->second.chunk);
    }
    chunks.erase(it);
  }

  // Idle sounds go, the least recently played first, while over the budget.
  void keepWithinBudget() {
    while (decodedBytes > SOUND_BUDGET_BYTES) {
      auto oldest = chunks.end();
      for (auto it = chunks.begin(); it != chunks.end(); ++it)
        if (it->second.chunk && it->second.plays == 0 &&
            (oldest == chunks.end() || it->second.used < oldest->second.used))
          oldest = it;
      if (oldest == chunks.end()) return;  // all playing
      drop(oldest);
    }
  }

  // After a scope closed: every idle sound goes now, every playing one when its plays end.
  void dropIdle() {
    for (auto it = chunks.begin(); it != chunks.end();) {
      auto next = std::next(it);
      if (it->second.plays == 0) drop(it);
      else it->second.dropIdle = true;
      it = next;
    }
  }

  // A play has ended or was stopped: what it held.
  void release(const PlayState& p) {
    if (p.mixChannel == kMusic) {
      Mix_FreeMusic(music);
      music = nullptr;
      musicBytes = {};
      return;
    }
    auto it = chunks.find(p.path);
    if (it == chunks.end() || --it->second.plays > 0) return;
    if (it->second.dropIdle) drop(it);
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

  // Streams a long sound from the start when the stream is free: its file's
  // bytes are kept, its samples decoded as they play. False: decode it whole.
  bool stream(Sound& s, double startMs, int loops, int id) {
    if (music || startMs > 0 || s.length() < STREAM_MS) return false;
    auto bytes = bytesOf(s.path());
    if (!bytes) return false;
    Mix_Music* m = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!m) return false;
    {
      std::lock_guard<std::mutex> g(lock);
      playOfMusic = id;
    }
    if (Mix_PlayMusic(m, Sound::endless(loops) ? -1 : std::max(1, loops)) < 0) {
      {
        std::lock_guard<std::mutex> g(lock);
        playOfMusic = 0;
      }
      Mix_FreeMusic(m);
      return false;
    }
    music = m;
    musicBytes = std::move(*bytes);
    notePeak();
    return true;
  }

  void applyVolume(const PlayState& p) {
    int v = int(std::lround(p.volume * master * MIX_MAX_VOLUME));
    if (p.mixChannel == kMusic) Mix_VolumeMusic(v);
    else if (p.mixChannel >= 0) Mix_Volume(p.mixChannel, v);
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
  Mix_HookMusicFinished(&Impl::musicDone);
  impl_->scopeWatch = scope::watch([m = impl_.get()](scope::Id) { m->scopeClosed = true; });
  impl_->open = true;
  return true;
}

void SdlAudio::close() {
  if (!impl_->open) return;
  scope::unwatch(impl_->scopeWatch);
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (impl_->music) Mix_FreeMusic(impl_->music);
  impl_->music = nullptr;
  impl_->musicBytes = {};
  while (!impl_->chunks.empty()) impl_->drop(impl_->chunks.begin());
  impl_->plays.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Impl::instance = nullptr;
  impl_->open = false;
}

bool SdlAudio::isOpen() const { return impl_->open; }

std::size_t SdlAudio::cachedBytes() const { return impl_->decodedBytes + impl_->musicBytes.size(); }
std::size_t SdlAudio::cachedPeakBytes() const { return impl_->peakBytes; }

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
    impl_->release(it->second);
    impl_->plays.erase(it);
    if (!ch) continue;
    if (Runtime::exists()) Runtime::current().post([ch] { ch->finished(); });
    else ch->finished();
  }
  if (impl_->scopeClosed) {
    impl_->scopeClosed = false;
    impl_->dropIdle();
  }
}

int SdlAudio::start(Sound& s, double startMs, int loops, double volume, SoundChannel* ch) {
  if (!impl_->open) return 0;
  int id = impl_->nextId;
  Impl::PlayState p;
  p.channel = ch;
  p.path = s.path();
  p.startMs = startMs;
  p.volume = volume;
  if (impl_->stream(s, startMs, loops, id)) {
    p.mixChannel = kMusic;
    p.lengthMs = s.length();
  } else {
    Impl::Cached* c = impl_->chunk(s.path());
    if (!c) return 0;
    Mix_Chunk* t = impl_->tail(s.path(), c->chunk, startMs);
    if (!t) return 0;
    // The channel is claimed before it plays, so an end that comes at once is not lost.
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
    ++c->plays;
    c->used = ++impl_->uses;
    impl_->keepWithinBudget();
    p.mixChannel = mc;
    p.lengthMs = impl_->bytesPerMs ? double(c->chunk->alen) / impl_->bytesPerMs : s.length();
  }
  ++impl_->nextId;
  p.startTicks = SDL_GetTicks();
  impl_->applyVolume(p);
  impl_->plays[id] = p;
  return id;
}

void SdlAudio::stop(int id) {
  auto it = impl_->plays.find(id);
  if (it == impl_->plays.end()) return;
  Impl::PlayState p = it->second;
  impl_->plays.erase(it);
  bool playing = false;
  {
    // Forget the play first: halting it calls the end hook, which must not report it.
    std::lock_guard<std::mutex> g(impl_->lock);
    int& owner = p.mixChannel == kMusic ? impl_->playOfMusic : impl_->playOfChannel[p.mixChannel];
    playing = owner == id;
    if (playing) owner = 0;
  }
  if (playing && p.mixChannel == kMusic) Mix_HaltMusic();
  else if (playing) Mix_HaltChannel(p.mixChannel);
  impl_->release(p);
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
