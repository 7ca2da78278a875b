// Tables of the flying pigs's rules: where a released wing goes, what each
// drop scores, how a level is laid out, how levels follow the groups of the
// unit (also a unit with fewer or larger groups), and a pig's way from its
// second wing to the top of the screen, paused and not.
#include <algorithm>
#include <set>

#include "GorrimayTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/gorrimay/Drop.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "testkit/FlyingLabels.h"

namespace grmtest {

using namespace framework;
using games::gorrimay::Drop;
using Record = rt::Ref<games::wordkit::character::WordVO>;
using Group = std::vector<Record>;

// The recording path is made up from the two texts and names no real file, so these records test
// rules and not sound.
Record rec(const std::string& sheng, const std::string& yun, const std::string& chinese = "字") {
  auto r = rt::make<games::wordkit::character::WordVO>();
  r->sheng = sheng;
  r->yun = yun;
  r->chinese = chinese;
  r->soundUrl = "rec/" + sheng + yun + ".mp3";
  return r;
}

// Groups of n made-up records each.
std::vector<Group> groupsOf(std::vector<int> sizes) {
  // Both tables have eight entries, and the record number n runs on across the groups. Records 0
  // to 7 pair equal positions; from record 8 the finals shift by one, so b comes with ó instead of
  // ā. The first 64 pairs are all different, and four records in a row share neither an initial
  // nor a final, so a wing fits one pig of its level.
  static const char* initials[] = {"b", "p", "m", "f", "d", "t", "n", "l"};
  static const char* finals[] = {"ā", "ó", "ǔ", "ì", "ēn", "áng", "ǚ", "iào"};
  std::vector<Group> out;
  int n = 0;
  for (int s : sizes) {
    Group g;
    for (int i = 0; i < s; ++i, ++n) g.push_back(rec(initials[n % 8], finals[(n / 8 + n) % 8], "字"));
    out.push_back(g);
  }
  return out;
}

class RulesTest : public GorrimayTest {
 protected:
  // The game launched, its unit replaced by groups, the play scene shown and its count-in run.
  void playOn(const std::vector<Group>& groups, std::uint64_t seed = 1) {
    // Seeded before the launch, so every random choice from there on repeats from run to run.
    runtime.seed(seed);
    host->launch(rt::make<games::gorrimay::Kva_gorrimay>());
    // The launch has set up the singleton with a shipped unit. The groups must be replaced before
    // the scene is shown, because the scene takes its levels from them.
    GameSingleton::I()->wordList = groups;
    manager::GameController::I()->showScene<SceneGame>();
    for (int i = 0; i < 200 && !(playScene() && playScene()->playing()); ++i) frames(1);
    // A failed ASSERT leaves this helper and not the test that called it, so the test then runs on
    // without a play in progress.
    ASSERT_TRUE(playScene() && playScene()->playing());
  }
  Player player() {
    return Player(stage(), [this](int n) { frames(n); });
  }
  // Finds a wing by kind and text among those at rest. A wing that is held, flying back or already
  // on a pig gives null, so callers can wait on it.
  Wing* wingFor(int kind, const std::string& word) {
    for (auto& w : playScene()->wingList)
      if (w->id == kind && w->word == word && Player::free(*w)) return w.get();
    return nullptr;
  }
  // The change shown by the newest score flight in the scene, if one is rising.
  std::optional<int> lastFlight() {
    // Takes the last label as the newest and reads the change from its data, not from the text
    // drawn.
    auto labels = testkit::scoreLabels(*playScene()->content);
    if (labels.empty()) return std::nullopt;
    return static_cast<int>(labels.back()->data().toInt());
  }
};

TEST_F(RulesTest, TheNearestPigAloneDecidesWhereAWingGoes) {
  // No game is launched in this test, so the process is started by hand.
  utils::Process::I()->start();
  auto layer = rt::make<rt::Sprite>();
  stage().addChild(layer);
  using V = Drop::Verdict;
  // Pigs A and B share the initial zh; C stands far off.
  struct Row {
    const char* why;
    // 1 is an initial wing and 2 a final wing; the same numbers name the pig's slots.
    int kind;
    const char* word;
    // A stands at (200, 300), B at (360, 300) and C at (700, 300). So (200, 400) is exactly 100 px
    // from A and misses, as the limit is strict; (281, 300) is 81 px from A and 79 from B; and
    // (270, 300) is 70 from A and 90 from B.
    rt::Point at;
    const char* taken;  // slots already filled: "A1" = A's initial
    V verdict;
    // A miss can still name a pig: the nearest one within 1000 px is reported even when it is too
    // far for a drop or its slot is taken. At exactly 1000 px none is reported.
    int pig;  // index of the deciding pig, -1 for none
  } rows[] = {
      {"99 px from A", 1, "zh", {200, 399}, "", V::Right, 0},
      {"100 px from A", 1, "zh", {200, 400}, "", V::Miss, 0},
      {"the same initial fits B too", 1, "zh", {360, 330}, "", V::Right, 1},
      {"equally near A and B: A, laid out first, decides", 2, "ī", {280, 300}, "", V::Wrong, 0},
      {"a pixel nearer B", 2, "ī", {281, 300}, "", V::Right, 1},
      {"A's initial taken: B's free slot within 100 px does not count", 1, "zh", {270, 300}, "A1", V::Miss, 0},
      {"a wrong text on a taken slot flies back without penalty", 1, "b", {200, 300}, "A1", V::Miss, 0},
      {"the other kind's slot is still free", 2, "uāng", {200, 300}, "A1", V::Right, 0},
      {"texts compared exactly: no tone mark", 2, "uang", {200, 300}, "", V::Wrong, 0},
      {"texts compared exactly: z is not zh", 1, "z", {200, 300}, "", V::Wrong, 0},
      {"an initial on the final's slot", 2, "zh", {200, 300}, "", V::Wrong, 0},
      {"both of C's slots taken", 1, "y", {700, 300}, "C1C2", V::Miss, 2},
      {"no pig nearer than 1000 px", 1, "zh", {200, 1300}, "", V::Miss, -1},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.why);
    // New pigs for each row, because the slots filled for one row must not carry over to the next.
    std::vector<rt::Ref<Pig>> pigs;
    Group recs = {rec("zh", "uāng"), rec("zh", "ī"), rec("y", "àn")};
    rt::Point at[] = {{200, 300}, {360, 300}, {700, 300}};
    for (std::size_t i = 0; i < 3; ++i) {
      auto p = GameSingleton::I()->getPig();
      p->init(recs[i]);
      p->setPosition(at[i]);
      layer->addChild(p->content);
      pigs.push_back(p);
    }
    std::string taken = r.taken;
    // Reads two characters a time, a pig letter and a slot digit: "C1C2" fills slot 1 and then
    // slot 2 of the pig at index 2. An empty string skips the loop.
    for (std::size_t i = 0; i + 1 < taken.size(); i += 2) {
      int kind = taken[i + 1] - '0';
      auto w = GameSingleton::I()->getWing(kind);
      // A taken slot holds the pig's own right text, so a second right wing for it is what the
      // rows test.
      w->init(kind == 1 ? recs[taken[i] - 'A']->sheng : recs[taken[i] - 'A']->yun, {0, 0});
      pigs[taken[i] - 'A']->addWing(w);
    }
    auto wing = GameSingleton::I()->getWing(r.kind);
    wing->init(r.word, r.at);
    Drop d = Drop::judge(*wing, pigs);
    EXPECT_EQ(d.verdict, r.verdict);
    // Compared by identity, since A and B share an initial and their texts alone could not tell
    // which one decided.
    EXPECT_EQ(d.pig.get(), r.pig < 0 ? nullptr : pigs[static_cast<std::size_t>(r.pig)].get());
    wing->dispose();
    for (auto& p : pigs) p->dispose();
  }
  // There is no game end here to remove the sound player, so the test does it before the fixture
  // ends.
  games::wordkit::SoundPlayer::destory();
}

