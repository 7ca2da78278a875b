// Tables of the mosquito game's pieces: the mosquito's statuses and flight,
// its tap, the insecticide and the cow, and how a pause holds them.
#include "MizzardTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/mizzard/Cow.h"
#include "games/mizzard/Insecticide.h"
#include "rt/assets/Library.h"

namespace mzdtest {

using namespace framework;
using games::mizzard::Cow;
using games::mizzard::Insecticide;

// Each piece stands on a bare layer without a game scene. The tests take the scene's part: they
// set statuses, pass the callbacks and pause the pieces.
class PiecesTest : public MizzardTest {
 protected:
  void SetUp() override {
    MizzardTest::SetUp();
    startPieces();
  }
  // The singleton and the pool are reached through static calls, so a mosquito disposed in one
  // test could be handed out in the next. Both are emptied while the host still stands.
  void TearDown() override {
    GameSingleton::destory();
    utils::GameObjectPool::clear();
    MizzardTest::TearDown();
  }
  // The place is set before init, and the tests expect spawn to equal it afterwards; a wrong
  // flight ends there again.
  rt::Ref<Mosquito> mosquitoAt(rt::Point p, const std::string& english = "door") {
    auto m = GameSingleton::I()->getMosquito();
    m->setPosition(p);
    auto w = rt::make<games::wordkit::word::WordVO>();
    w->english = english;
    m->init(w);
    layer->addChild(m->content);
    return m;
  }
  // Frames until the mosquito is in status, at most n; the frames it took.
  int until(Mosquito& m, int status, int n = 200) {
    // Steps first and looks after, so a status that already holds still costs one frame. With 6 of
    // a flight's 24 frames gone, it returns 18.
    for (int i = 1; i <= n; ++i) {
      frames(1);
      if (m.status() == status) return i;
    }
    return -1;
  }
};

TEST_F(PiecesTest, EachStatusShowsItsFrameAndHidesTheWordOffItsPlace) {
  // Here word is the word box's visibility and watched is useUpdate. Both flights share frame 2,
  // and dying and dead share frame 4. Biting and dying are the two watched statuses, as they end
  // at a frame of their animation.
  struct Row {
    int status, frame;
    bool word, watched;
  } rows[] = {{1, 1, true, false},  {2, 2, false, false}, {3, 3, false, true},
              {4, 2, false, false}, {5, 4, false, true},  {6, 4, false, false}};
  auto m = mosquitoAt({300, 300}, "blackboard");
  EXPECT_EQ(m->word_txt->text(), "blackboard");
  EXPECT_EQ(m->spawn, (rt::Point{300, 300}));
  for (auto& r : rows) {
    SCOPED_TRACE("status " + std::to_string(r.status));
    m->setStatus(r.status);
    EXPECT_EQ(m->currentFrame(), r.frame);
    EXPECT_EQ(m->wordBox->visible(), r.word);
    EXPECT_EQ(m->useUpdate(), r.watched);
    ASSERT_NE(m->st_mc(), nullptr);
  }
  // Dead: the animation stands on its last frame.
  EXPECT_EQ(m->st_mc()->currentFrame(), m->st_mc()->totalFrames());
  EXPECT_FALSE(m->st_mc()->isPlaying());
  // Reused from the pool, it waits again with its new word.
  Mosquito* first = m.get();
  // m still holds its reference, so the equal address below means the same object was reused, not
  // that new memory landed at the old address.
  m->dispose();
  auto again = mosquitoAt({500, 200}, "fan");
  EXPECT_EQ(again.get(), first);
  EXPECT_EQ(again->status(), Mosquito::WAITING);
  EXPECT_EQ(again->currentFrame(), 1);
  EXPECT_TRUE(again->wordBox->visible());
  EXPECT_EQ(again->word_txt->text(), "fan");
  EXPECT_TRUE(again->st_mc()->isPlaying());
}

TEST_F(PiecesTest, AWrongFlightGoesToTheCowBitesAndComesBackInTime) {
  auto m = mosquitoAt({200, 300});
  int arrived = 0, back = 0;
  // The first callback runs on reaching the cow, as the bite starts, and the second when the
  // mosquito is home. The statuses pass through FLYING, BITING, RETURNING and WAITING.
  m->flyTo(
      {500, 600}, [&] { ++arrived; }, [&] { ++back; });
  EXPECT_EQ(m->status(), Mosquito::FLYING);
  EXPECT_EQ(count("mzd.s_mos"), 1);
  int toCow = until(*m, Mosquito::BITING);
  EXPECT_NEAR(toCow, 24, 1) << "one second to the cow";
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(m->position(), (rt::Point{500, 600}));
  int bite = m->st_mc()->totalFrames();
  int biting = until(*m, Mosquito::RETURNING);
  // The clip starts on frame 1, so reaching frame count - 2 takes frame count - 3 steps: a bite of
  // 20 frames would end after 17.
  EXPECT_NEAR(biting, bite - 3, 1) << "the bite plays to its frame count - 2";
  EXPECT_EQ(back, 0);
  int home = until(*m, Mosquito::WAITING);
  EXPECT_NEAR(home, 24, 1);
  EXPECT_EQ(back, 1);
  EXPECT_EQ(m->position(), m->spawn);
  EXPECT_TRUE(m->wordBox->visible());
  EXPECT_EQ(count("mzd.s_mos"), 1) << "the buzz plays once, on the way out";
  frames(48);
  EXPECT_EQ(arrived + back, 2);
}

TEST_F(PiecesTest, DyingPlaysOnceAndTheDeadMosquitoLiesStill) {
  auto m = mosquitoAt({200, 300});
  m->setStatus(Mosquito::DYING);
  // The pointer may be kept across the change to DEAD because both statuses show frame 4, which
  // leaves the animation child in place.
  rt::MovieClip* st = m->st_mc();
  int n = until(*m, Mosquito::DEAD);
  EXPECT_NEAR(n, st->totalFrames() - 3, 1);
  EXPECT_EQ(m->st_mc(), st) << "the same animation, stopped on its last frame";
  EXPECT_EQ(st->currentFrame(), st->totalFrames());
  frames(10);
  EXPECT_EQ(st->currentFrame(), st->totalFrames());
  EXPECT_FALSE(m->useUpdate());
}

TEST_F(PiecesTest, ATapSelectsOnlyAWaitingMosquitoWhileInputIsOpen) {
  std::vector<Mosquito*> selected;
  auto bus = event::GameEventDispatcher::I();
  // The listener writes to the local list by reference, and the dispatcher is shared, so the
  // registration must not outlive this test.
  bus->addEventListener(GameSingleton::SELECT_MOSQUITO, [&](rt::Event& e) {
    selected.push_back(static_cast<event::GameEvent&>(e).data.as<Mosquito>());
  });
  // The two conditions are tried apart: the second row closes input on a waiting mosquito, and the
  // later rows keep input open and change the status.
  struct Row {
    const char* when;
    bool canClick;
    int status;
    bool selects;
  } rows[] = {{"waiting", true, 1, true}, {"input closed", false, 1, false}, {"flying", true, 2, false},
              {"biting", true, 3, false}, {"flying back", true, 4, false},   {"dying", true, 5, false},
              {"dead", true, 6, false}};
  auto m = mosquitoAt({300, 300});
  for (auto& r : rows) {
    SCOPED_TRACE(r.when);
    selected.clear();
    manager::GameManager::I()->canClick = r.canClick;
    m->setStatus(r.status);
    tapObject(m->content.get());
    ASSERT_EQ(selected.size(), r.selects ? 1u : 0u);
    if (r.selects) {
      EXPECT_EQ(selected[0], m.get());
    }
  }
  // The word box is part of the mosquito: a tap on it selects too.
  selected.clear();
  manager::GameManager::I()->canClick = true;
  m->setStatus(Mosquito::WAITING);
  tapObject(m->wordBox.get());
  EXPECT_EQ(selected.size(), 1u);
  bus->removeEventListeners(GameSingleton::SELECT_MOSQUITO);
}

TEST_F(PiecesTest, InsecticideCallsBackNearItsEndAndGoesBackToItsPool) {
  auto ins = GameSingleton::I()->getInsecticide();
  layer->addChild(ins->content);
  int calls = 0, frameAtCall = 0;
  // Reads the spray from inside the callback, to catch its state at that very moment and not a
  // frame later.
  ins->init([&] {
    ++calls;
    frameAtCall = ins->currentFrame();
    EXPECT_EQ(ins->content->parent(), nullptr) << "back in its pool when it calls";
  });
  int total = ins->totalFrames();
  // With 3 frames, total - 2 would be frame 1, where the clip starts, and the count below would
  // prove nothing.
  ASSERT_GT(total, 3);
  int n = 0;
  while (calls == 0 && n < 100) {
    frames(1);
    ++n;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(frameAtCall, total - 2);
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<Insecticide>()), 1u);
  frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(GameSingleton::I()->getInsecticide(), ins) << "handed out again";
}

