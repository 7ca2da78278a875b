// The shared plain cover and difficulty choice: the bubble-and-cannon game's
// cover and difficulty scene, and the difficulty box as the falling-bones and
// magnifier games configure it (here on the falling-bones skins with a play
// scene of the test's own).
#include "ZintarTest.h"
#include "framework/Framework.h"
#include "games/arithcover/BoxDifficult.h"
#include "games/arithcover/SceneCover.h"
#include "games/zintar/GameSingleton.h"
#include "games/zintar/Kva_zintar.h"
#include "games/zintar/SceneCover.h"
#include "games/zintar/SceneDifficult.h"
#include "games/zintar/SceneGame.h"
#include "rt/assets/Library.h"

namespace znttest {

using namespace framework;
using games::arithcover::CoverConfig;

namespace {

// -1 stands for nothing written. openBox sets it again, so a value left by an earlier test can't
// pass for a new choice.
int stored = -1;  // what the box wrote, as a game's state would keep it

// An empty scene that gives the go button somewhere to lead; a cast to this type shows that play
// was reached.
class BoxPlay : public display::ui::UISceneBase {
 public:
  BoxPlay() : UISceneBase("test.scene_play") {}
};

// Declared ahead because the cover and the box take it in their constructors, while its body in
// turn needs the box and play types.
const CoverConfig& boxConfig();

class BoxCover : public games::arithcover::SceneCover {
 public:
  BoxCover() : SceneCover(boxConfig()) {}
};

class Box : public games::arithcover::BoxDifficult {
 public:
  Box() : BoxDifficult(boxConfig()) {}
};

const CoverConfig& boxConfig() {
  // Built on the first call and kept for the whole run, so the reference handed to each cover and
  // box stays valid.
  static const CoverConfig c = [] {
    CoverConfig k;
    k.coverSkin = "wbn.scene_cover";
    k.difficultSkin = "wbn.box_difficult";
    // Box opens the choice over the cover and leaves the cover standing; Scene, as the
    // bubble-and-cannon game has it, replaces the cover.
    k.choice = CoverConfig::Choice::Box;
    k.difficult = utils::classOf<Box>();
    k.game = utils::classOf<BoxPlay>();
    k.setDifficulty = [](int d) { stored = d; };
    k.itemSound = "znt.s_next";  // a sound these tests load; the games keep the default
    return k;
  }();
  return c;
}

class BoxGame : public display::GameMain {
 public:
  BoxGame() : GameMain("") {}

