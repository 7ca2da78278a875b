/*
 * Loads batches of recordings and plays them one at a time through a single shared player.
 * loadSounds() starts the reads, loaded() files each success in dict under its url2, and the load
 * callback runs once every read has answered. play() finds its sound in dict; finish() then runs
 * the waiting callback, whether the sound ended or could not start, while stop() runs none.
 */
#include "games/wordkit/SoundPlayer.h"
#include "rt/core/Singletons.h"

#include <algorithm>
#include <memory>

#include "framework/utils/Guarded.h"

namespace games::wordkit {

namespace {
rt::Ref<SoundPlayer>& slot() {
  // The holder is allocated once and never deleted, so no destructor touches the player during
  // program exit.
  static auto* s = new rt::Ref<SoundPlayer>();
  return *s;
}
}  // namespace

rt::Ref<SoundPlayer> SoundPlayer::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<SoundPlayer>(); }, &SoundPlayer::destory);
}

void SoundPlayer::destory() {
  // The slot is emptied before the teardown, so exists() is already false while the old player is
  // being stopped.
  rt::Ref<SoundPlayer> p = std::move(slot());
  slot().reset();
  if (!p) return;
  p->destory_();
  p->reading_.clear();
  p->loadCallback_ = nullptr;
  p->callback = nullptr;
  // Outdates the tag that reads still under way carry, so loaded() ignores them.
  ++p->preload_;
}

SoundPlayer::~SoundPlayer() { unlisten(); }

bool SoundPlayer::exists() { return static_cast<bool>(slot()); }

void SoundPlayer::loadSounds(const std::vector<std::string>& list, Callback cb) {
  std::uint64_t tag = ++preload_;
  reading_.clear();  // reads of an older preload end unheard
  loadCallback_ = std::move(cb);
  step = static_cast<int>(list.size());
  if (list.empty()) {
    Callback done = std::move(loadCallback_);
    loadCallback_ = nullptr;
    if (done) done();
    return;
  }
  std::vector<rt::Ref<WordSound>> sounds;
  for (const std::string& address : list) sounds.push_back(rt::make<WordSound>(address));
  // The loop below runs over its own list because loaded() erases from reading_, which would upset
  // the iteration if a read answered at once.
  reading_ = sounds;
  for (auto& s : sounds) {
    WordSound* raw = s.get();
    s->load(framework::utils::guard(this, [this, tag, raw](bool ok) { loaded(tag, raw, ok); }));
  }
}

void SoundPlayer::loaded(std::uint64_t tag, WordSound* sound, bool ok) {
  if (tag != preload_) return;
  auto it = std::find(reading_.begin(), reading_.end(), sound);
  if (it == reading_.end()) return;
  rt::Ref<WordSound> s = *it;
  reading_.erase(it);
  if (ok) dict[s->url2] = s;
  // Failures count down too: with three addresses and one failure, the third answer still brings
  // step to 0 and runs the callback.
  if (--step > 0) return;
  Callback done = std::move(loadCallback_);
  loadCallback_ = nullptr;
  rt::Ref<SoundPlayer> keep(this);
  if (done) done();  // nothing of this player is touched after it
}

void SoundPlayer::play(const std::string& u, Callback cb) {
  // An empty callback stays empty instead of being wrapped, so finish() can tell there is nothing
  // to call.
  play(u, cb ? ParamCallback([cb = std::move(cb)](const rt::ValueList&) { cb(); }) : ParamCallback(), {});
}

void SoundPlayer::play(const std::string& u, ParamCallback cb, rt::ValueList p) {
  url = u;
  callback = std::move(cb);
  param = std::move(p);
  // Cuts off the previous sound; its callback was replaced above and will not run.
  stop();
  auto it = dict.find(url);
  if (it != dict.end()) {
    sc = it->second->play(0, 1);
    if (sc) {
      listen();
      return;
    }
  }
  // An unknown or unplayable sound counts as finished at once, so a caller waiting for the
  // callback is not left hanging.
  finish();
}

void SoundPlayer::listen() {
  // The channel never outlives this listener: the player removes it first.
  listener_ = sc->addEventListener(rt::SoundChannel::SOUND_COMPLETE, [this](rt::Event& e) { onComplete(e); });
}

void SoundPlayer::unlisten() {
  if (sc && listener_) sc->removeEventListener(listener_);
  listener_ = 0;
}

void SoundPlayer::onComplete(rt::Event&) { finish(); }

void SoundPlayer::finish() {
  unlisten();
  if (sc) sc->stop();
  sc = nullptr;
  // Callback and arguments are moved out first, so a play() made inside the callback can store new
  // ones without their being cleared here.
  ParamCallback cb = std::move(callback);
  callback = nullptr;
  rt::ValueList args = std::move(param);
  param.clear();
  rt::Ref<SoundPlayer> keep(this);
  if (cb) cb(args);  // may call play again: nothing is touched after it
}

void SoundPlayer::stop() {
  if (!sc) return;
  unlisten();
  sc->stop();
  sc = nullptr;
}

void SoundPlayer::pause() {
  if (!sc || !sc->playing()) return;  // a second pause keeps the first position
  position = sc->position();
  // The listener goes before the stop and the callback stays stored, so a pause is not taken for
  // the end of the sound.
  unlisten();
  sc->stop();
}

void SoundPlayer::resume() {
  if (!paused()) return;
  auto it = dict.find(url);
  // Continues on a new channel from the stored position; if none can be had, finish() runs the
  // callback that play() was given.
  rt::Ref<rt::SoundChannel> next = it != dict.end() ? it->second->play(position, 1) : nullptr;
  sc = next;
  if (sc) {
    listen();
    return;
  }
  finish();
}

double SoundPlayer::getSoundLength(const std::string& u) const {
  auto it = dict.find(u);
  // Gives 0 for a recording that is not loaded.
  return it != dict.end() ? it->second->length() : 0;
}

void SoundPlayer::destory_() { stop(); }

}  // namespace games::wordkit
