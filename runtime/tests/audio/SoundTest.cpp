/*
 * Plays sounds on HeadlessAudio, whose log, play records and channel limit the tests can read or
 * set, and checks whether and when their ends are announced. Tests move time with runtime.advance,
 * so the expected times are exact. An end is heard of at the start of a frame, at 24 frames a
 * second, which is why it can come later than start plus length. The installed backend and the
 * master volume are shared between tests, so the fixture resets both after each of its tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rt/audio/HeadlessAudio.h"
#include "rt/audio/Sound.h"
#include "rt/time/Runtime.h"
#include "rt/time/TimerQueue.h"

using namespace rt;

namespace {

const std::string kClick = std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo_click.wav";  // 60 ms

// Start of the first frame at or after t: when a sound ending at t is heard of.
std::int64_t frameAtOrAfter(double t) {
  // Integer division gives the frame starts 0, 41, 83, 125, 166 and so on. A sound ending at 60 is
  // therefore heard of at 83, and one ending at 120 at 125.
  for (std::int64_t n = 0;; ++n)
    if (n * 1000 / 24 >= t) return n * 1000 / 24;
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { AudioBackend::install(&audio); }
  // The order matters: channels are stopped while their backend is still installed, and the
  // backend is uninstalled before audio, a member of the fixture, is destroyed. The volume goes
  // back to 1 because it would otherwise carry over into the next test.
  void TearDown() override {
    SoundMixer::stopAll();
    SoundMixer::setVolume(1);
    AudioBackend::install(nullptr);
  }
  // Plays and records when each "soundComplete" arrives.
  Ref<SoundChannel> play(Ref<Sound> s, double start, int loops, std::vector<std::int64_t>& ends) {
    // Null when the sound could not be played; the tests rely on that being passed on. The
    // listener holds ends by reference, so the vector must outlive any notice that can still
    // arrive.
    Ref<SoundChannel> ch = s->play(start, loops);
    if (ch) ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&ends](Event&) { ends.push_back(getTimer()); });
    return ch;
  }
  Runtime runtime;
  HeadlessAudio audio;
};

}  // namespace

TEST_F(SoundTest, OneEndNoticeAfterLoopsTimesLength) {
  struct Case {
    double start;
    int loops;
    double endsAt;  // ms of sound played
  };
  // The start offset applies to every loop, so 20 with 2 loops lasts 2 * (60 - 20) = 80 ms. Zero
  // loops plays once, like 1.
  for (Case c : {Case{0, 1, 60}, Case{0, 0, 60}, Case{0, 3, 180}, Case{20, 2, 80}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " loops " << c.loops);
    std::vector<std::int64_t> ends;
    std::int64_t t0 = runtime.now();
    Ref<SoundChannel> ch = play(make<Sound>(kClick, "click"), c.start, c.loops, ends);
    ASSERT_TRUE(ch);
    // One millisecond before the sound is over: nothing may have been announced yet.
    runtime.advance(std::int64_t(c.endsAt) - 1);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(ch->playing());
    runtime.advance(2000);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], frameAtOrAfter(t0 + c.endsAt));
    EXPECT_FALSE(ch->playing());
    // After the end the position stays at the sound's full length and does not return to the
    // start.
    EXPECT_NEAR(ch->position(), 60, 0.01);
  }
  EXPECT_TRUE(SoundChannel::active().empty());
}

TEST_F(SoundTest, EndsArriveOnTheFirstFrameAtOrAfterTheEndWhereverPlayStarts) {
  auto s = make<Sound>(kClick, "click");
  // A frame lasts 41 or 42 ms, so 48 offsets cover more than a whole one. The clock is not reset
  // between rounds, which is why t0 is read anew each time.
  for (int offset = 0; offset < 48; ++offset) {
    runtime.advance(offset);  // the play starts anywhere between two frames
    std::vector<std::int64_t> ends;
    std::int64_t t0 = runtime.now();
    ASSERT_TRUE(play(s, 0, 2, ends));
    // Long enough for the 120 ms of sound and the wait for a frame, so the channel has ended
    // before ends goes out of scope.
    runtime.advance(400);
    ASSERT_EQ(ends.size(), 1u) << offset;
    EXPECT_EQ(ends[0], frameAtOrAfter(t0 + 120)) << "offset " << offset;
  }
}

TEST_F(SoundTest, EndsArriveAsCompletionsBeforeTimers) {
  // A timer due at the same time, made first: the end still comes first (phase 1).
  std::vector<std::string> order;
  setTimeout([&order] { order.push_back("timer " + std::to_string(getTimer())); }, 60);
  Ref<SoundChannel> ch = make<Sound>(kClick, "click")->play();
  ch->addEventListener(SoundChannel::SOUND_COMPLETE,
                       [&order](Event&) { order.push_back("end " + std::to_string(getTimer())); });
  runtime.advance(200);
  // Both are due at 60 ms and wait for the frame at 83, where the order of the two phases shows.
  EXPECT_EQ(order, (std::vector<std::string>{"end 83", "timer 83"}));
}

TEST_F(SoundTest, StoppedAndEndlessChannelsSendNothing) {
  std::vector<std::int64_t> ends;
  auto s = make<Sound>(kClick, "click");
  Ref<SoundChannel> stopped = play(s, 0, 1, ends);
  Ref<SoundChannel> endless = play(s, 0, -1, ends);
  Ref<SoundChannel> background = play(s, 0, 999, ends);
  runtime.advance(30);
  stopped->stop();
  stopped->stop();  // a second stop does nothing
  runtime.advance(10000);
  EXPECT_TRUE(ends.empty());
  EXPECT_FALSE(stopped->playing());
  EXPECT_TRUE(endless->playing());
  EXPECT_TRUE(background->playing());
  EXPECT_EQ(audio.playingCount(), 2);
  SoundMixer::stopAll();
  runtime.advance(1000);
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(audio.playingCount(), 0);
  // The play with 999 loops is logged as -1: the backend is asked for an endless sound. Of the
  // three stops, one comes from the stopped channel, whose second stop adds no entry, and two from
  // stopAll.
  EXPECT_EQ(audio.log(), (std::vector<std::string>{
                             "play click start=0 loops=1 volume=1", "play click start=0 loops=-1 volume=1",
                             "play click start=0 loops=-1 volume=1", "stop click", "stop click", "stop click"}));
}

TEST_F(SoundTest, MissingSoundsAndFullChannelsPlayNothing) {
  std::vector<std::int64_t> ends;
  // The declared length of 100 does not make a missing file playable, and neither does a path that
  // exists but is a folder.
  EXPECT_FALSE(play(make<Sound>("/no/such/file.wav", "gone", 100), 0, 1, ends));
  EXPECT_FALSE(play(make<Sound>(std::string(KELVARA_SOURCE_ROOT) + "/assets", "folder"), 0, 1, ends));
  audio.setChannelLimit(2);
  auto s = make<Sound>(kClick, "click");
  EXPECT_TRUE(play(s, 0, 1, ends));
  EXPECT_TRUE(play(s, 0, 1, ends));
  EXPECT_FALSE(play(s, 0, 1, ends));
  runtime.advance(500);
  EXPECT_EQ(ends.size(), 2u);        // only the two that played
  EXPECT_TRUE(play(s, 0, 1, ends));  // channels are free again
  // Plays that were refused leave no record, so six attempts give three entries.
  EXPECT_EQ(audio.plays().size(), 3u);
}

TEST_F(SoundTest, RecordsWhatWasPlayed) {
  auto s = make<Sound>(kClick, "demo.s_click");
  Ref<SoundChannel> ch = s->play(10, 2, 0.5);
  ASSERT_TRUE(ch);
  ASSERT_EQ(audio.plays().size(), 1u);
  const HeadlessAudio::Play& p = audio.plays()[0];
  EXPECT_EQ(p.name, "demo.s_click");
  EXPECT_EQ(p.path, kClick);
  EXPECT_EQ(p.startMs, 10);
  EXPECT_EQ(p.loops, 2);
  EXPECT_EQ(p.volume, 0.5);
  EXPECT_NEAR(p.lengthMs, 60, 0.01);
  // With a start of 10, one pass lasts 60 - 10 = 50 ms, so 25 ms in is still the first pass.
  runtime.advance(25);
  EXPECT_NEAR(ch->position(), 10 + 25, 0.01);
  runtime.advance(30);  // 55 ms in: into the second loop, which starts at 10 again
  EXPECT_NEAR(ch->position(), 10 + 5, 0.01);
}

TEST_F(SoundTest, MasterVolumeAndFades) {
  SoundMixer::setVolume(0);
  EXPECT_EQ(audio.masterVolume(), 0);
  EXPECT_EQ(SoundMixer::volume(), 0);
  // Values above 1 are held to 1.
  SoundMixer::setVolume(2);
  EXPECT_EQ(SoundMixer::volume(), 1);

  std::vector<std::int64_t> ends;
  Ref<SoundChannel> ch = play(make<Sound>(kClick, "click"), 0, -1, ends);
  ASSERT_TRUE(ch);
  // The third argument makes the channel stop once the fade is done.
  ch->fade(0, 500, true);
  EXPECT_TRUE(ch->fading());
  // Half of the 500 ms. The tolerance of 0.1 is worth 50 ms of this fade, a little more than one
  // frame.
  runtime.advance(250);
  EXPECT_NEAR(ch->volume(), 0.5, 0.1);
  // The backend must have been given the faded volume too, not just the channel.
  EXPECT_NEAR(audio.find(ch->backendId())->volume, ch->volume(), 1e-9);
  runtime.advance(300);
  EXPECT_FALSE(ch->playing());
  EXPECT_FALSE(ch->fading());
  EXPECT_TRUE(ends.empty());  // a fade that stops is a stop: no notice

  Ref<SoundChannel> up = play(make<Sound>(kClick, "click"), 0, -1, ends);
  up->setVolume(0.2);
  // Without the third argument the channel goes on playing at the volume it reached.
  up->fade(0.8, 100);
  runtime.advance(200);
  EXPECT_DOUBLE_EQ(up->volume(), 0.8);
  EXPECT_TRUE(up->playing());
}

TEST_F(SoundTest, ADroppedChannelStillEnds) {
  // Nobody keeps the channel: it stays alive while it plays and is freed after.
  {
    Ref<SoundChannel> ch = make<Sound>(kClick, "click")->play();
    ASSERT_TRUE(ch);
  }
  EXPECT_EQ(SoundChannel::active().size(), 1u);
  runtime.advance(200);
  EXPECT_TRUE(SoundChannel::active().empty());
  EXPECT_TRUE(audio.plays()[0].completed);
  // Checks that the channel was really freed, not merely taken off the active list.
  EXPECT_EQ(live::count<SoundChannel>(), 0);
}

TEST(SoundBackend, ReplacingTheBackendStopsItsChannels) {
  Runtime runtime;
  HeadlessAudio first, second;
  AudioBackend::install(&first);
  std::vector<int> ends;
  Ref<SoundChannel> ch = make<Sound>(kClick, "click")->play(0, -1);
  ASSERT_TRUE(ch);
  ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&ends](Event&) { ends.push_back(1); });
  AudioBackend::install(&first);  // the same one again: nothing changes
  EXPECT_TRUE(ch->playing());
  // Installing another backend stops the channels of the old one. As with any stop here, no
  // completion is sent.
  AudioBackend::install(&second);
  EXPECT_FALSE(ch->playing());
  EXPECT_EQ(first.playingCount(), 0);
  EXPECT_TRUE(SoundChannel::active().empty());
  // Uninstalled before the two local backends go out of scope.
  AudioBackend::install(nullptr);
  runtime.advance(1000);
  EXPECT_TRUE(ends.empty());
}

TEST(SoundDeclaredLength, UsedWhenTheFileHasNone) {
  std::string mp3 = std::string(RT_TEST_DATA) + "/audio/fixtures/lame_info.mp3";
  // 21 frames of 1152 samples at 44100 Hz make 548.57 ms, and the declared 5 is ignored.
  EXPECT_NEAR(Sound(mp3, "x", 5).length(), 548.57, 0.01);  // a readable file's own length wins
  EXPECT_EQ(Sound("/no/such.ogg", "y", 321).length(), 321);
  EXPECT_EQ(Sound("/no/such.ogg", "z").length(), 0);
}
