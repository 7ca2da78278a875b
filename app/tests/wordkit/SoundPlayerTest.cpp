// The recording player on the virtual clock: preloads, plays by address,
// pause and resume, and the ends of older preloads and of the player.
#include "WordkitTest.h"
#include "games/wordkit/SoundPlayer.h"
#include "games/wordkit/UnitReader.h"
#include "rt/io/Files.h"

using games::wordkit::SoundPlayer;

namespace {

class SoundPlayerTest : public WordkitTest {
 protected:
  void SetUp() override {
    WordkitTest::SetUp();
    // The base setup runs first, then the install root moves to the fixtures, so a relative
    // address such as rec/short.mp3 is looked up there.
    rt::io::setRoot(rt::io::Root::Install, fixtures());
  }
  // Preloads and waits for the callback.
  void preload(const std::vector<std::string>& list) {
    // The callback writes to this local by reference, so the helper has to run frames until it has
    // fired. Five frames is the limit; a failed assertion then leaves only this helper, not the
    // test that called it.
    bool done = false;
    SoundPlayer::I()->loadSounds(list, [&] { done = true; });
    for (int i = 0; i < 5 && !done; ++i) frames(1);
    ASSERT_TRUE(done);
  }
  static constexpr const char* kShort = "rec/short.mp3";
  static constexpr const char* kLong = "rec/long.mp3";
};

TEST_F(SoundPlayerTest, PreloadCountsEveryAddressReadOrNot) {
  auto p = SoundPlayer::I();
  int calls = 0;
  p->loadSounds({kShort, "rec/missing.mp3", kLong, "rec/broken.mp3", kShort}, [&] { ++calls; });
  // The counter holds the addresses still to be finished: two good ones, one missing, one broken
  // and one repeat make 5. It must fall to 0 even when reads fail, or the callback would never
  // come.
  EXPECT_EQ(p->step, 5);
  EXPECT_EQ(calls, 0);  // reads end on a later frame
  frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(p->step, 0);
  // The same address twice counts twice and keeps one recording.
  EXPECT_EQ(p->dict.size(), 2u);
  EXPECT_EQ(p->dict.count(kShort), 1u);
  EXPECT_EQ(p->dict.at(kShort)->url2, kShort);
  EXPECT_NEAR(p->getSoundLength(kShort), 500, 100);  // the encoder adds a frame or two
  EXPECT_NEAR(p->getSoundLength(kLong), 1000, 100);
  EXPECT_EQ(p->getSoundLength("rec/missing.mp3"), 0);
  EXPECT_EQ(p->getSoundLength("rec/broken.mp3"), 0);
  // Extra frames after completion show that the callback fires once and is not repeated.
  frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundPlayerTest, EmptyPreloadCallsBackAtOnce) {
  int calls = 0;
  // No frame runs between the call and the check, so the callback has to come from inside
  // loadSounds. Callers must have their state ready before they call it with a list that may be
  // empty.
  SoundPlayer::I()->loadSounds({}, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundPlayerTest, PlayEndsAfterTheRecordingsLength) {
  preload({kShort, kLong});
  auto p = SoundPlayer::I();
  // The timings below use the measured length, since encoding makes it differ from the nominal
  // 1000 ms.
  double len = p->getSoundLength(kLong);
  std::vector<std::int64_t> ends;
  std::int64_t start = runtime.now();
  p->play(kLong, [&] { ends.push_back(runtime.now() - start); });
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_EQ(audio.plays()[0].path, fixtures() + "/" + kLong);
  EXPECT_TRUE(ends.empty());
  // The two steps bracket the end: 100 ms before it nothing may have fired, and 100 ms after it
  // the callback must have come exactly once.
  advance(static_cast<std::int64_t>(len) - 100);
  EXPECT_TRUE(ends.empty());
  advance(200);
  ASSERT_EQ(ends.size(), 1u);
  // The tolerance is one frame at 24 frames a second, about 41.7 ms, plus 1 ms for rounding.
  EXPECT_NEAR(static_cast<double>(ends[0]), len, 1000.0 / 24 + 1);
  EXPECT_EQ(p->sc, nullptr);  // the channel is let go at the end
}

TEST_F(SoundPlayerTest, CallbackGetsTheParameters) {
  preload({kShort});
  rt::ValueList got;
  // The third argument is a list of values that play hands to the callback when the recording
  // ends, in the same order.
  SoundPlayer::I()->play(kShort, [&](const rt::ValueList& a) { got = a; }, {rt::Value(3), rt::Value("x")});
  advance(1000);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].toInt(), 3);
  EXPECT_EQ(got[1].str(), "x");
}