TEST_F(RulesTest, EachDropScoresAndSoundsAsItLands) {
  // One level: 扮 b-àn, 笑 x-iào, 寒 h-án, 读 d-ú.
  playOn({{rec("b", "àn", "扮"), rec("x", "iào", "笑"), rec("h", "án", "寒"), rec("d", "ú", "读")}});
  SceneGame* s = playScene();
  // The four initials differ, so each names one pig whatever random order the level was laid out
  // in.
  auto pigOf = [&](const std::string& sheng) {
    for (auto& p : s->pigList)
      if (p->wordVO->sheng == sheng) return p.get();
    return static_cast<Pig*>(nullptr);
  };
  Player pl = player();
  // The rows run in order on one level, and each builds on the score and slots left by those
  // before: 0, 100, 200, 150, 150, 150, 250. The taken slot of the fifth row is the one filled by
  // the second, so rows cannot be moved freely.
  struct Row {
    const char* why;
    int kind;
    const char* word;
    const char* onto;  // the pig's initial, or "" for the open sky
    int score;
    // Empty when the drop must start no score flight. The first row shows why this is apart from
    // the score: the label says -50 while the score stays at 0.
    std::optional<int> flight;
    const char* sound;
    // 1 is at rest, 2 the wrong animation and 3 climbing off. The 0 is a filler for the row
    // without a pig and is not compared.
    int pigStatus;
  } rows[] = {
      {"wrong at 0: the score stays 0, the label shows -50", 1, "x", "b", 0, -50, "grm.s_wrong", 2},
      {"right initial", 1, "b", "b", 100, 100, "grm.s_right_one", 1},
      {"right final", 2, "iào", "x", 200, 100, "grm.s_right_one", 1},
      {"wrong final", 2, "án", "d", 150, -50, "grm.s_wrong", 2},
      {"onto a taken initial slot, wrong text", 1, "h", "b", 150, std::nullopt, "sound_b_click2", 1},
      {"into the open sky", 1, "h", "", 150, std::nullopt, "sound_b_click2", 0},
      {"right initial again", 1, "h", "h", 250, 100, "grm.s_right_one", 1},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.why);
    for (int i = 0; i < 30 && !wingFor(r.kind, r.word); ++i) frames(1);  // a wing flying back lands first
    Wing* w = wingFor(r.kind, r.word);
    ASSERT_NE(w, nullptr);
    Pig* p = *r.onto ? pigOf(r.onto) : nullptr;
    // The pigs stand at x 390 and 633 around this point and no lower than y 320, so it is more
    // than 200 px from the nearest one.
    rt::Point to = p ? p->position() : rt::Point{512, 480};
    std::size_t flights = testkit::scoreLabels(*s->content).size();
    // Cleared before the drag, so the last sound in the log belongs to this drop.
    audio.clearLog();
    pl.drag(*w, to);
    EXPECT_EQ(GameSingleton::I()->gameScore, r.score);
    std::size_t after = testkit::scoreLabels(*s->content).size();
    if (r.flight) {
      EXPECT_EQ(after, flights + 1);
      EXPECT_EQ(lastFlight(), r.flight);
    } else {
      EXPECT_EQ(after, flights);
    }
    std::vector<std::string> sounds = played();
    ASSERT_FALSE(sounds.empty());
    // The press already plays a click, so the log is judged by its last entry, the sound of the
    // landing.
    EXPECT_EQ(sounds.back(), r.sound);
    if (p) {
      EXPECT_EQ(p->status(), r.pigStatus);
    }
    // A right wing leaves the display and stays in the level's list; the others fly back.
    bool right = std::string(r.sound) == "grm.s_right_one";
    EXPECT_EQ(w->content->parent() == nullptr, right);
    EXPECT_NE(std::find_if(s->wingList.begin(), s->wingList.end(), [&](auto& x) { return x.get() == w; }),
              s->wingList.end());
    if (!right) {
      // At 24 frames a second 0.25 s is 6 frames; the seventh lets the flight finish.
      frames(7);
      EXPECT_TRUE(Player::free(*w)) << "back at its start point after 0.25 s";
    }
    // One frame more than the second the display needs, so it is at rest again before the next
    // row.
    frames(25);
    EXPECT_EQ(s->uiScore->score, r.score) << "the display has counted to the score in 1 s";
  }
}

