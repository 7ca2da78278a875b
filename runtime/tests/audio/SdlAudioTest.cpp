// What the window's sound backend holds: decoded sounds within the budget,
// dropped when a scope closes, long sounds streamed from their file's bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rt/audio/SdlAudio.h"
#include "rt/core/Scope.h"
#include "rt/time/Runtime.h"

namespace {

namespace fs = std::filesystem;

// A silent mono 8-bit WAV of ms at rate Hz; decoded for a 44.1 kHz stereo
// 16-bit output it takes 176.4 bytes a ms.
void writeWav(const std::string& path, int ms, int rate) {
  const std::uint32_t n = std::uint32_t(std::int64_t(rate) * ms / 1000);
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream o(path, std::ios::binary);
  o.write("RIFF", 4);
  u32(o, 36 + n);
  o.write("WAVEfmt ", 8);
  u32(o, 16);
  u16(o, 1);  // PCM
  u16(o, 1);  // mono
  u32(o, std::uint32_t(rate));
  u32(o, std::uint32_t(rate));
  u16(o, 1);
  u16(o, 8);
  o.write("data", 4);
  u32(o, n);
  std::vector<char> quiet(n, char(0x80));
  o.write(quiet.data(), n);
}

class SdlAudioMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio.open()) GTEST_SKIP() << "no SDL audio driver";
    rt::AudioBackend::install(&audio);
    dir = fs::temp_directory_path() / ("kelvara-sdlaudio-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    rt::SoundMixer::stopAll();
    rt::AudioBackend::install(nullptr);
    audio.close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  rt::Ref<rt::Sound> sound(const std::string& name, int ms, int rate = 11025) {
    std::string path = (dir / (name + ".wav")).string();
    writeWav(path, ms, rate);
    return rt::make<rt::Sound>(path, name);
  }
  static constexpr double BYTES_PER_MS = 176.4;
  rt::Runtime runtime;
  rt::SdlAudio audio;
  fs::path dir;
};

TEST_F(SdlAudioMemory, DecodedSoundsStayWithinTheBudgetTheLeastRecentlyPlayedGoingFirst) {
  // Twelve sounds of 1.6 MB decoded each, every one played and stopped in turn.
  std::vector<rt::Ref<rt::Sound>> sounds;
  for (int i = 0; i < 12; ++i) sounds.push_back(sound(std::to_string(i), 9000));
  const std::size_t each = std::size_t(9000 * BYTES_PER_MS);
  for (auto& s : sounds) {
    auto ch = s->play();
    ASSERT_TRUE(ch);
    ch->stop();
    EXPECT_LE(audio.cachedBytes(), rt::SdlAudio::SOUND_BUDGET_BYTES);
  }
  EXPECT_GE(audio.cachedBytes(), rt::SdlAudio::SOUND_BUDGET_BYTES - each);
  // The last one played is kept: playing it again decodes nothing more.
  const std::size_t held = audio.cachedBytes();
  auto again = sounds.back()->play();
  ASSERT_TRUE(again);
  EXPECT_EQ(audio.cachedBytes(), held);
  // Sounds playing are never dropped, even over the budget.
  std::vector<rt::Ref<rt::SoundChannel>> playing;
  for (auto& s : sounds) playing.push_back(s->play(0, -1));
  EXPECT_EQ(audio.cachedBytes(), sounds.size() * each);
}

TEST_F(SdlAudioMemory, AScopeClosingDropsTheIdleSoundsAndThePlayingOnesWhenTheyEnd) {
  auto idle = sound("idle", 1000), loop = sound("loop", 1000);
  idle->play()->stop();
  auto ch = loop->play(0, -1);
  ASSERT_TRUE(ch);
  const std::size_t each = std::size_t(1000 * BYTES_PER_MS);
  EXPECT_EQ(audio.cachedBytes(), 2 * each);
  audio.poll();
  EXPECT_EQ(audio.cachedBytes(), 2 * each) << "kept while no scope closed";
  rt::scope::close(rt::scope::open());
  audio.poll();
  EXPECT_EQ(audio.cachedBytes(), each) << "the one still playing stays";
  ch->stop();
  EXPECT_EQ(audio.cachedBytes(), 0u);
  // Played again: decoded again, and kept.
  loop->play()->stop();
  EXPECT_EQ(audio.cachedBytes(), each);
}

TEST_F(SdlAudioMemory, ALongSoundIsStreamedOneAtATime) {
  const int ms = int(rt::SdlAudio::STREAM_MS) + 2000;
  auto first = sound("long1", ms), second = sound("long2", ms);
  const std::size_t file = std::size_t(fs::file_size(dir / "long1.wav"));
  auto a = first->play(0, -1);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->playing());
  EXPECT_EQ(audio.cachedBytes(), file) << "its file's bytes, not its samples";
  // The stream is taken: the second is decoded whole; started inside, so is the first.
  auto b = second->play();
  ASSERT_TRUE(b);
  const std::size_t decoded = std::size_t(ms * BYTES_PER_MS);
  EXPECT_NEAR(double(audio.cachedBytes()), double(file + decoded), 8);
  a->setVolume(0.5);
  a->stop();
  EXPECT_NEAR(double(audio.cachedBytes()), double(decoded), 8);
  auto c = first->play(500);
  ASSERT_TRUE(c);
  EXPECT_NEAR(double(audio.cachedBytes()), double(2 * decoded), 16);
  // Free again, the stream serves the next long play from the start.
  b->stop();
  c->stop();
  auto d = second->play();
  ASSERT_TRUE(d);
  EXPECT_NEAR(double(audio.cachedBytes()), double(file + 2 * decoded), 16) << "streamed, and the decoded ones kept";
  d->stop();
  EXPECT_NEAR(double(audio.cachedBytes()), double(2 * decoded), 16);
}

}  // namespace
