// The spelling machine's moving pieces: the letter columns' motion, stops and
// presses, and the machine's belt, icons, recordings and run.
#include <set>

#include "VorpleyTest.h"
#include "framework/Framework.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/Group.h"
#include "games/vorpley/Icon.h"
#include "games/vorpley/Machine.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/assets/Library.h"

namespace vrptest {
namespace {

using namespace framework;
using games::vorpley::GameSingleton;
using games::vorpley::Group;
using games::vorpley::Machine;

// Builds columns and a machine straight from their skins, without a game scene, and records what
// they send over the event bus. Pieces made by column() and makeMachine() belong to the fixture,
// which destroys them in TearDown(), so a test need not do it.
class PiecesTest : public VorpleyTest {
 protected:
  void SetUp() override {
    VorpleyTest::SetUp();
    startPieces();
    // The listeners are added after the base SetUp() and stand in for the play scene: letters
    // collects each pressed letter in order, ends counts the finished machine runs.
    auto bus = event::GameEventDispatcher::I();
    letterId = bus->addEventListener(GameSingleton::SELECT_LETTER, [this](rt::Event& e) {
      letters.push_back(static_cast<event::GameEvent&>(e).data.str());
    });
    endId = bus->addEventListener(GameSingleton::END_MACHINE, [this](rt::Event&) { ++ends; });
  }
  void TearDown() override {
    // The bus is only looked up here and may be null by now, in which case there is no listener
    // left to remove.
    if (auto* bus = event::GameEventDispatcher::peek()) {
      bus->removeEventListener(letterId);
      bus->removeEventListener(endId);
    }
    // The pieces go first, while the sound player, the game singleton and the runtime they work
    // with are still there.
    for (auto& g : groups) g->destory();
    if (machine) machine->destory();
    groups.clear();
    machine.reset();
    games::wordkit::SoundPlayer::destory();
    GameSingleton::destory();
    VorpleyTest::TearDown();
  }
  // The reference stays valid when more columns are added, since the vector holds Refs and growing
  // it does not move the Group itself.
  Group& column(int n, int direction, double y) {
    auto skin = rt::assets::Library::createClip("vrp.group" + std::to_string(n));
    skin->setY(y);
    layer->addChild(skin);
    groups.push_back(utils::create<Group>(display::ui::Skin(skin), direction));
    return *groups.back();
  }
  // Meant for one machine a test: a second call replaces the Ref without destroying the first
  // machine.
  Machine& makeMachine() {
    auto skin = rt::assets::Library::createClip("vrp.machine");
    skin->setY(610);
    layer->addChild(skin);
    machine = utils::create<Machine>(display::ui::Skin(skin));
    return *machine;
  }
  // Goes through a real tap at the button's present centre, so it also works on a moving column
  // and tests the hit area along with the handler.
  void pressButton(Group& g, const std::string& letter) {
    for (auto& b : g.buttons)
      if (b.letter == letter) {
        rt::Rectangle r = b.clip->getBounds(&stage());
        tap(r.x + r.width / 2, r.y + r.height / 2);
        return;
      }
    ADD_FAILURE() << "no button " << letter;
  }
  // Frames until the column stands; -1 when it never does within n.
  int framesToStand(Group& g, int n = 200) {
    // The count includes the frame in which the column stopped, so the smallest result is 1, and 0
    // or less can only mean failure.
    for (int i = 1; i <= n; ++i) {
      frames(1);
      if (!g.running()) return i;
    }
    return -1;
  }