TEST_F(RulesTest, ALevelLaysOutPigsAndAlternatingWingsInRandomOrders) {
  // Each set collects the distinct orders seen over all seeds; their sizes are judged after the
  // loop.
  std::set<std::string> pigOrders, initialOrders, finalOrders, levelOrders;
  auto unit = groupsOf({4, 4, 4, 4, 4});
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    playOn(unit, seed);
    SceneGame* s = playScene();
    // Spells the order of the groups by their place in the original unit: "20413" would mean that
    // group 2 is played first.
    std::string levels;
    for (auto& g : GameSingleton::I()->wordList)
      for (std::size_t i = 0; i < unit.size(); ++i)
        if (unit[i] == g) levels += std::to_string(i);
    levelOrders.insert(levels);
    ASSERT_EQ(s->pigList.size(), 4u);
    ASSERT_EQ(s->wingList.size(), 8u);
    // Multisets compare the texts without regard to order and still count repeats, so a missing or
    // doubled wing shows up.
    std::multiset<std::string> wantI, wantF, gotI, gotF;
    std::string pigs, inits, fins;
    for (std::size_t k = 0; k < 4; ++k) {
      Pig& p = *s->pigList[k];
      // The four pigs stand at x 147, 390, 633 and 876; just their height is random, in whole
      // pixels from 220 to 320.
      EXPECT_EQ(p.x(), 147 + 243.0 * k);
      EXPECT_GE(p.y(), 220);
      EXPECT_LE(p.y(), 320);
      EXPECT_EQ(p.y(), std::floor(p.y()));
      EXPECT_EQ(p.status(), 1);
      wantI.insert(p.wordVO->sheng);
      wantF.insert(p.wordVO->yun);
      pigs += p.wordVO->sheng;
    }
    for (std::size_t j = 0; j < 8; ++j) {
      Wing& w = *s->wingList[j];
      EXPECT_EQ(w.id, j % 2 == 0 ? 1 : 2) << "initial and final wings alternate";
      // Eight wings from x 77 to 959, 126 px apart, in a row below the pigs.
      EXPECT_EQ(w.x(), 77 + 126.0 * j);
      EXPECT_GE(w.y(), 637);
      EXPECT_LE(w.y(), 695);
      // The start point must match the random height, as it is where a missed wing flies back to.
      EXPECT_EQ(w.initPoint->y, w.y());
      (w.id == 1 ? gotI : gotF).insert(w.word);
      (w.id == 1 ? inits : fins) += w.word;
      EXPECT_EQ(w.content->parent(), s->containerPig());
    }
    EXPECT_EQ(gotI, wantI);
    EXPECT_EQ(gotF, wantF);
    // Added in the order pig, its initial wing, its final wing, the next pig.
    auto* layer = s->containerPig();
    // Each pig takes three places in the layer: for k = 1 the pig is child 3 and its initial wing
    // child 4, which leaves 5 for the final wing.
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(layer->getChildIndex(s->pigList[k]->content.get()), static_cast<int>(3 * k));
      EXPECT_EQ(layer->getChildIndex(s->wingList[2 * k]->content.get()), static_cast<int>(3 * k + 1));
    }
    pigOrders.insert(pigs);
    initialOrders.insert(inits);
    finalOrders.insert(fins);
    // Ends the game so that the next seed launches a new one.
    host->end();
  }
  // At least four different orders in six runs. This shows that each order is random and still
  // allows a repeat or two.
  EXPECT_GT(levelOrders.size(), 3u);
  EXPECT_GT(pigOrders.size(), 3u);
  EXPECT_GT(initialOrders.size(), 3u);
  EXPECT_GT(finalOrders.size(), 3u);
}

