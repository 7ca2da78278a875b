// Tables of the falling-bones rules on its pieces: the keypad, the fall and
// sway of a bone by frame, a bone's states from spawn to the pool, which bone
// glows and is announced, and the questions and score steps.
#include <cmath>
#include <set>

#include "WobbinTest.h"
#include "framework/Framework.h"
#include "games/wobbin/Bone.h"
#include "games/wobbin/Calculator.h"
#include "games/wobbin/GameSingleton.h"
#include "rt/assets/Library.h"

namespace wbntest {

using namespace framework;
using games::wobbin::Bone;
using games::wobbin::Calculator;
using games::wobbin::GameSingleton;
using games::wobbin::QueVO;

// The fixture listens on the game's event bus and keeps what it hears in order, so a test can
// check which bone was announced, how often, and when. An entry in selects may be null: that is
// the announcement that no bone is left to answer.
class RulesTest : public WobbinTest {
 protected:
  void SetUp() override {
    WobbinTest::SetUp();
    startPieces();
    auto bus = event::GameEventDispatcher::I();
    selectId = bus->addEventListener(GameSingleton::SELECT_BONE, [this](rt::Event& e) {
      selects.push_back(static_cast<event::GameEvent&>(e).data.ref<Bone>());
    });
    answerId = bus->addEventListener(GameSingleton::ANSWER, [this](rt::Event& e) {
      answers.push_back(static_cast<int>(static_cast<event::GameEvent&>(e).data.toInt()));
    });
  }
  // Both listeners capture this, so they must leave the bus before the fixture goes. The bus is
  // peeked at because a test may end with no dispatcher standing, and then there is nothing to
  // remove.
  void TearDown() override {
    if (auto* bus = event::GameEventDispatcher::peek()) {
      bus->removeEventListener(selectId);
      bus->removeEventListener(answerId);
    }
    // The list is moved out first, so the loop runs over its own references and stays valid even
    // when disposing a bone changes Bone::list. A moved-from vector has no promised content, hence
    // the clear that follows.
    std::vector<rt::Ref<Bone>> left = std::move(Bone::list);
    Bone::list.clear();
    for (auto& b : left) b->dispose();
    // The recorded announcements hold references to bones, so they are dropped before the pool is
    // emptied. The pool must start empty for the next test, since the tests compare its size with
    // exact numbers.
    selects.clear();
    utils::GameObjectPool::clear();
    GameSingleton::destory();
    WobbinTest::TearDown();
  }
  // A bone from the pool, placed and started as the play scene does.
  rt::Ref<Bone> bone(double x, double y, int answer = 5) {
    // The position goes in before init, because the tests expect the spawn x, the glow and the
    // announcement to be settled as soon as this helper returns. The question text is built from
    // the answer: 5 gives "5 + 0".
    rt::Ref<Bone> b = GameSingleton::I()->getBone();
    b->setX(x);
    b->setY(y);
    b->init(QueVO{std::to_string(answer) + " + 0", answer, {}}, area);
    layer->addChild(b->content);
    return b;
  }
  // Counts the bones waiting for reuse. A bone that is still fading is not among them; it arrives
  // when its fade has ended.
  std::size_t pooled() { return utils::GameObjectPool::size(utils::classOf<Bone>()); }

