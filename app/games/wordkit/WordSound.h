#pragma once
// A recording read from the installation folder: the platform sound with the
// address it was made for. It counts as read only when the file holds audio
// whose length can be measured.
#include <functional>
#include <string>

#include "rt/audio/Sound.h"

namespace games::wordkit {

class WordSound : public rt::Sound {
 public:
  explicit WordSound(const std::string& url);
  std::string url2;

  // Reads the file; done(true) on a later frame when it holds audio,
  // done(false) when it cannot be read. Not called once this sound is gone.
  void load(std::function<void(bool)> done);
  bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

}  // namespace games::wordkit