TEST_F(RulesTest, LevelsFollowTheGroupsOfTheUnit) {
  struct Row {
    const char* why;
    // With six groups one is left out at random, so the pigs of each level cannot be foretold.
    // That row leaves the pigs empty, which skips their comparison and checks the number of levels
    // alone.
    std::vector<int> groups;
    std::vector<int> pigs;  // pigs on each level, sorted
  } rows[] = {
      {"five groups of four", {4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}},
      {"a unit of two groups", {4, 3}, {3, 4}},
      {"a unit of one group of two", {2}, {2}},
      {"six groups: five levels", {1, 2, 3, 4, 4, 4}, {}},
      {"a group of six lays out four pigs", {6}, {4}},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.why);
    audio.clearLog();
    playOn(groupsOf(r.groups), 5);
    SceneGame* s = playScene();
    int levels = static_cast<int>(std::min<std::size_t>(5, r.groups.size()));
    EXPECT_EQ(s->totalStep, levels);
    EXPECT_EQ(s->uiTargetLevel->score, levels);
    std::vector<int> seen;
    int step = 0, placed = 0;
    Player pl = player();
    // The frame limit, 200 seconds of play, turns a level that never finishes into a failure
    // instead of a hang.
    for (int i = 0; i < 24 * 200 && !s->isOver(); ++i) {
      // True once a level, as soon as play begins. The pigs are counted before a wing is placed,
      // so none has flown off yet.
      if (s->playing() && s->step != step) {
        step = s->step;
        EXPECT_EQ(s->uiLevel->score, step);
        seen.push_back(static_cast<int>(s->pigList.size()));
        EXPECT_LE(s->pigList.size(), 4u);
      }
      if (pl.place(true)) {
        ++placed;
      } else {
        frames(1);
      }
    }
    ASSERT_TRUE(s->isOver());
    EXPECT_EQ(static_cast<int>(seen.size()), levels);
    EXPECT_EQ(count("grm.s_level"), levels);
    // The groups are played in random order, so the counts are sorted: a unit of 4 and 3 must read
    // 3, 4 either way.
    std::sort(seen.begin(), seen.end());
    if (!r.pigs.empty()) {
      EXPECT_EQ(seen, r.pigs);
    }
    int pigs = 0;
    for (int n : seen) pigs += n;
    EXPECT_EQ(placed, 2 * pigs);
    // Two right wings of 100 each for a pig: a unit of 4 and 3 has 7 pigs, 14 wings and 1400
    // points.
    EXPECT_EQ(GameSingleton::I()->gameScore, 200 * pigs);
    EXPECT_TRUE(GameSingleton::I()->win);
    for (int i = 0; i < 24 * 3 && !dynamic_cast<games::gorrimay::SceneEnd*>(manager::SceneManager::I()->scene()); ++i)
      frames(1);
    EXPECT_NE(dynamic_cast<games::gorrimay::SceneEnd*>(manager::SceneManager::I()->scene()), nullptr);
    host->end();
  }
}