  // x range 200..500, within reach above 520, leaving below 690.
  data::Bounds area{200, 500, 520, 690};
  std::vector<rt::Ref<Bone>> selects;
  std::vector<int> answers;
  rt::ListenerId selectId = 0, answerId = 0;
};

// --- the keypad ----------------------------------------------------------

struct KeyCase {
  const char* what;
  // Goes into GameManager's canClick before the keys are tapped; when false, the keypad must
  // neither change its text, send, nor sound.
  bool gate;
  std::vector<std::string> keys;  // "0".."9", "del", "ok"
  std::string text;
  std::vector<int> answers;
  // The expected number of key sounds. With the gate open each tap gives one, even a tap that
  // changes nothing, such as a delete on empty text.
  int sounds;
};

// The text holds at most eight digits, which keeps the largest number, 99999999, well inside an
// int. Typing 1 to 8, then del, 0 and ok gives 12345678, 1234567, 12345670 and the answer
// 12345670, with 8 + 3 = 11 sounds.
TEST_F(RulesTest, KeypadTypesDeletesAndSendsTheNumber) {
  const std::vector<std::string> eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  // The first list is taken by value, so appending to it leaves the shared eight digits as they
  // were for the next case.
  auto plus = [&](std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const KeyCase cases[] = {
      {"digits append in order", true, {"1", "2", "3"}, "123", {}, 3},
      {"leading zeros stay in the text and vanish in the number", true, {"0", "0", "7", "ok"}, "007", {7}, 4},
      {"ok sends and keeps the text", true, {"4", "2", "ok", "ok"}, "42", {42, 42}, 4},
      {"ok with nothing typed only sounds", true, {"ok"}, "", {}, 1},
      {"delete takes the last digit back", true, {"1", "2", "del"}, "1", {}, 3},
      {"delete on nothing only sounds", true, {"del", "del"}, "", {}, 2},
      {"a ninth digit is refused but sounds", true, plus(eight, {"9"}), "12345678", {}, 9},
      {"eight nines fit", true, {"9", "9", "9", "9", "9", "9", "9", "9", "ok"}, "99999999", {99999999}, 9},
      {"after a delete the eighth digit goes in again",
       true,
       plus(eight, {"del", "0", "ok"}),
       "12345670",
       {12345670},
       11},
      {"a zero alone is an answer", true, {"0", "ok"}, "0", {0}, 2},
      {"the closed gate ignores every key without a sound", false, {"1", "del", "ok"}, "", {}, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    frames(3);  // the key sounds of the case before have ended
    auto clip = rt::assets::Library::createClip("wbn.calculator");
    clip->setX(716);
    clip->setY(128);
    layer->addChild(clip);
    rt::Ref<Calculator> k = utils::create<Calculator>(display::ui::Skin(clip.get()));
    // This has to stop the test on failure, as the loop below and the taps index ten buttons
    // without another check.
    ASSERT_EQ(k->numList.size(), 10u);
    // The button at index i must be the one named b followed by i, because the taps below use the
    // digit itself as the index.
    for (std::size_t i = 0; i < 10; ++i) {
      std::string name = "b";
      name += std::to_string(i);
      EXPECT_EQ(k->numList[i]->name(), name);
    }
    manager::GameManager::I()->canClick = c.gate;
    // Both logs are emptied after the keypad is built, so the counts below cover the taps of this
    // case alone.
    audio.clearLog();
    answers.clear();
    for (const std::string& key : c.keys) {
      // A key name is "del", "ok" or a digit; anything else would make std::stoi throw.
      rt::DisplayObject* o = key == "del"  ? k->deleteOne_btn->content.get()
                             : key == "ok" ? k->ok_btn->content.get()
                                           : k->numList[static_cast<std::size_t>(std::stoi(key))]->content.get();
      tapObject(o);
    }
    EXPECT_EQ(k->text(), c.text);
    EXPECT_EQ(k->num_txt->_txt->text(), c.text) << "the display shows the text";
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(count("wbn.s_input"), c.sounds);
    // Together with the count above this rules out other sounds: if all sounds played and the
    // input sounds both number 4, there was no fifth of another kind.
    EXPECT_EQ(static_cast<int>(played().size()), c.sounds) << "no other sound";
    k->reset();
    EXPECT_EQ(k->text(), "");
    // The keypad is taken down while its clip is still on the layer, and the clip goes afterwards,
    // so the next case starts with a fresh pair.
    k->destory();
    layer->removeChild(clip.get());
  }
}

// --- the fall and the sway -----------------------------------------------

struct FallCase {
  double x0, y0;
  int frames;
};

// The x follows from the y alone: cut spawn x + 40 * sin(0.05 * y). From (300.7, -120), 24 frames
// lead to y = -120 + 36 = -84 and x = 300 + 40 * sin(-4.2), about 334.9. Each case ends above 520,
// so the status stays 1.
TEST_F(RulesTest, ABoneFallsOneAndAHalfPixelsAFrameAndSwaysAroundItsCutSpawnX) {
  const FallCase cases[] = {{300.7, -120, 1},
                            {300.7, -120, 24},
                            {300.7, -120, 240},
                            {200 + 100.0, -150, 100},
                            {200 + 200.0 / 3 * 2, -100, 61},
                            {499.99, -133, 7}};
  for (const FallCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.x0 << ", " << c.y0 << ") for " << c.frames << " frames");
    rt::Ref<Bone> b = bone(c.x0, c.y0);
    EXPECT_EQ(b->spawnX(), static_cast<int>(c.x0)) << "the fraction is cut";
    // Before the first frame the bone still stands at the uncut x, here 300.7; the sway formula
    // takes over with the first step.
    EXPECT_EQ(b->x(), c.x0) << "the first step moves it onto its sway";
    frames(c.frames);
    const double y = c.y0 + 1.5 * c.frames;
    EXPECT_NEAR(b->y(), y, 1e-9);
    EXPECT_NEAR(b->x(), static_cast<int>(c.x0) + 40 * std::sin(0.05 * y), 1e-9);
    EXPECT_EQ(b->status(), 1);
    b->dispose();
  }
  // The sway reaches 40 px either side of the spawn x.
  double lo = 1e9, hi = -1e9;
  // One step of 1.5 px turns the sine by 0.075 radians, so some sample lies within 0.0375 of a
  // peak. The loss there is at most 40 * (1 - cos 0.0375), about 0.03 px, which is why a tolerance
  // of 0.05 is enough.
  for (double y = -150; y < 520; y += 1.5) {
    lo = std::min(lo, Bone::swayX(300, y));
    hi = std::max(hi, Bone::swayX(300, y));
  }
  EXPECT_NEAR(lo, 260, 0.05);
  EXPECT_NEAR(hi, 340, 0.05);
}

// The path in numbers: from 517 two frames reach 520, which still counts as within reach, and the
// third reaches 521.5 and status 2. From there 112 frames give 689.5, still inside, and the 113th
// gives 691, which is a miss, status 7.
TEST_F(RulesTest, PastTheTopEdgeABoneIsOutOfReachPastTheBottomItIsMissedAndPooled) {
  rt::Ref<Bone> b = bone(300, 520 - 3);
  EXPECT_EQ(b->currentFrame(), 1);
  EXPECT_EQ(b->num_txt->_txt->text(), "5 + 0");
  // Asserted rather than expected, since back() on an empty vector is undefined. The same holds
  // for the filter read by index below.
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_EQ(selects.back(), b) << "announced when it came";
  EXPECT_TRUE(b->selected());
  ASSERT_EQ(b->filters().size(), 1u);
  const rt::GlowFilter g = b->filters()[0].glow;
  EXPECT_EQ(g.color, 0xFFFF00u);
  EXPECT_EQ(g.alpha, 1);
  EXPECT_EQ(g.blurX, 8);
  EXPECT_EQ(g.blurY, 8);
  EXPECT_EQ(g.strength, 7);
  frames(2);
  EXPECT_EQ(b->y(), 520) << "on the edge it is still within reach";
  EXPECT_EQ(b->status(), 1);
  frames(1);
  EXPECT_EQ(b->status(), 2);
  EXPECT_FALSE(b->selected());
  EXPECT_TRUE(b->filters().empty());
  ASSERT_EQ(selects.size(), 2u);
  EXPECT_EQ(selects.back(), nullptr) << "nothing left to answer";
  // Out of reach it falls and sways on.
  const int toBottom = static_cast<int>(std::ceil((690 - b->y()) / 1.5));
  frames(toBottom - 1);
  EXPECT_EQ(b->status(), 2);
  EXPECT_EQ(count("wbn.s_miss"), 0);
  frames(1);
  EXPECT_EQ(b->status(), 7);
  EXPECT_EQ(count("wbn.s_miss"), 1);
  // Being missed announces once more, although the bone had already lost its glow when it left
  // reach.
  ASSERT_EQ(selects.size(), 3u);
  const double y = b->y();
  frames(6);
  EXPECT_EQ(b->y(), y) << "a missed bone stops";
  EXPECT_GT(b->alpha(), 0);
  EXPECT_LT(b->alpha(), 1);
  // The bone must not be in the pool while it is still fading on the screen, or a new spawn could
  // take it away in the middle of its fade.
  EXPECT_EQ(pooled(), 0u);
  frames(7);
  EXPECT_EQ(b->parent(), nullptr) << "faded out in half a second";
  EXPECT_TRUE(Bone::list.empty());
  EXPECT_EQ(pooled(), 1u);
  EXPECT_EQ(count("wbn.s_miss"), 1);
}

// Status 4 is a right answer: the bone drops 15 px a frame while its animation plays, goes to 5
// when that counts as done, and to 6 past the bottom edge, where it fades. Status 3 is a wrong
// answer, which fades without falling.
TEST_F(RulesTest, ARightBoneDropsWithItsAnimationAWrongOneFadesInPlace) {
  rt::Ref<Bone> b = bone(300, 100);
  b->setStatus(4);
  EXPECT_EQ(b->currentFrame(), 2);
  EXPECT_EQ(b->num_txt->_txt->text(), "") << "the question is taken off";
  ASSERT_NE(b->st_mc(), nullptr);
  EXPECT_EQ(b->st_mc()->currentFrame(), 1);
  const int total = b->st_mc()->totalFrames();
  // The expected count of total - 3 frames makes sense only with at least three frames in the
  // animation.
  ASSERT_GT(total, 2);
  EXPECT_FALSE(b->selected());
  const double x = b->x();
  int n = 0;
  // The limit of 100 keeps a bone that never changes its status from hanging the test.
  while (b->status() == 4 && n < 100) {
    frames(1);
    ++n;
    EXPECT_EQ(b->x(), x) << "no sway once answered";
  }
  EXPECT_EQ(b->status(), 5);
  // The animation starts on frame 1 and is done at total - 2, so it takes total - 3 steps. With 20
  // frames that would be 17 steps, from frame 1 to frame 18.
  EXPECT_EQ(n, total - 3) << "the animation counts as done two frames before its end";
  EXPECT_EQ(b->y(), 100 + 15 * n);
  EXPECT_EQ(b->st_mc()->currentFrame(), total) << "held on its last frame";
  frames(3);
  EXPECT_EQ(b->st_mc()->currentFrame(), total);
  EXPECT_EQ(b->y(), 100 + 15 * (n + 3));
  // The drop goes on at the same speed in status 5. From 100 in steps of 15 the bone comes to 685,
  // still inside, and then to 700, the first position past 690, so the overshoot can't exceed one
  // step.
  for (int i = 0; i < 100 && b->status() == 5; ++i) frames(1);
  EXPECT_EQ(b->status(), 6);
  EXPECT_GT(b->y(), 690);
  EXPECT_LE(b->y(), 690 + 15);
  frames(13);
  EXPECT_EQ(pooled(), 1u);
  EXPECT_TRUE(Bone::list.empty());
  EXPECT_EQ(count("wbn.s_miss"), 0) << "a right bone leaving is no miss";

  // The same bone again from the pool: answered wrong, it fades where it is.
  rt::Ref<Bone> w = bone(250, 50, 9);
  EXPECT_EQ(w, b) << "reused";
  EXPECT_EQ(w->currentFrame(), 1);
  EXPECT_EQ(w->st_mc(), nullptr);
  EXPECT_EQ(w->alpha(), 1);
  EXPECT_TRUE(w->selected());
  EXPECT_EQ(w->num_txt->_txt->text(), "9 + 0");
  EXPECT_EQ(w->status(), 1);
  w->setStatus(3);
  EXPECT_FALSE(w->selected());
  const double y = w->y();
  frames(6);
  EXPECT_EQ(w->y(), y);
  EXPECT_EQ(w->num_txt->_txt->text(), "9 + 0") << "a wrong bone keeps its question";
  frames(7);
  // One again and not two: it is the same bone coming back, and taking it out for its second life
  // had emptied the pool.
  EXPECT_EQ(pooled(), 1u);
  EXPECT_EQ(w->parent(), nullptr);
}

// One bone for each kind of motion: a falls, r drops with its animation and f fades. Two frames
// run first, so that all three are under way when the pause comes.
TEST_F(RulesTest, APausedBoneNeitherFallsNorAnimatesNorFades) {
  rt::Ref<Bone> a = bone(300, 0), r = bone(400, 10), f = bone(250, 20);
  r->setStatus(4);
  f->setStatus(3);
  frames(2);
  for (auto* b : {a.get(), r.get(), f.get()}) b->setPause(true);
  const double ay = a->y(), ry = r->y(), fa = f->alpha();
  const int rf = r->st_mc()->currentFrame();
  // Much longer than the 13 frames within which a fade ends elsewhere in these tests, so a fade
  // that ignored the pause would have removed its bone by now.
  frames(48);
  EXPECT_EQ(a->y(), ay);
  EXPECT_EQ(r->y(), ry);
  EXPECT_EQ(r->st_mc()->currentFrame(), rf);
  EXPECT_EQ(f->alpha(), fa);
  EXPECT_EQ(Bone::list.size(), 3u);
  for (auto* b : {a.get(), r.get(), f.get()}) b->setPause(false);
  frames(1);
  // Exactly one step further, which shows that the paused frames are not caught up on afterwards.
  EXPECT_EQ(a->y(), ay + 1.5);
  EXPECT_EQ(r->y(), ry + 15);
  EXPECT_EQ(r->st_mc()->currentFrame(), rf + 1);
  // The fade has now had 2 + 1 + 12 = 15 unpaused frames and is over, while the other two bones
  // are still on their way down.
  frames(12);
  EXPECT_EQ(Bone::list.size(), 2u) << "the fade went on";
}

// --- which bone glows ----------------------------------------------------

struct SelectCase {
  const char* what;
  std::vector<std::pair<double, int>> bones;  // y and status, in spawn order
  int expected;                               // index in spawn order, -1 none
};

// Lowest means the largest y, and a bone counts only in status 1. On equal heights the earlier
// spawn wins: with -140, -100, -100 it is index 1.
TEST_F(RulesTest, TheLowestBoneWithinReachGlowsAndIsAnnounced) {
  const SelectCase cases[] = {
      {"one bone", {{-120, 1}}, 0},
      {"the lower of two", {{-120, 1}, {40, 1}}, 1},
      {"the lower of two spawned the other way", {{40, 1}, {-120, 1}}, 0},
      {"equal heights: the first spawned", {{-110, 1}, {-110, 1}}, 0},
      {"a tie for the lowest of three", {{-140, 1}, {-100, 1}, {-100, 1}}, 1},
      {"out of reach does not count", {{100, 1}, {600, 2}}, 0},
      {"answered bones do not count", {{100, 1}, {300, 4}, {200, 3}}, 0},
      {"nothing within reach", {{600, 2}, {300, 3}}, -1},
  };
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<rt::Ref<Bone>> made;
    for (auto [y, status] : c.bones) {
      made.push_back(bone(300, y));
      // A bone starts in status 1, so only the others are set by hand. No frame runs here, so
      // positions and statuses stay as the table gives them.
      if (status != 1) made.back()->setStatus(status);
    }
    Bone* expected = c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)].get();
    EXPECT_EQ(Bone::lowestAnswerable(), expected);
    ASSERT_FALSE(selects.empty());
    // Spawning and status changes may each announce, so the number of announcements differs by
    // case; only the last one has to agree with the glow.
    EXPECT_EQ(selects.back().get(), expected) << "the last announcement";
    for (auto& b : made) EXPECT_EQ(b->selected(), b.get() == expected);
    // Bones left over from this case would compete in the next one, as the search covers all bones
    // in play.
    for (auto& b : made) b->dispose();
    selects.clear();
  }
}