 protected:
  void startGame() override {
    GameMain::startGame();
    // The cover is up as soon as the launch returns; openBox relies on this and reads the scene
    // without stepping a frame.
    manager::GameController::I()->showScene<BoxCover>();
  }
};

}  // namespace

class CoverTest : public ZintarTest {
 protected:
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  // Null when no box is open and also when the open one is of another type. It asks the manager on
  // each call, so it follows a box being closed or replaced.
  Box* box() { return dynamic_cast<Box*>(manager::BoxManager::I()->box()); }
  void openBox() {
    stored = -1;
    host->launch(rt::make<BoxGame>());
    auto* cover = dynamic_cast<BoxCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    ASSERT_NE(box(), nullptr);
  }
  // k is the difficulty, counted from 1, while the list counts from 0: tapItem(3) taps
  // itemList[2].
  void tapItem(int k) { tapObject(box()->itemList[static_cast<std::size_t>(k - 1)]->content.get()); }
  // The items' frames in list order, 2 for the chosen one and 1 for the others: {1, 2, 1} means
  // difficulty 2 is chosen.
  std::vector<int> itemFrames() {
    std::vector<int> f;
    for (auto& i : box()->itemList) f.push_back(i->currentFrame());
    return f;
  }
};

TEST_F(CoverTest, TheBubbleCannonCoverLeadsToItsDifficultySceneAndEachButtonToPlay) {
  for (int k : {1, 2, 3}) {
    SCOPED_TRACE(k);
    // The sound counts below are totals for one pass: one click after the start button, two after
    // the difficulty button.
    audio.clearLog();
    host->launch(rt::make<games::zintar::Kva_zintar>());
    EXPECT_EQ(count("znt.s_game_name"), 1);
    // A counted reference, because the tap replaces the cover and isDestored() is read on it
    // afterwards. The difficulty scene is held for the same reason.
    rt::Ref<games::zintar::SceneCover> cover(dynamic_cast<games::zintar::SceneCover*>(scene()));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->content->symbolName(), "znt.scene_cover");
    // At once, while the title is still being spoken, and not gated.
    manager::GameManager::I()->canClick = false;
    tapObject(cover->start_btn->content.get());
    EXPECT_EQ(count("sound_b_click"), 1);
    rt::Ref<games::zintar::SceneDifficult> diff(dynamic_cast<games::zintar::SceneDifficult*>(scene()));
    ASSERT_NE(diff, nullptr) << "the cover was replaced";
    EXPECT_TRUE(cover->isDestored());
    EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
    ASSERT_EQ(diff->btnList.size(), 3u);
    EXPECT_EQ(diff->getChildByName("back_btn"), nullptr) << "no back button of its own";
    // The pass with k = 3 gives this its weight: the pass before chose 2, so reading 1 here shows
    // that the choice did not carry over into the new launch.
    EXPECT_EQ(games::zintar::GameSingleton::I()->difficulty, 1);
    tapObject(diff->btnList[static_cast<std::size_t>(k - 1)]->content.get());
    EXPECT_EQ(count("sound_b_click"), 2);
    EXPECT_EQ(games::zintar::GameSingleton::I()->difficulty, k);
    EXPECT_NE(dynamic_cast<games::zintar::SceneGame*>(scene()), nullptr);
    EXPECT_TRUE(diff->isDestored());
    EXPECT_TRUE(diff->btnList.empty());
    host->end();
  }
}