TEST_F(RulesTest, APigWithBothWingsSpeaksWaitsHalfASecondAndClimbsOff) {
  playOn(groupsOf({2, 2}));
  SceneGame* s = playScene();
  Player pl = player();
  // Held by reference count, because the pig is still read after it has left the level's list.
  rt::Ref<Pig> p = s->pigList[0];
  rt::Ref<Pig> other = s->pigList[1];
  auto fit = [&](int kind) {
    for (auto& w : s->wingList)
      if (w->id == kind && w->word == wants(*p, kind) && Player::free(*w)) return w.get();
    return static_cast<Wing*>(nullptr);
  };
  pl.drag(*fit(1), p->position());
  EXPECT_EQ(p->w1->word, p->wordVO->sheng);
  EXPECT_FALSE(p->takingOff());
  auto* slot = p->getClipByName("wing1");
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->visible());
  EXPECT_EQ(dynamic_cast<rt::TextField*>(slot->getChildByName("_txt"))->text(), p->wordVO->sheng);
  EXPECT_FALSE(p->getClipByName("wing2")->visible());
  EXPECT_EQ(dynamic_cast<rt::TextField*>(p->getChildByName("_txt"))->text(), p->wordVO->chinese);
  pl.drag(*fit(2), p->position());
  // Its recording plays at once (the made-up one is not loaded, so nothing is heard).
  EXPECT_EQ(games::wordkit::SoundPlayer::I()->url, p->wordVO->soundUrl);
  EXPECT_TRUE(p->takingOff());
  EXPECT_TRUE(p->getClipByName("wing2")->visible());
  double y0 = p->y();
  // The wait starts at the release, which is the last step of the drag. After 11 ticks the pig
  // must still stand, and the next tick sends it off.
  frames(11);
  EXPECT_EQ(p->status(), 1);
  EXPECT_EQ(count("grm.s_right"), 0);
  frames(1);  // 12 ticks: half a second
  EXPECT_EQ(p->status(), 3);
  EXPECT_EQ(count("grm.s_right"), 1);
  EXPECT_EQ(p->currentFrame(), 3);
  // The climbing pose is another frame of the skin, so the character and both wings are checked
  // again there.
  EXPECT_EQ(dynamic_cast<rt::TextField*>(p->getChildByName("_txt"))->text(), p->wordVO->chinese);
  EXPECT_TRUE(p->getClipByName("wing1")->visible() && p->getClipByName("wing2")->visible());
  frames(1);
  EXPECT_EQ(p->y(), y0 - 10);
  // From y0 = 250 this gives 36: after 35 frames the pig is at -100, which is not yet beyond the
  // limit, and the next frame takes it to -110.
  int climb = static_cast<int>((y0 + 100) / 10) + 1;  // frames until y < -100
  // One climbing frame has already run, so this stops one frame short of leaving.
  frames(climb - 2);
  EXPECT_EQ(p->status(), 3);
  EXPECT_EQ(p->content->parent(), s->containerPig());
  frames(1);
  EXPECT_LT(p->y(), -100);
  EXPECT_EQ(p->content->parent(), nullptr);
  EXPECT_EQ(s->pigList.size(), 1u);
  EXPECT_TRUE(s->playing()) << "the level goes on while a pig is left";
  // The pig that left is back in the pool, ready for the next level.
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Pig>()), 1u);
  // The last pig: the level is over when it has left, the next comes 1000 ms later.
  pl.place(true);
  pl.place(true);
  for (int i = 0; i < 200 && !s->pigList.empty(); ++i) frames(1);
  ASSERT_TRUE(s->pigList.empty());
  EXPECT_FALSE(s->playing());
  EXPECT_FALSE(manager::GameManager::I()->canClick);
  audio.clearLog();
  // One frame short of 1000 ms. The step already counts the new level while its start sound and
  // pigs are still to come.
  frames(23);
  EXPECT_EQ(count("grm.s_level"), 0);
  EXPECT_EQ(s->step, 2);
  frames(2);
  EXPECT_EQ(count("grm.s_level"), 1);
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  EXPECT_EQ(s->pigList.size(), 2u);
  // Both pigs of level 1 went back to the pool, and level 2 takes exactly those two.
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Pig>()), 0u) << "the pool's pigs are used again";
}

