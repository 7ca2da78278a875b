// The real app on a headless host: walk to building 11, set up two people and
// a computer, race to a win by tapping the dice (and the wheel), see the win
// box and the share overlay, and go back to the cover and the map; and leave a
// race from the quit box and from the exit confirmation. Pictures of the
// screens are kept for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>

#include "Race.h"
#include "Win.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/box/BoxQuitGame.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/display/EffectDice.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "games/hoddrim/vo/GameVO.h"
#include "rt/host/TreeDump.h"
#include "testkit/AppFixture.h"
#include "testkit/Overlap.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;
using framework::manager::BoxManager;
using framework::manager::GameManager;
constexpr int HODDRIM_ID = 11;

class AppTest : public testkit::AppFixture {
 protected:
  AppTest() : AppFixture("hoddrim", {{"wk.holder", "wordkit"}, {"hdm.scene_game", "hoddrim"}}) {}
  // The random source is seeded once the app has reached the map.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
    host->runtime().seed(2024);
  }
  template <class T>
  T* at() const {
    return game() ? dynamic_cast<T*>(framework::manager::SceneManager::I()->scene()) : nullptr;
  }
  framework::display::box::BoxBase* box() const { return game() ? BoxManager::I()->box() : nullptr; }
  void shot(const std::string& name) { ASSERT_TRUE(host->screenshot(std::string(HODDRIM_OUT) + "/" + name + ".png")); }
  // Map → building 11 → the race's cover.
  void toCover() {
    ASSERT_NO_FATAL_FAILURE(enterGame<Kva_hoddrim>(HODDRIM_ID));
    ASSERT_NE(at<scene::SceneCover>(), nullptr);
  }
  // Cover → figures 1 and 2 as people, 3 as the computer → board 3 → the race.
  void toRace(bool pictures = false) {
    Racer racer(*host);
    if (pictures) racer.toRace([this](const std::string& name) { shot(name); });
    else racer.toRace();
  }
  bool personMayThrow() const { return Racer(*host).personMayThrow(); }
  // One step of a child at the race: the dice on a person's turn, the wheel's two taps.
  void child() {
    Racer racer(*host);
    racer.child();
    throws += racer.throws;
    wheels += racer.wheels;
  }

  int throws = 0, wheels = 0;
};

TEST_F(AppTest, FromBuilding11TwoPeopleAndAComputerRaceToAWinAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(toCover());
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(winFromCover(*host, score)) << rt::host::TreeDump::text(host->stage());
  auto* win = dynamic_cast<box::BoxWin*>(box());
  ASSERT_NE(win, nullptr);
  // The share overlay without a score.
  host->advance(300);
  ASSERT_NE(game()->share(), nullptr);
  EXPECT_EQ(game()->share()->score(), -1);
  EXPECT_EQ(game()->share()->scoreText()->text(), "胜利！");
  host->advance(3000);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  ASSERT_TRUE(win->cover_btn->visible());
  tapAt(win->cover_btn);
  ASSERT_NE(at<scene::SceneCover>(), nullptr) << "the win box leads to the cover";
  EXPECT_EQ(game()->share(), nullptr);
  EXPECT_FALSE(vo::GameVO::exists());
  // The cover's back button and the exit confirmation lead to the map.
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(300);
  ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
  host->stepFrame();
  ASSERT_NE(map(), nullptr) << "back on the map";
  EXPECT_FALSE(GameSingleton::exists());
}

TEST_F(AppTest, ARaceIsLeftFromTheQuitBoxAndFromTheExitConfirmation) {
  toCover();
  toRace();
  for (int i = 0; i < 24 * 30 && !personMayThrow(); ++i) host->stepFrame();
  ASSERT_TRUE(personMayThrow());
  // The race's own back button: the quit box, whose yes ends the race at the cover.
  tapAt(at<scene::SceneGame>()->back_btn->content.get());
  auto* quit = dynamic_cast<box::BoxQuitGame*>(box());
  ASSERT_NE(quit, nullptr);
  tapAt(quit->yes_btn);
  ASSERT_NE(at<scene::SceneCover>(), nullptr);
  EXPECT_FALSE(vo::GameVO::exists());
  EXPECT_FALSE(manager::DiceGameManager::exists());
  // A new race, left mid-way from the framework's back button.
  toRace();
  for (int i = 0; i < 24 * 30 && !personMayThrow(); ++i) host->stepFrame();
  tapAt(at<scene::SceneGame>()->dice_btn->content.get());
  for (int i = 0; i < 24 * 60 && !personMayThrow(); ++i) child();
  ASSERT_TRUE(personMayThrow());
  auto& gameBack = framework::manager::GameBoxManager::I()->gameBox->back_btn;
  tapAt(gameBack->content.get());
  host->advance(300);
  ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
  host->stepFrame();
  ASSERT_NE(map(), nullptr) << "back on the map";
  EXPECT_FALSE(GameSingleton::exists());
  EXPECT_FALSE(vo::GameVO::exists());
  EXPECT_FALSE(manager::DiceGameManager::exists());
  EXPECT_FALSE(manager::MovieManager::exists());
  // A second launch starts clean, on its cover.
  host->advance(1000);
  toCover();
  EXPECT_FALSE(vo::GameVO::exists());
}

