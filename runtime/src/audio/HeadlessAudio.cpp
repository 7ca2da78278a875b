#include "rt/audio/HeadlessAudio.h"

#include <cmath>
#include <filesystem>
#include <sstream>

#include "rt/audio/AudioLength.h"
#include "rt/core/Scope.h"
#include "rt/time/Runtime.h"

namespace rt {

namespace {
std::string num(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}
std::string label(const HeadlessAudio::Play& p) { return p.name.empty() ? p.path : p.name; }
}  // namespace

HeadlessAudio::HeadlessAudio() : self_(std::make_shared<HeadlessAudio*>(this)) {}

HeadlessAudio::~HeadlessAudio() {
  *self_ = nullptr;  // posted ends and timers find nobody
  for (auto& [id, l] : live_) cancel(l);
}

void HeadlessAudio::setEcho(AudioBackend* b) {
  if (echo_)
    for (auto& [id, l] : live_) {
      if (l.echo) echo_->stop(l.echo);
      l.echo = 0;
    }
  echo_ = b;
  if (echo_) echo_->setMasterVolume(master_);
}

void HeadlessAudio::cancel(const Live& l) {
  if (echo_ && l.echo) echo_->stop(l.echo);
  // Only in the runtime that made the timer: another one may use the same id.
  if (l.timer && Runtime::exists() && &Runtime::current() == l.runtime) Runtime::current().timers().clear(l.timer);
}

int HeadlessAudio::start(Sound& s, double startMs, int loops, double volume, SoundChannel* ch) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(s.path(), ec)) return 0;
  if (int(live_.size()) >= limit_) return 0;
  double len = s.length();
  if (len <= 0) return 0;
  Play p;
  p.id = nextId_++;
  p.name = s.name();
  p.path = s.path();
  p.startMs = std::min(startMs, len);
  p.loops = loops;
  p.volume = volume;
  p.lengthMs = len;
  p.startedAt = Runtime::exists() ? Runtime::current().now() : 0;
  plays_.push_back(p);
  log_.push_back("play " + label(p) + " start=" + num(p.startMs) + " loops=" + std::to_string(loops) +
                 " volume=" + num(volume));
  Live& l = live_[p.id];
  l.channel = ch;
  if (echo_) l.echo = echo_->start(s, p.startMs, loops, volume, nullptr);
  if (!Sound::endless(loops) && Runtime::exists()) {
    l.runtime = &Runtime::current();
    l.endAt = p.startedAt + std::llround((len - p.startMs) * std::max(1, loops));
    schedule(p.id);
  }
  return p.id;
}

// The end is a completion: posted in the last frame before it, so it arrives
// in phase 1 of the first frame at or after the end time. A timer wakes us
// up about one frame ahead to look.
void HeadlessAudio::schedule(int id) {
  auto it = live_.find(id);
  if (it == live_.end() || !Runtime::exists() || &Runtime::current() != it->second.runtime) return;
  Live& l = it->second;
  Runtime& rt = Runtime::current();
  scope::Guard app(0);  // the end belongs to the sound, not to the scene that played it
  std::weak_ptr<HeadlessAudio*> self = self_;
  l.timer = 0;
  if (rt.now() >= l.endAt) return end(id);  // late (the frame rate changed): end now
  if (rt.nextFrameTime() >= l.endAt) {
    rt.post([self, id] {
      if (auto s = self.lock(); s && *s) (*s)->end(id);
    });
    return;
  }
  std::int64_t lead = std::llround(1000.0 / rt.frameRate()) + 1;
  std::int64_t delay = std::max<std::int64_t>(1, l.endAt - lead - rt.now());
  l.timer = rt.timers().setTimeout(
      [self, id] {
        if (auto s = self.lock(); s && *s) (*s)->schedule(id);
      },
      delay);
}

void HeadlessAudio::end(int id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  Weak<SoundChannel> w = it->second.channel;
  if (echo_ && it->second.echo) echo_->stop(it->second.echo);
  live_.erase(it);
  if (Play* p = findPlay(id)) {
    p->completed = true;
    log_.push_back("end " + label(*p));
  }
  if (Ref<SoundChannel> ch = w.lock()) ch->finished();
}

void HeadlessAudio::stop(int id) {
  auto it = live_.find(id);
  if (it == live_.end()) return;
  cancel(it->second);
  live_.erase(it);
  if (Play* p = findPlay(id)) {
    p->stopped = true;
    log_.push_back("stop " + label(*p));
  }
}

double HeadlessAudio::position(int id) const {
  const Play* p = find(id);
  if (!p) return 0;
  double loopLen = p->lengthMs - p->startMs;
  if (loopLen <= 0 || !Runtime::exists()) return p->startMs;
  double elapsed = double(Runtime::current().now() - p->startedAt);
  if (!Sound::endless(p->loops) && elapsed >= loopLen * std::max(1, p->loops)) return p->lengthMs;
  return p->startMs + std::fmod(elapsed, loopLen);
}

void HeadlessAudio::setVolume(int id, double v) {
  if (Play* p = findPlay(id)) p->volume = v;
  auto it = live_.find(id);
  if (echo_ && it != live_.end() && it->second.echo) echo_->setVolume(it->second.echo, v);
}

void HeadlessAudio::setMasterVolume(double v) {
  if (v == master_) return;
  master_ = v;
  if (echo_) echo_->setMasterVolume(v);
  log_.push_back("master " + num(v));
}

double HeadlessAudio::fileLength(const std::string& path) { return AudioLength::ofFile(path); }

const HeadlessAudio::Play* HeadlessAudio::find(int id) const {
  // Ids count up from 1 in the order of plays_.
  if (id < 1 || id > int(plays_.size())) return nullptr;
  return &plays_[id - 1];
}

HeadlessAudio::Play* HeadlessAudio::findPlay(int id) { return const_cast<Play*>(find(id)); }

void HeadlessAudio::clearLog() { log_.clear(); }

}  // namespace rt