TEST_F(RulesTest, TheWrongAnimationPlaysToItsEndUnlessARightWingComes) {
  playOn(groupsOf({2}));
  SceneGame* s = playScene();
  Player pl = player();
  Pig& p = *s->pigList[0];
  pl.place(false);
  ASSERT_EQ(p.status() == 2 || s->pigList[1]->status() == 2, true);
  Pig& wrong = p.status() == 2 ? p : *s->pigList[1];
  int total = wrong.st_mc()->totalFrames();
  // A drag runs three frames before its release, so a shorter animation would be over before the
  // right wing lands further down.
  ASSERT_GT(total, 3);
  int n = 0;
  while (wrong.status() == 2 && n < 100) {
    frames(1);
    ++n;
  }
  EXPECT_EQ(wrong.status(), 1);
  // The range leaves room for the frame on which the count starts; what matters is that the
  // animation neither stops early nor loops.
  EXPECT_GE(n, total - 4);
  EXPECT_LE(n, total);
  // Wrong again, then a right wing: at rest at once.
  for (int i = 0; i < 8; ++i) frames(1);
  for (auto& w : s->wingList)
    if (Player::free(*w) && !wrong.hasWing(w->id) && wants(wrong, w->id) != w->word) {
      pl.drag(*w, wrong.position());
      // One wing is enough; going on would drag more wings onto the same pig.
      break;
    }
  ASSERT_EQ(wrong.status(), 2);
  for (auto& w : s->wingList)
    if (Player::free(*w) && !wrong.hasWing(w->id) && wants(wrong, w->id) == w->word) {
      pl.drag(*w, wrong.position());
      break;
    }
  // Checked without a frame in between, so it is the right wing that ends the animation.
  EXPECT_EQ(wrong.status(), 1);
}

