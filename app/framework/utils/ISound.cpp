/*
 * Plays linked sounds and tracks each running play, so that it can be stopped or adjusted by name.
 * The table holds the latest play of a name; starting the name again moves the earlier play to a
 * side list, where only its own end or destory() reaches it. A play leaves these stores when it
 * completes or is stopped.
 */
#include "framework/utils/ISound.h"

#include <algorithm>

#include "rt/assets/Library.h"

namespace framework::utils {

std::map<std::string, ISound::Play>& ISound::dict() {
  static auto* d = new std::map<std::string, Play>();
  return *d;
}

std::vector<ISound::Play>& ISound::older() {
  static auto* o = new std::vector<Play>();
  return *o;
}

void ISound::startSound(const std::string& url, int times, std::function<void()> completeFun) {
  rt::Ref<rt::Sound> s = rt::assets::Library::sound(url);
  if (!s) return;
  // Counts below 1 still play once.
  rt::Ref<rt::SoundChannel> ch = s->play(0, times < 1 ? 1 : times);
  if (!ch) return;
  // The channel holds this listener, so a strong reference inside it would keep the channel alive
  // through a cycle.
  rt::Weak<rt::SoundChannel> weak(ch);
  Play p;
  p.channel = ch;
  p.listener = ch->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [url, weak, completeFun](rt::Event&) {
    // An older play's end leaves a newer play of the same name in the table.
    rt::Ref<rt::SoundChannel> ended = weak.lock();
    auto it = dict().find(url);
    if (it != dict().end() && it->second.channel == ended) dict().erase(it);
    auto& o = older();
    o.erase(std::remove_if(o.begin(), o.end(), [&](const Play& q) { return q.channel == ended; }), o.end());
    // Called last, when the tables are already updated, so it may start the same name again.
    if (completeFun) completeFun();
  });
  auto it = dict().find(url);
  if (it != dict().end()) {
    older().push_back(std::move(it->second));
    it->second = std::move(p);
  } else {
    dict()[url] = std::move(p);
  }
}

void ISound::stopSound(const std::string& url) {
  auto it = dict().find(url);
  if (it == dict().end()) return;
  Play p = std::move(it->second);
  dict().erase(it);
  if (p.channel) {
    // The listener goes before the stop, so a stopped sound does not run its completeFun.
    p.channel->removeEventListener(p.listener);
    p.channel->stop();
  }
}

void ISound::stopAllSounds(const std::vector<std::string>* filterList) {
  // Names are collected first because stopSound() erases from the map this loop walks.
  std::vector<std::string> stop;
  for (auto& [name, p] : dict())
    if (!filterList || std::find(filterList->begin(), filterList->end(), name) == filterList->end())
      stop.push_back(name);
  for (auto& n : stop) stopSound(n);
}

void ISound::setVolume(const std::string& url, double volume) {
  auto it = dict().find(url);
  if (it != dict().end() && it->second.channel) it->second.channel->setVolume(volume);
}

void ISound::setAllVolume(double volume) {
  for (auto& [name, p] : dict())
    if (p.channel) p.channel->setVolume(volume);
}

void ISound::destory() {
  stopAllSounds();
  // stopAllSounds() covers only the latest plays, so the earlier ones are stopped here.
  std::vector<Play> o = std::move(older());
  older().clear();
  for (auto& p : o)
    if (p.channel) {
      p.channel->removeEventListener(p.listener);
      p.channel->stop();
    }
}

std::vector<std::string> ISound::names() {
  std::vector<std::string> out;
  for (auto& [n, p] : dict()) out.push_back(n);
  return out;
}

rt::SoundChannel* ISound::channel(const std::string& url) {
  auto it = dict().find(url);
  return it == dict().end() ? nullptr : it->second.channel.get();
}

}  // namespace framework::utils