TEST_F(PiecesTest, TheCowCriesToItsFrameCountMinusTwoAndStartsAgainOnANewBite) {
  auto cowSkin = rt::assets::Library::createClip("mzd.cow");
  layer->addChild(cowSkin);
  auto cow = utils::create<Cow>(display::ui::Skin(cowSkin));
  EXPECT_EQ(cow->status(), Cow::CALM);
  EXPECT_EQ(cow->currentFrame(), 1);
  frames(3);
  EXPECT_EQ(cow->currentFrame(), 1);
  cow->setStatus(Cow::CRYING);
  frames(10);
  // Ten steps from frame 1 lead to frame 11.
  EXPECT_EQ(cow->currentFrame(), 11);
  // The status is the same as before, so setStatus has to restart the clip even when nothing
  // changes.
  cow->setStatus(Cow::CRYING);  // bitten again: from its first frame
  EXPECT_EQ(cow->currentFrame(), 1);
  int n = 0;
  while (cow->status() == Cow::CRYING && n < 100) {
    frames(1);
    ++n;
  }
  // Counted from the restart on frame 1: a clip of 30 frames would stop crying on reaching 28,
  // after 27 steps, and then stand on frame 1 again.
  EXPECT_EQ(n, cow->totalFrames() - 3);
  EXPECT_EQ(cow->currentFrame(), 1);
  frames(5);
  EXPECT_EQ(cow->currentFrame(), 1);
  cow->destory();
}