TEST_F(SoundPlayerTest, MissingRecordingsCallBackInsidePlay) {
  preload({kShort});
  // English, then Chinese, then the answer's handler, both recordings missing.
  std::vector<std::string> chain;
  auto p = SoundPlayer::I();
  // The second play starts inside the callback of the first. With neither recording in the
  // dictionary, both callbacks run before the outer play returns, so the chain is complete without
  // a frame or any clock time.
  p->play("rec/en.mp3", [&] {
    chain.push_back("en");
    SoundPlayer::I()->play("rec/cn.mp3", [&] { chain.push_back("right"); });
  });
  EXPECT_EQ(chain, (std::vector<std::string>{"en", "right"}));
  EXPECT_TRUE(audio.plays().empty());
}

TEST_F(SoundPlayerTest, ANewPlayStopsTheOldOneWithoutItsCallback) {
  preload({kShort, kLong});
  auto p = SoundPlayer::I();
  std::vector<std::string> calls;
  p->play(kLong, [&] { calls.push_back("long"); });
  advance(200);
  p->play(kShort, [&] { calls.push_back("short"); });
  // This outlasts both recordings, so a callback left over from the long one would have shown up
  // in the list.
  advance(2000);
  EXPECT_EQ(calls, (std::vector<std::string>{"short"}));
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_TRUE(audio.plays()[0].stopped);
}

TEST_F(SoundPlayerTest, PauseAndResumeGoOnFromThePosition) {
  // The second round pauses twice in a row, to show that a pause while already paused does not
  // move the stored position.
  for (int pauses : {1, 2}) {
    SCOPED_TRACE(pauses);
    preload({kLong});
    auto p = SoundPlayer::I();
    double len = p->getSoundLength(kLong);
    int calls = 0;
    p->play(kLong, [&] { ++calls; });
    advance(400);
    double at = 0;
    for (int i = 0; i < pauses; ++i) {
      p->pause();
      // Only the first pause sets the expected position; the check after the loop compares it with
      // what is left after the last one.
      if (i == 0) at = p->position;
      // The wait is longer than the whole recording, so an end that still ran on the clock would
      // be caught.
      advance(3000);  // paused: no end
    }
    EXPECT_EQ(p->position, at);
    EXPECT_NEAR(at, 400, 50);
    EXPECT_TRUE(p->paused());
    EXPECT_EQ(calls, 0);
    p->resume();
    // Resuming shows up as a further entry in the play list, one that starts at the stored
    // position instead of 0.
    EXPECT_EQ(audio.plays().back().startMs, at);
    // Only the rest of the recording remains: paused at 400 of 1000 ms, this advances 500 ms and
    // the next step crosses the end.
    advance(static_cast<std::int64_t>(len - at) - 100);
    EXPECT_EQ(calls, 0);
    advance(200);
    EXPECT_EQ(calls, 1);
    // After its own end a pause and resume do nothing.
    std::size_t before = audio.plays().size();
    p->pause();
    p->resume();
    EXPECT_EQ(audio.plays().size(), before);
    // Dropping the player lets the next round begin with a new one, free of this round's position
    // and recordings.
    SoundPlayer::destory();
  }
}

TEST_F(SoundPlayerTest, StopDropsTheCallback) {
  preload({kShort});
  int calls = 0;
  SoundPlayer::I()->play(kShort, [&] { ++calls; });
  SoundPlayer::I()->stop();
  advance(2000);
  EXPECT_EQ(calls, 0);
}

