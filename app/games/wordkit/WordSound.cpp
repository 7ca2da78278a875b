/*
 * Reads a recording's bytes and accepts them only if one of three format probes measures a length.
 */
#include "games/wordkit/WordSound.h"

#include "framework/utils/Guarded.h"
#include "rt/audio/AudioLength.h"
#include "rt/io/Files.h"

namespace games::wordkit {

namespace {
// An address that does not resolve gives an empty path, so construction still goes through.
std::string installPath(const std::string& url) { return rt::io::resolve(rt::io::Root::Install, url).value_or(""); }

// Tries mp3, then wav, then ogg; the first positive length wins, and the ogg result is returned as
// it is.
double lengthOf(const std::vector<std::uint8_t>& b) {
  if (double ms = rt::AudioLength::mp3(b.data(), b.size()); ms > 0) return ms;
  if (double ms = rt::AudioLength::wav(b.data(), b.size()); ms > 0) return ms;
  return rt::AudioLength::ogg(b.data(), b.size());
}
}  // namespace

WordSound::WordSound(const std::string& url) : rt::Sound(installPath(url), url), url2(url) {}

void WordSound::load(std::function<void(bool)> done) {
  rt::io::readBytes(rt::io::Root::Install, url2,
                    framework::utils::guard(this,
                                            [this, done = std::move(done)](const rt::io::BytesResult& r) {
                                              // Set before done runs, so the callback can already
                                              // ask loaded().
                                              loaded_ = r.ok && lengthOf(r.bytes) > 0;
                                              if (done) done(loaded_);
                                            }),
                    rt::io::MAX_RECORDING_BYTES);
}

}  // namespace games::wordkit