  std::vector<rt::Ref<Group>> groups;
  rt::Ref<Machine> machine;
  std::vector<std::string> letters;
  int ends = 0;
  // Kept so that TearDown() can take off exactly these two listeners.
  rt::ListenerId letterId = 0, endId = 0;
};

TEST_F(PiecesTest, ColumnsOfferEveryLetterOnceAndFitTheirStops) {
  std::string all;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    Group& g = column(n, -1, 0);
    // Letters are gathered in button order over columns 1 to 3, so the comparison at the end
    // catches a missing letter, a double one and a wrong order alike.
    for (auto& b : g.buttons) {
      EXPECT_EQ(b.clip->name(), "word_" + b.letter);
      all += b.letter;
    }
    double h = g.height();
    // 498 is 768 - 170 - 100, the height at which both stops would fall together. At 600 the upper
    // stop is -2 and the column has 102 px to travel.
    EXPECT_GT(h, 498) << "a column taller than its window, so that it scrolls";
    EXPECT_DOUBLE_EQ(g.boundTop, 768 - h - 170);
    EXPECT_EQ(g.boundButtom, 100);
  }
  EXPECT_EQ(all, "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(PiecesTest, AColumnRunsToItsStopStandsASecondAndTurnsAtANewSpeed) {
  // Speeds are drawn from the runtime's random numbers; the seed makes the run repeatable.
  runtime.seed(3);
  Group& g = column(1, -1, 0);
  EXPECT_EQ(g.direction(), -1);
  g.startRun();
  int speed = g.speed;
  frames(1);
  // Direction -1 moves up by one speed a tick, starting from 0.
  EXPECT_EQ(g.y(), -speed);
  int n = framesToStand(g);
  ASSERT_GT(n, 0);
  EXPECT_EQ(g.y(), g.boundTop) << "held at the stop, not past it";
  ASSERT_NE(g.standTimer(), nullptr);
  // One tick short of the second, the column must still stand.
  frames(23);
  EXPECT_FALSE(g.running());
  EXPECT_EQ(g.y(), g.boundTop);
  frames(1);  // the second is up: 24 ticks
  EXPECT_TRUE(g.running());
  EXPECT_EQ(g.direction(), 1);
  EXPECT_EQ(g.standTimer(), nullptr);
  // The tick that ended the stand only turned the column; movement begins with the next one, hence
  // exactly one speed below the stop.
  frames(1);
  EXPECT_EQ(g.y(), g.boundTop + g.speed);
  ASSERT_GT(framesToStand(g), 0);
  EXPECT_EQ(g.y(), 100);
  frames(24);
  EXPECT_EQ(g.direction(), -1);
  // Every new speed is a whole number from 8 to 12.
  std::set<int> speeds;
  // Each setDirection() draws a speed anew. Sixty seeds are enough to meet all five values from 8
  // to 12, which shows that both ends of the range can occur.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    runtime.seed(seed);
    g.setDirection(1);
    EXPECT_GE(g.speed, 8);
    EXPECT_LE(g.speed, 12);
    speeds.insert(g.speed);
  }
  EXPECT_EQ(speeds.size(), 5u);
}

TEST_F(PiecesTest, APressSendsItsLetterAndStandsTheColumnOnce) {
  Group& g = column(2, 1, 0);
  // Taken by reference, so the assignments below open and close the manager's own input gate.
  auto& canClick = manager::GameManager::I()->canClick;
  canClick = true;
  g.startRun();
  frames(2);
  double y = g.y();
  pressButton(g, "m");
  EXPECT_EQ(letters, std::vector<std::string>{"m"});
  EXPECT_FALSE(g.running());
  // The timer's address is kept to show later that the second press did not replace it.
  auto* timer = g.standTimer();
  ASSERT_NE(timer, nullptr);
  frames(12);
  // A press on a standing column still counts; its stand is not lengthened.
  pressButton(g, "j");
  EXPECT_EQ(letters, (std::vector<std::string>{"m", "j"}));
  EXPECT_EQ(g.standTimer(), timer);
  // 12 + 11 = 23 ticks since the first press; the single frame further down makes 24. Had the
  // second press restarted the stand, the column would still be waiting then.
  frames(11);
  EXPECT_FALSE(g.running());
  EXPECT_EQ(g.y(), y);
  frames(1);
  EXPECT_TRUE(g.running());
  EXPECT_EQ(g.direction(), -1) << "a press turns the column as a stop does";
  // With the input gate closed a press does nothing.
  canClick = false;
  pressButton(g, "r");
  EXPECT_EQ(letters.size(), 2u);
  EXPECT_TRUE(g.running());
}

TEST_F(PiecesTest, APausedColumnAndItsStandStandStill) {
  Group& g = column(1, -1, 0);
  g.startRun();
  frames(2);
  g.setPause(true);
  double y = g.y();
  frames(30);
  EXPECT_EQ(g.y(), y);
  g.setPause(false);
  ASSERT_GT(framesToStand(g), 0);
  // Paused right at the start of the stand, so the whole second is still to come: 100 frames
  // change nothing, and after the pause it takes the full 24.
  g.setPause(true);
  frames(100);
  EXPECT_FALSE(g.running());
  EXPECT_EQ(g.direction(), -1);
  g.setPause(false);
  frames(24);
  EXPECT_TRUE(g.running());
  EXPECT_EQ(g.direction(), 1);
}

// The end of a word stops the columns; a stand still pending turns the column
// round when its second is up but does not set it going again.
TEST_F(PiecesTest, AStoppedColumnTurnsButStaysUntilStartedAgain) {
  Group& g = column(3, 1, 0);
  manager::GameManager::I()->canClick = true;
  g.startRun();
  pressButton(g, "s");
  ASSERT_NE(g.standTimer(), nullptr);
  // Stops the column while the stand begun by the press is still counting.
  g.stopRun();
  frames(24);
  EXPECT_EQ(g.standTimer(), nullptr);
  EXPECT_EQ(g.direction(), -1);
  EXPECT_FALSE(g.running());
  double y = g.y();
  frames(48);
  EXPECT_EQ(g.y(), y);
  g.startRun();
  frames(1);
  // The pending stand turned the column from 1 to -1, so it now moves up.
  EXPECT_EQ(g.y(), y - g.speed);
}

TEST_F(PiecesTest, IconsSpreadOverTheBeltAndDropIntoPlace) {
  Machine& m = makeMachine();
  EXPECT_EQ(m.restX, m.containerIcon->x());
  struct Row {
    std::size_t blanks;
    int spacing;
  } rows[] = {{1, 314}, {2, 209}, {3, 157}, {8, 69}, {9, 62}};
  // The spacing fits 628 px divided by blanks + 1, with the fraction dropped: 628 / 4 = 157 for
  // three blanks, and 628 / 9 = 69.8 becomes 69 for eight.
  for (auto& r : rows) {
    m.reset(nullptr, r.blanks);
    EXPECT_EQ(m.spacing, r.spacing) << r.blanks;
  }
  m.reset(nullptr, 3);
  for (const char* l : {"c", "a", "t"}) m.addIcon(l);
  ASSERT_EQ(m.icons.size(), 3u);
  // Icon k stands at spacing times k + 1, so three letters sit at 157, 314 and 471 and leave a gap
  // at both ends.
  for (std::size_t k = 0; k < 3; ++k) {
    auto& i = m.icons[k];
    EXPECT_EQ(i->content->parent(), m.containerIcon.get());
    EXPECT_EQ(i->x(), 157.0 * static_cast<double>(k + 1));
    EXPECT_EQ(i->scaleX(), 0.7);
    EXPECT_EQ(i->scaleY(), 0.7);
  }
  EXPECT_EQ(m.icons[1]->content->symbolName(), "vrp.icon_a");
  frames(1);
  double early = m.icons[0]->y();
  EXPECT_LT(early, -500) << "falls from high above";
  // A pause holds the fall in mid-air.
  m.setPause(true);
  frames(30);
  EXPECT_EQ(m.icons[0]->y(), early);
  m.setPause(false);
  frames(20);  // 0.8 s in all
  for (auto& i : m.icons) EXPECT_EQ(i->y(), 0);
  // Back to the pool by letter on the next word; handed out again as left.
  auto* a = m.icons[1].get();
  // The plain pointer remains good after the reset because the pool keeps the icon. Asking with a
  // capital A must find the one that was added as "a".
  m.reset(nullptr, 1);
  EXPECT_TRUE(m.icons.empty());
  EXPECT_EQ(a->content->parent(), nullptr);
  EXPECT_EQ(GameSingleton::I()->getIcon("A").get(), a);
}

TEST_F(PiecesTest, TheMachineSpeaksCarriesTheIconsInAndRunsItsAnimation) {
  const std::string base = "lib2/que/en_cn/g2u2t1/";
  auto word = rt::make<games::wordkit::word::WordVO>();
  word->english = "pen";
  word->englishSoundUrl = base + "pen.mp3";
  word->chineseSoundUrl = base + "gangbi.mp3";
  bool loaded = false;
  games::wordkit::SoundPlayer::I()->loadSounds({word->chineseSoundUrl, word->englishSoundUrl}, [&] { loaded = true; });
  // Loading reports through the callback while frames run; the limit of 10 keeps a load that never
  // reports from hanging the test.
  for (int i = 0; i < 10 && !loaded; ++i) frames(1);
  ASSERT_TRUE(loaded);
  Machine& m = makeMachine();
  m.reset(word, 2);
  m.addIcon("p");
  m.addIcon("n");
  // Lets the icons finish their fall, and the log is then cleared so that only sounds of the run
  // itself are counted.
  frames(20);
  audio.clearLog();
  m.startGo();
  // At 24 frames a second, 47 frames fall just short of the two-second wait before the machine
  // speaks.
  frames(47);  // 1958 ms
  EXPECT_EQ(m.status(), 1);
  EXPECT_TRUE(played().empty());
  frames(1);  // 2000 ms
  EXPECT_EQ(m.status(), 2);
  EXPECT_EQ(played(), std::vector<std::string>{base + "pen.mp3"});
  EXPECT_EQ(m.containerIcon->x(), m.restX - 18) << "the belt starts in the same tick";
  // Starts at 1 because the belt has already made its first step in the tick that changed the
  // status.
  int belt = 1;
  while (m.status() == 2 && belt < 100) {
    frames(1);
    ++belt;
    if (m.status() == 2) {
      EXPECT_EQ(m.containerIcon->x(), m.restX - 18.0 * belt);
    }
  }
  // 37 steps make 666 px, which is not yet past 678; the 38th makes 684.
  EXPECT_EQ(belt, 38) << "18 px a tick until below rest - 678";
  EXPECT_LT(m.containerIcon->x(), m.restX - 678);
  EXPECT_EQ(m.status(), 3);
  EXPECT_EQ(count("vrp.s_level"), 1);
  EXPECT_TRUE(m.st_mc->isPlaying());
  int total = m.st_mc->totalFrames();
  int run = 0;
  // Bounded, so a machine that never sends its end event fails the checks below instead of looping
  // for ever.
  while (ends == 0 && run < 100) {
    frames(1);
    ++run;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(m.status(), 1);
  EXPECT_EQ(m.st_mc->currentFrame(), 1);
  EXPECT_FALSE(m.st_mc->isPlaying());
  // The clip starts on frame 1 and gains one a tick, so it reaches total - 2 after total - 3
  // ticks.
  EXPECT_EQ(run, total - 3) << "until its frame is at least the total - 2";
  EXPECT_EQ(m.icons.size(), 2u) << "the icons stay on the belt until the next word";
  // The Chinese follows the English once it has ended.
  for (int i = 0; i < 24 * 5 && count(base + "gangbi.mp3") == 0; ++i) frames(1);
  // Only the .mp3 names are recordings of the word; the machine's own sound is in the log too and
  // is left out here.
  std::vector<std::string> spoken;
  for (auto& s : played())
    if (s.find(".mp3") != std::string::npos) spoken.push_back(s);
  EXPECT_EQ(spoken, (std::vector<std::string>{base + "pen.mp3", base + "gangbi.mp3"}));
  // Two more seconds show that the end event is sent once and not again after the speech.
  frames(48);
  EXPECT_EQ(ends, 1);
}

TEST_F(PiecesTest, WithoutItsRecordingsTheMachineRunsInSilence) {
  auto word = rt::make<games::wordkit::word::WordVO>();
  word->englishSoundUrl = "lib2/que/en_cn/none/missing.mp3";
  word->chineseSoundUrl = "lib2/que/en_cn/none/missing2.mp3";
  Machine& m = makeMachine();
  m.reset(word, 1);
  m.addIcon("z");
  m.startGo();
  // Up to ten seconds of frames: the run must reach its end although neither recording can be
  // played.
  for (int i = 0; i < 24 * 10 && ends == 0; ++i) frames(1);
  EXPECT_EQ(ends, 1);
  for (auto& s : played()) EXPECT_EQ(s.find(".mp3"), std::string::npos) << s;
  // A pending start is cancelled by the teardown.
  m.reset(word, 1);
  m.startGo();
  // Makes sure a start really is pending; otherwise the check after the teardown would prove
  // nothing.
  EXPECT_TRUE(m.starting());
  m.destory();
  // Four seconds, twice the wait before a run, so a start that had survived would have been under
  // way. TearDown() calls destory() on this machine once more, so it must bear a second call.
  frames(24 * 4);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vrptest