TEST_F(PiecesTest, APauseHoldsTheFlightTheBiteTheCowAndTheSpray) {
  auto m = mosquitoAt({200, 300});
  m->flyTo(
      {500, 600}, [] {}, [] {});
  // A quarter of the 24-frame flight. The pause has to keep this share, as 18 frames are expected
  // after it and not a fresh 24.
  frames(6);
  rt::Point p = m->position();
  m->setPause(true);
  frames(48);
  EXPECT_EQ(m->position(), p) << "the move halts";
  EXPECT_EQ(m->status(), Mosquito::FLYING);
  m->setPause(false);
  EXPECT_EQ(until(*m, Mosquito::BITING), 18) << "the rest of the second";
  m->setPause(true);
  int f = m->st_mc()->currentFrame();
  frames(48);
  EXPECT_EQ(m->status(), Mosquito::BITING);
  EXPECT_EQ(m->st_mc()->currentFrame(), f);
  m->setPause(false);
  // The 100 frames have to cover the rest of the bite and the flight home.
  EXPECT_GT(until(*m, Mosquito::WAITING, 100), 0);

  auto cowSkin = rt::assets::Library::createClip("mzd.cow");
  layer->addChild(cowSkin);
  auto cow = utils::create<Cow>(display::ui::Skin(cowSkin));
  cow->setStatus(Cow::CRYING);
  frames(4);
  cow->setPause(true);
  frames(48);
  EXPECT_EQ(cow->status(), Cow::CRYING);
  EXPECT_EQ(cow->currentFrame(), 5);
  cow->setPause(false);
  frames(1);
  EXPECT_EQ(cow->currentFrame(), 6);

  auto ins = GameSingleton::I()->getInsecticide();
  layer->addChild(ins->content);
  int calls = 0;
  ins->init([&] { ++calls; });
  frames(3);
  ins->setPause(true);
  int at = ins->currentFrame();
  frames(48);
  EXPECT_EQ(ins->currentFrame(), at);
  EXPECT_EQ(calls, 0);
  ins->setPause(false);
  // As many steps as the whole clip has, which is more than its rest needs, so a second call would
  // show up too.
  frames(ins->totalFrames());
  EXPECT_EQ(calls, 1);
  cow->destory();
}

}  // namespace mzdtest