TEST_F(CoverTest, TheBoxOpensOverTheCoverWithNothingChosenAndGoWaitsForAChoice) {
  openBox();
  auto* cover = dynamic_cast<BoxCover*>(scene());
  ASSERT_NE(cover, nullptr) << "the cover stays under the box";
  ASSERT_NE(manager::BoxManager::I()->dim(), nullptr);
  EXPECT_NE(manager::BoxManager::I()->dim()->parent(), nullptr) << "the dim lies behind the box";
  EXPECT_EQ(box()->x(), 512);
  EXPECT_EQ(box()->y(), 384);
  ASSERT_EQ(box()->itemList.size(), 3u);
  EXPECT_EQ(itemFrames(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(box()->chosen(), 0);
  // Drops the sounds made while opening the box, so the empty list below speaks for the go tap
  // alone.
  audio.clearLog();
  tapObject(box()->go_btn->content.get());
  EXPECT_TRUE(played().empty()) << "no sound before a choice";
  EXPECT_NE(box(), nullptr);
  EXPECT_EQ(scene(), cover);
  EXPECT_EQ(stored, -1);
}

TEST_F(CoverTest, ItemsChooseOneDifficultyAtATimeWithTheirSoundUngated) {
  openBox();
  manager::GameManager::I()->canClick = false;
  // The rows run in order on one box. The repeated 2 shows that a second tap does not undo the
  // choice; 3 and then 1 show the item chosen before falling back to frame 1.
  struct Row {
    int tap;
    std::vector<int> frames;
  } rows[] = {{2, {1, 2, 1}}, {2, {1, 2, 1}}, {3, {1, 1, 2}}, {1, {2, 1, 1}}};
  int sounds = 0;
  for (auto& r : rows) {
    tapItem(r.tap);
    EXPECT_EQ(itemFrames(), r.frames) << r.tap;
    EXPECT_EQ(box()->chosen(), r.tap);
    EXPECT_EQ(count("znt.s_next"), ++sounds) << "every tap plays the item sound, the chosen one again too";
  }
  EXPECT_EQ(stored, -1) << "nothing is written before go";
}

// Go writes the choice, hides and destroys the box (its dim goes too) and shows
// the play scene, using nothing of the box after the box is gone.
TEST_F(CoverTest, GoWritesTheChoiceEndsTheBoxAndStartsPlay) {
  openBox();
  tapItem(3);
  // This strong reference serves only to take the weak one and the skin. It is dropped before the
  // tap, or the test itself would keep the box alive and the last check would fail.
  rt::Ref<Box> b(box());
  rt::Weak<Box> weak(b.get());
  // Held apart from the box, so that its parent can still be read once the box is gone.
  rt::Ref<rt::MovieClip> skin = b->content;
  b.reset();
  audio.clearLog();
  // With the input gate closed, go must still work, just as the items do.
  manager::GameManager::I()->canClick = false;
  tapObject(weak.lock()->go_btn->content.get());
  EXPECT_EQ(stored, 3);
  EXPECT_EQ(count("sound_b_click"), 1);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  // A dim that no longer exists and one that is merely off the display tree both count as gone.
  EXPECT_EQ(manager::BoxManager::I()->dim() ? manager::BoxManager::I()->dim()->parent() : nullptr, nullptr);
  EXPECT_NE(dynamic_cast<BoxPlay*>(scene()), nullptr);
  EXPECT_EQ(skin->parent(), nullptr);
  EXPECT_FALSE(weak.lock()) << "nothing keeps the box alive";
}

TEST_F(CoverTest, EveryOpeningStartsWithoutAChoiceAndCloseKeepsTheCover) {
  openBox();
  tapItem(2);
  ASSERT_NE(box()->close_btn, nullptr);
  audio.clearLog();
  // The close button is itself the display object to tap, whereas go_btn and the items hold theirs
  // in content.
  tapObject(box()->close_btn.get());
  EXPECT_EQ(count("sound_b_click"), 1);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  auto* cover = dynamic_cast<BoxCover*>(scene());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(stored, -1) << "closing stores nothing";
  tapObject(cover->start_btn->content.get());
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(box()->chosen(), 0);
  EXPECT_EQ(itemFrames(), (std::vector<int>{1, 1, 1}));
  // A play later, a new box is empty again though the state keeps the last difficulty.
  tapItem(1);
  tapObject(box()->go_btn->content.get());
  EXPECT_EQ(stored, 1);
  // Shows a new cover within the same launch and without openBox, so stored is still 1 when the
  // next box opens. Its chosen() of 0 then shows that the last difficulty is not taken over.
  manager::GameController::I()->showScene<BoxCover>();
  tapObject(dynamic_cast<BoxCover*>(scene())->start_btn->content.get());
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(box()->chosen(), 0);
  EXPECT_EQ(itemFrames(), (std::vector<int>{1, 1, 1}));
}

TEST_F(CoverTest, TheGamesKeepTheFallingBonesItemSoundAndTheirOwnSkins) {
  // Read from a default config because boxConfig() replaces the item sound, so the box tests above
  // can't show the default.
  EXPECT_EQ(CoverConfig().itemSound, "wbn.s_click");
  const CoverConfig& z = games::zintar::cover();
  EXPECT_EQ(z.coverSkin, "znt.scene_cover");
  EXPECT_EQ(z.difficultSkin, "znt.scene_difficult");
  EXPECT_EQ(z.choice, CoverConfig::Choice::Scene);
  for (const char* name : {"znt.scene_cover", "znt.scene_difficult", "wbn.scene_cover", "wbn.box_difficult",
                           "frd.scene_cover", "frd.box_difficult"})
    EXPECT_TRUE(rt::assets::Library::hasClass(name)) << name;
  // Every sound the game plays by name is linked.
  ASSERT_EQ(games::zintar::Kva_zintar::sounds().size(), 5u);
  // The size check above keeps this loop from passing on an empty list, and makes a sound added or
  // dropped show up here.
  for (const std::string& name : games::zintar::Kva_zintar::sounds())
    EXPECT_NE(rt::assets::Library::sound(name), nullptr) << name;
}

}  // namespace znttest