TEST_F(SoundPlayerTest, LateCompletionOfAnOldPreloadIsDropped) {
  auto p = SoundPlayer::I();
  int first = 0, second = 0;
  p->loadSounds({kShort, kLong}, [&] { ++first; });
  // The second preload takes over while the first still has reads open. Only the later list may
  // fill the dictionary and call back, so the short recording must be absent afterwards.
  p->loadSounds({kLong}, [&] { ++second; });  // before the first one's reads end
  frames(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(p->dict.count(kShort), 0u);
  EXPECT_EQ(p->dict.count(kLong), 1u);
}

TEST_F(SoundPlayerTest, DestroyedPlayerStopsAndDropsItsReads) {
  preload({kLong});
  auto old = SoundPlayer::I();
  int played = 0, loaded = 0;
  old->play(kLong, [&] { ++played; });
  // The player now has both a running recording and an open read, so destroying it has to cancel
  // two kinds of pending callback.
  old->loadSounds({kShort}, [&] { ++loaded; });
  SoundPlayer::destory();
  EXPECT_FALSE(SoundPlayer::exists());
  EXPECT_TRUE(audio.plays().back().stopped);
  // Frames give the read its chance to finish, and the clock then passes the recording's end;
  // neither callback may arrive.
  frames(3);
  advance(2000);
  EXPECT_EQ(played, 0);
  EXPECT_EQ(loaded, 0);
  // A fresh player has read nothing: play only calls back.
  int calls = 0;
  // Asking for the player again creates one with an empty dictionary, so this address takes the
  // same path as a missing recording and calls back inside play.
  SoundPlayer::I()->play(kLong, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(SoundPlayer::I()->dict.empty());
}

}  // namespace

namespace {

using RealUnitTest = WordkitTest;

// A shipped unit: every word's two recordings preload and play by the
// addresses its records carry, English then Chinese, each for its own length.
TEST_F(RealUnitTest, PlaysEachWordOfAShippedUnitByItsAddress) {
  const std::string base = "lib2/que/en_cn/g2u4t1/";
  auto words = games::wordkit::UnitReader::readWords(readText("lib2/que/en_cn/g2u4t1.txt"), base);
  ASSERT_EQ(words.size(), 8u);
  std::vector<std::string> list;
  for (auto& w : words) {
    list.push_back(w->chineseSoundUrl);
    list.push_back(w->englishSoundUrl);
  }
  bool loaded = false;
  auto p = SoundPlayer::I();
  p->loadSounds(list, [&] { loaded = true; });
  // Eight words with two recordings each give 16 addresses. The dictionary reaching 16 as well
  // proves that they are all different and all readable.
  EXPECT_EQ(p->step, 16);
  frames(2);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(p->dict.size(), 16u);
  for (auto& w : words) {
    SCOPED_TRACE(w->english);
    double en = p->getSoundLength(w->englishSoundUrl), cn = p->getSoundLength(w->chineseSoundUrl);
    EXPECT_GT(en, 100);
    EXPECT_GT(cn, 100);
    bool done = false;
    std::int64_t start = runtime.now();
    // The Chinese recording starts from the end callback of the English one, so the two run one
    // after the other and never stop each other.
    p->play(w->englishSoundUrl, [&] { SoundPlayer::I()->play(w->chineseSoundUrl, [&] { done = true; }); });
    advance(static_cast<std::int64_t>(en + cn) + 100);
    ASSERT_TRUE(done);
    EXPECT_LE(runtime.now() - start, en + cn + 200);
    auto n = audio.plays().size();
    // The play list keeps growing from word to word, so this word's two recordings are its last
    // two entries.
    EXPECT_EQ(audio.plays()[n - 2].path, sourceRoot() + "/" + w->englishSoundUrl);
    EXPECT_EQ(audio.plays()[n - 1].path, sourceRoot() + "/" + w->chineseSoundUrl);
  }
}

}  // namespace