TEST_F(RulesTest, PauseHoldsEveryPigAndResumeGoesOn) {
  playOn(groupsOf({4}));
  SceneGame* s = playScene();
  Player pl = player();
  Pig& first = *s->pigList[0];
  Pig& second = *s->pigList[1];
  // Drags the one matching wing and returns, so each call fills one slot.
  auto give = [&](Pig& p, int kind) {
    for (auto& w : s->wingList)
      if (Player::free(*w) && w->id == kind && w->word == wants(p, kind)) return pl.drag(*w, p.position());
  };
  give(first, 1);
  give(first, 2);
  frames(12);
  ASSERT_EQ(first.status(), 3);
  give(second, 1);
  give(second, 2);
  frames(3);
  ASSERT_TRUE(second.takingOff());
  // The first pig is climbing and the second has both slots filled, so the wrong wing goes to the
  // third or fourth.
  pl.place(false);
  Pig* wrong = nullptr;
  for (auto& p : s->pigList)
    if (p->status() == 2) wrong = p.get();
  ASSERT_NE(wrong, nullptr);
  double y = first.y();
  int wrongFrame = wrong->st_mc()->currentFrame();
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
  EXPECT_TRUE(GameSingleton::I()->pause);
  // Two and a half seconds, longer than the wait before take-off, so a timer that ran on during
  // the pause would show.
  frames(60);
  EXPECT_EQ(first.y(), y);
  EXPECT_EQ(second.status(), 1);
  EXPECT_EQ(wrong->status(), 2);
  EXPECT_EQ(wrong->st_mc()->currentFrame(), wrongFrame);
  EXPECT_FALSE(first.st_mc()->isPlaying());
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
  EXPECT_FALSE(GameSingleton::I()->pause);
  frames(1);
  EXPECT_EQ(first.y(), y - 10);
  frames(9);
  // The second pig had waited 6 ticks before the pause, 3 on their own and 3 in the last drag, and
  // has had 10 since. A wait started anew would still be short of 12.
  EXPECT_EQ(second.status(), 3) << "12 ticks of waiting in all, the paused ones not counted";
  frames(6);
  EXPECT_EQ(wrong->status(), 1);
}

TEST_F(RulesTest, AWingGlowsAndGrowsWhileHeldAndComesToTheFront) {
  // Launched by hand, because playOn runs through the count-in and this test needs a press during
  // it.
  runtime.seed(2);
  host->launch(rt::make<games::gorrimay::Kva_gorrimay>());
  GameSingleton::I()->wordList = groupsOf({4});
  manager::GameController::I()->showScene<SceneGame>();
  frames(2);
  SceneGame* s = playScene();
  ASSERT_FALSE(s->playing());
  Wing& w = *s->wingList[0];
  rt::Point at = Player::onStage(w.position());
  // During the count-in a press does nothing.
  stage().pointerDown(at.x, at.y);
  EXPECT_FALSE(w.dragging());
  EXPECT_EQ(count("sound_b_click2"), 0);
  stage().pointerUp(at.x, at.y);
  for (int i = 0; i < 200 && !s->playing(); ++i) frames(1);
  stage().pointerDown(at.x, at.y);
  ASSERT_TRUE(w.dragging());
  EXPECT_EQ(count("sound_b_click2"), 1);
  EXPECT_EQ(w.scaleX(), 1.2);
  EXPECT_EQ(w.scaleY(), 1.2);
  ASSERT_EQ(w.filters().size(), 1u);
  // A copy, as the release clears the wing's filters.
  const rt::GlowFilter g = w.filters()[0].glow;
  EXPECT_EQ(g.color, 0xFFFF00u);
  EXPECT_EQ(g.alpha, 1);
  EXPECT_EQ(g.blurX, 8);
  EXPECT_EQ(g.blurY, 8);
  EXPECT_EQ(g.strength, 8);
  auto* layer = s->containerPig();
  EXPECT_EQ(layer->getChildIndex(w.content.get()), layer->numChildren() - 1);
  stage().pointerMove(at.x + 300, at.y - 200);
  frames(1);
  // The wing moves by the same distance as the pointer, counted from where it was pressed.
  EXPECT_EQ(w.x(), w.initPoint->x + 300);
  // The drag stays on the stage.
  stage().pointerMove(-500, at.y);
  frames(1);
  // The pointer is far left of the stage, yet the wing stops at its edge.
  EXPECT_GE(w.x(), 0);
  // The wing started at x 77, so this point is at x 377 and at least 117 px below the nearest pig.
  // No pig is within 100 px, and the drop is a miss.
  stage().pointerUp(at.x + 300, at.y - 200);
  EXPECT_FALSE(w.dragging());
  EXPECT_EQ(w.scaleX(), 1);
  EXPECT_TRUE(w.filters().empty());
  EXPECT_EQ(count("sound_b_click2"), 2);  // a miss
}

}  // namespace grmtest