// The dice effect on the stage, or null.
display::EffectDice* diceShown() {
  auto* layer = framework::manager::EffectManager::I()->container.get();
  for (auto& child : layer->children())
    if (auto* d = dynamic_cast<display::EffectDice*>(framework::display::ui::UIGameBase::selfOf(child.get()))) return d;
  return nullptr;
}

// The dice the effect shows: its tumbling faces and its face num_mc, those drawn now.
std::vector<rt::DisplayObject*> diceOf(display::EffectDice& e) {
  std::vector<rt::DisplayObject*> out;
  for (const testkit::Drawn& d : testkit::paintOrder(*e.content)) {
    rt::DisplayObject* die = d.object->name() == "tumble" ? d.object : nullptr;
    if (auto* face = e.getChildByName("num_mc"); face && testkit::within(d.object, face)) die = face;
    if (die && std::find(out.begin(), out.end(), die) == out.end()) out.push_back(die);
  }
  return out;
}

// A throw, frame by frame from the tap: one die at any moment, the face it
// lands on is the throw from its first frame to the effect's end, and the
// piece then walks that many cells.
TEST_F(AppTest, AThrowShowsOneDieAtATimeAndItsFaceIsTheWalk) {
  toCover();
  toRace();
  for (int i = 0; i < 24 * 30 && !personMayThrow(); ++i) host->stepFrame();
  ASSERT_TRUE(personMayThrow());
  vo::PlayerVO* who = manager::DiceGameManager::I()->current();
  const int from = who->player->step;
  Journal journal;
  tapAt(at<scene::SceneGame>()->dice_btn->content.get());
  int frames = 0, faceFrames = 0, thrown = 0;
  std::string last;
  for (int i = 0; i < 24 * 5; ++i, host->stepFrame()) {
    display::EffectDice* e = diceShown();
    if (!e) {
      if (frames) break;
      continue;
    }
    ++frames;
    thrown = static_cast<int>(e->data().toInt());
    std::vector<rt::DisplayObject*> dice = diceOf(*e);
    last = rt::host::TreeDump::text(*e->content);
    ASSERT_LE(dice.size(), 1u) << "frame " << e->currentFrame() << ":\n" << last;
    if (frames == 8) shot("hoddrim_dice_tumble");
    if (dice.size() == 1 && dice[0]->name() == "num_mc") {
      if (++faceFrames == 10) shot("hoddrim_dice_face");
      EXPECT_EQ(static_cast<rt::MovieClip*>(dice[0])->currentFrame(), thrown) << last;
    } else {
      EXPECT_EQ(faceFrames, 0) << "no tumbling after the face:\n" << last;
    }
  }
  EXPECT_GT(frames, 24) << "the roll lasts over a second";
  EXPECT_GE(faceFrames, 12) << "the face stays half a second:\n" << last;
  EXPECT_NE(last.find("num_mc"), std::string::npos) << "the last picture of the roll is its face:\n" << last;
  // After the roll: no die left on the stage, and the piece walks the throw.
  EXPECT_EQ(diceShown(), nullptr);
  EXPECT_EQ(rt::host::TreeDump::text(host->stage()).find("hdm.effect_dice"), std::string::npos);
  ASSERT_GE(thrown, 1);
  ASSERT_LE(thrown, 6);
  EXPECT_EQ(manager::DiceGameManager::I()->lastThrow(), thrown);
  for (int i = 0; i < 24 * 10 && journal.of("stop").empty(); ++i) host->stepFrame();
  ASSERT_FALSE(journal.of("stop").empty());
  EXPECT_EQ(journal.of("stop").front().value, from + thrown);
  EXPECT_EQ(who->player->diceCount, thrown);
}

// Pictures for a look by eye: the cover, the help, the choices, the race with a
// cut-scene and with the wheel, and the win with the share overlay.
TEST_F(AppTest, LooksOfTheScreens) {
  toCover();
  shot("hoddrim_cover");
  ASSERT_TRUE(tapName("help_btn"));
  shot("hoddrim_help");
  ASSERT_TRUE(tapName("back_btn"));
  ASSERT_NE(at<scene::SceneCover>(), nullptr);
  // The tip of a start with nobody chosen.
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(300);
  shot("hoddrim_players_tip");
  ASSERT_TRUE(tapName("back_btn"));
  ASSERT_NE(at<scene::SceneCover>(), nullptr);
  toRace(true);
  host->advance(3500);
  shot("hoddrim_race");
  bool movie = false, wheel = false;
  for (int i = 0; i < 24 * 60 * 30 && !dynamic_cast<box::BoxWin*>(box()); ++i) {
    child();
    auto* m = manager::MovieManager::exists() ? manager::MovieManager::I()->last() : nullptr;
    if (!movie && m && m->playing() && m->currentFrame() > 20) {
      shot("hoddrim_movie");
      movie = true;
    }
    if (auto* w = dynamic_cast<box::BoxLottery*>(box()); !wheel && w && w->status() == 5) {
      shot("hoddrim_wheel");
      wheel = true;
    }
  }
  ASSERT_NE(dynamic_cast<box::BoxWin*>(box()), nullptr);
  host->advance(3500);
  tapName("adClose");
  host->advance(200);
  shot("hoddrim_win");
  EXPECT_TRUE(movie);
  EXPECT_TRUE(wheel);
}

}  // namespace
}  // namespace hdmtest
