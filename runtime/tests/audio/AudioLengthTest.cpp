#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "rt/audio/AudioLength.h"
#include "rt/audio/SdlAudio.h"
#include "rt/time/Runtime.h"

using rt::AudioLength;

namespace {

const std::string kFixtures = std::string(RT_TEST_DATA) + "/audio/fixtures/";
const std::string kDemo = std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/";

std::vector<std::uint8_t> bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AudioLength, FilesByTheirHeaders) {
  struct Case {
    std::string path;
    double ms;
  };
  const Case cases[] = {
      {kDemo + "demo_click.wav", 60},                             // 1323 samples at 22050 Hz
      {kDemo + "demo_right.wav", 140},                            // 3087 samples
      {kFixtures + "stereo_list.wav", 250},                       // a LIST chunk before the data
      {kFixtures + "mpeg1_id3.mp3", 10 * 1152 * 1000.0 / 44100},  // ID3v2, 10 frames walked
      {kFixtures + "mpeg2_tags.mp3", 20 * 576 * 1000.0 / 22050},  // ID3v2 with footer, ID3v1, MPEG-2
      {kFixtures + "lame_info.mp3", 21 * 1152 * 1000.0 / 44100},  // the Info header's frame count
      {kFixtures + "vorbis.ogg", 300},                            // the last page's granule position
      {kFixtures + "make_fixtures.py", 0},                        // not a sound
      {kFixtures + "no_such_file.wav", 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(AudioLength::ofFile(c.path), c.ms, 1e-6) << c.path;
}

TEST(AudioLength, XingCountAgreesWithWalkingTheFrames) {
  // Without its Info tag the same file is measured frame by frame, the tag frame included.
  auto b = bytes(kFixtures + "lame_info.mp3");
  double tagged = AudioLength::mp3(b.data(), b.size());
  auto info = std::search(b.begin(), b.end(), "Info", "Info" + 4);
  ASSERT_NE(info, b.end());
  std::memset(&*info, 0, 4);
  EXPECT_NEAR(AudioLength::mp3(b.data(), b.size()), tagged + 1152 * 1000.0 / 44100, 1e-6);
}

TEST(AudioLength, DamagedInputs) {
  auto wav = bytes(kDemo + "demo_click.wav");
  struct Case {
    const char* what;
    std::size_t keep;
    double ms;
  };
  // A cut-off WAV counts the data it has; a header alone has none.
  for (Case c : {Case{"whole", wav.size(), 60}, Case{"half data", 44 + 1323, 30}, Case{"header only", 44, 0},
                 Case{"cut header", 20, 0}, Case{"empty", 0, 0}})
    EXPECT_NEAR(AudioLength::wav(wav.data(), c.keep), c.ms, 1e-6) << c.what;
  std::vector<std::uint8_t> junk(5000, 0xFF);  // sync bits everywhere, no valid header
  EXPECT_EQ(AudioLength::mp3(junk.data(), junk.size()), 0);
  EXPECT_EQ(AudioLength::mp3(nullptr, 0), 0);

  // A header claiming 0xFFFFFFFF frames is held to what the file can hold at
  // the lowest bit rate (104-byte frames of 1152 samples at 44.1 kHz).
  auto mp3 = bytes(kFixtures + "lame_info.mp3");
  auto info = std::search(mp3.begin(), mp3.end(), "Info", "Info" + 4);
  ASSERT_NE(info, mp3.end());
  std::fill(info + 8, info + 12, 0xFF);
  double ms = AudioLength::mp3(mp3.data(), mp3.size());
  EXPECT_GT(ms, 0);
  EXPECT_LE(ms, double(mp3.size()) / 104 * 1152 * 1000.0 / 44100);
}

TEST(SdlAudio, OpensPlaysAndStopsOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::Runtime runtime;
  rt::SdlAudio audio;
  if (!audio.open()) GTEST_SKIP() << "no SDL audio driver";
  rt::AudioBackend::install(&audio);
  auto s = rt::make<rt::Sound>(kDemo + "demo_click.wav", "click");
  EXPECT_FALSE(rt::make<rt::Sound>(kFixtures + "nothing.wav", "none")->play());
  rt::Ref<rt::SoundChannel> ch = s->play(20, 1, 0.5);
  ASSERT_TRUE(ch);
  EXPECT_TRUE(ch->playing());
  rt::SoundMixer::setVolume(0.5);
  ch->setVolume(1);
  ch->stop();
  audio.poll();
  runtime.advance(100);
  EXPECT_FALSE(ch->playing());
  // 32 channels: the 33rd endless play finds none, and a channel stopped is free again.
  std::vector<rt::Ref<rt::SoundChannel>> all;
  for (int i = 0; i < 32; ++i) all.push_back(s->play(0, -1));
  EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](auto& c) { return bool(c); }));
  EXPECT_FALSE(s->play(0, -1));
  all[5]->stop();
  EXPECT_TRUE(s->play(0, -1));
  rt::SoundMixer::stopAll();
  rt::AudioBackend::install(nullptr);
  rt::SoundMixer::setVolume(1);
  audio.close();
}
