#pragma once
// The recording player of the word games: preloads a unit's recordings by
// address and plays one at a time, with a callback at its end. One player
// per running game; the play scene's teardown and the game's teardown drop it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/wordkit/WordSound.h"
#include "rt/core/Value.h"

namespace games::wordkit {

class SoundPlayer : public rt::Object {
 public:
  using Callback = std::function<void()>;
  using ParamCallback = std::function<void(const rt::ValueList&)>;

  ~SoundPlayer() override;
  static rt::Ref<SoundPlayer> I();
  // Stops the recording and forgets the player with every recording read;
  // reads still running are dropped when they end.
  static void destory();
  static bool exists();

  // Reads every address at once; callback when the last read has ended,
  // read or not. An empty list calls back at once. A newer preload makes
  // the reads of older ones count for nothing.
  void loadSounds(const std::vector<std::string>& list, Callback callback = nullptr);
  // Plays the recording of url from its start; callback at its own end, or at
  // once (before play returns) when nothing was read from url.
  void play(const std::string& url, Callback callback = nullptr);
  // The same, calling callback with param.
  void play(const std::string& url, ParamCallback callback, rt::ValueList param);
  void stop();
  void pause();
  void resume();
  double getSoundLength(const std::string& url) const;
  void destory_();  // the instance's destory(): stops the recording

  std::map<std::string, rt::Ref<WordSound>> dict;
  rt::Ref<rt::SoundChannel> sc;
  std::string url;
  ParamCallback callback;
  rt::ValueList param;
  double position = 0;
  int step = 0;

  bool paused() const { return sc && !sc->playing(); }
  std::size_t readsInFlight() const { return reading_.size(); }

 private:
  void listen();
  void unlisten();
  void onComplete(rt::Event&);
  void finish();  // lets the channel go and runs the callback, last
  void loaded(std::uint64_t preload, WordSound* sound, bool ok);

  rt::ListenerId listener_ = 0;
  std::uint64_t preload_ = 0;  // tag of the current preload
  Callback loadCallback_;
  std::vector<rt::Ref<WordSound>> reading_;
};

}  // namespace games::wordkit