// From 490 twenty frames lead to exactly 520, still within reach; the next leads to 521.5 and
// passes the glow on. The other two are level at 300, so the one spawned first takes it.
TEST_F(RulesTest, BonesFallingTogetherKeepTheirOrderSoTheGlowMovesOnlyWhenOneLeavesReach) {
  rt::Ref<Bone> low = bone(300, 490), mid = bone(260, 300), high = bone(420, 300);
  EXPECT_TRUE(low->selected());
  selects.clear();
  for (int i = 0; i < 20; ++i) frames(1);
  EXPECT_EQ(low->status(), 1);
  EXPECT_TRUE(selects.empty()) << "nothing new to announce while they fall";
  frames(1);
  EXPECT_EQ(low->status(), 2);
  ASSERT_EQ(selects.size(), 1u);
  EXPECT_EQ(selects.back(), mid) << "the next lowest; of equal heights the earlier";
  EXPECT_TRUE(mid->selected());
  EXPECT_FALSE(high->selected());
}

// --- questions and scores --------------------------------------------------

TEST_F(RulesTest, QuestionsFollowTheChosenDifficultyWithoutChoices) {
  // A fixed seed makes the 400 draws below the same on each run, so the check that all signs
  // turned up can't fail by chance.
  runtime.seed(12);
  struct Range {
    int difficult;
    std::set<std::string> signs;
    int maxAnswer;
  };
  const Range ranges[] = {{1, {"+", "-"}, 18}, {2, {"+", "-"}, 198}, {3, {"+", "-", "\u00D7", "\u00F7"}, 1998}};
  rt::Ref<GameSingleton> g = GameSingleton::I();
  EXPECT_EQ(g->difficult, 1) << "the first play's difficulty before any choice";
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.difficult);
    g->difficult = r.difficult;
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
      QueVO q = g->randQuestion();
      EXPECT_TRUE(q.answerList.empty()) << "no answer choices";
      // The sign is cut out between the first and the last space, since the signs for times and
      // divided by take more than one byte in UTF-8. In "12 + 5" the spaces are at 2 and 4, which
      // leaves one character from 3.
      std::size_t a = q.question.find(' '), b = q.question.rfind(' ');
      // Also stops on a question with no space at all, where both searches return npos and the
      // cuts below would make no sense.
      ASSERT_NE(a, b) << q.question;
      const std::string sign = q.question.substr(a + 1, b - a - 1);
      const int x = std::stoi(q.question.substr(0, a)), y = std::stoi(q.question.substr(b + 1));
      seen.insert(sign);
      EXPECT_GE(q.answer, 0);
      EXPECT_LE(q.answer, r.maxAnswer);
      const int expected = sign == "+" ? x + y : sign == "-" ? x - y : sign == "\u00D7" ? x * y : x / y;
      EXPECT_EQ(q.answer, expected) << q.question;
      // Integer division would hide a remainder in the comparison above, so a division must also
      // come out even.
      if (sign == "\u00F7") {
        EXPECT_EQ(x % y, 0) << q.question;
      }
    }
    EXPECT_EQ(seen, r.signs);
  }
  // Outside 1 to 3 there is no range to draw from, and the question is a fixed one whatever the
  // seed.
  for (int d : {0, 4, -1}) {
    g->difficult = d;
    QueVO q = g->randQuestion();
    EXPECT_EQ(q.question, "1 + 1") << d;
    EXPECT_EQ(q.answer, 2);
    EXPECT_TRUE(q.answerList.empty());
  }
}

// A right answer gives 10 times the difficulty and a wrong one takes 5 times: at difficulty 3 that
// is 30 and -15. The 30 is also what the winning play in Win.h multiplies its right answers by.
TEST_F(RulesTest, ScoreStepsAreTenAndMinusFivePerDifficulty) {
  struct Step {
    int difficult;
    bool right;
    int change;
  };
  for (Step s : {Step{1, true, 10}, Step{2, true, 20}, Step{3, true, 30}, Step{1, false, -5}, Step{2, false, -10},
                 Step{3, false, -15}})
    EXPECT_EQ(GameSingleton::scoreChange(s.right, s.difficult), s.change) << s.difficult << " " << s.right;
  EXPECT_EQ(GameSingleton::totalTime, 100);
  EXPECT_EQ(GameSingleton::doublePer, 10);
}

}  // namespace wbntest
