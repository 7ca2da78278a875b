#pragma once
// The race of the dice board game on the real app, from its cover to the win
// box: figures 1 and 2 as people and 3 as the computer on board 3, the people
// throwing by tapping the dice (and the wheel) until one piece is home. This
// game's app test and the run of every game share it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Framework.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/box/BoxWin.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "games/hoddrim/vo/GameVO.h"
#include "rt/host/HeadlessHost.h"
#include "testkit/HostTaps.h"

namespace hdmtest {

// A child at the race on the host's stage.
class Racer {
 public:
  explicit Racer(rt::host::HeadlessHost& host) : host_(host) {}
  int throws = 0, wheels = 0;

  template <class T>
  static T* at() {
    return dynamic_cast<T*>(framework::manager::SceneManager::I()->scene());
  }
  static framework::display::box::BoxBase* box() { return framework::manager::BoxManager::I()->box(); }

  void tapAt(rt::DisplayObject* o) { testkit::tapAt(host_, o); }
  bool tapName(const std::string& name) { return testkit::tapName(host_, name); }

  // Cover → figures 1 and 2 as people, 3 as the computer → board 3 → the race;
  // shot(name) at the two choices, when given.
  void toRace(const std::function<void(const std::string&)>& shot = nullptr) {
    using namespace games::hoddrim;
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_NE(at<scene::SceneSelectPlayer>(), nullptr);
    for (const char* man : {"man1", "man2", "man3", "man3"}) ASSERT_TRUE(tapName(man));
    auto& b = at<scene::SceneSelectPlayer>()->buttons;
    EXPECT_EQ(b[0]->type(), vo::PlayerVO::TYPE_PLAYER);
    EXPECT_EQ(b[1]->type(), vo::PlayerVO::TYPE_PLAYER);
    EXPECT_EQ(b[2]->type(), vo::PlayerVO::TYPE_PC);
    if (shot) shot("hoddrim_players");
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_NE(at<scene::SceneSelectMap>(), nullptr);
    ASSERT_TRUE(tapName("map3"));
    if (shot) shot("hoddrim_boards");
    ASSERT_TRUE(tapName("start_btn"));
    ASSERT_NE(at<scene::SceneGame>(), nullptr);
    EXPECT_EQ(vo::GameVO::I()->playerList.size(), 3u);
    EXPECT_EQ(vo::GameVO::I()->mapVO->id, 3);
  }

  bool personMayThrow() const {
    auto* s = at<games::hoddrim::scene::SceneGame>();
    return s && !box() && framework::manager::GameManager::I()->canClick && s->dice_btn->content->mouseEnabled();
  }

  // One step of a child at the race: the dice on a person's turn, the wheel's two taps.
  void child() {
    using namespace games::hoddrim;
    if (personMayThrow()) {
      ++throws;
      tapAt(at<scene::SceneGame>()->dice_btn->content.get());
      return;
    }
    if (auto* wheel = dynamic_cast<box::BoxLottery*>(box()); wheel && !wheel->isPC()) {
      if (wheel->status() == 1) {
        ++wheels;
        tapAt(wheel->play_mc);
      } else if (wheel->status() == 2) {
        host_.stepFrames(12);
        tapAt(wheel->play_mc);
      }
    }
    host_.stepFrame();
  }

 private:
  rt::host::HeadlessHost& host_;
};

// From the cover to the win box of a race; score: -1 (a race has none).
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  using namespace games::hoddrim;
  score = -1;
  Racer racer(host);
  ASSERT_NE(Racer::at<scene::SceneCover>(), nullptr);
  ASSERT_NO_FATAL_FAILURE(racer.toRace());
  EXPECT_FALSE(framework::manager::GameManager::I()->canClick) << "the count-in";
  for (int i = 0; i < 24 * 60 * 30 && !dynamic_cast<box::BoxWin*>(Racer::box()); ++i) racer.child();
  auto* win = dynamic_cast<box::BoxWin*>(Racer::box());
  ASSERT_NE(win, nullptr);
  EXPECT_GT(racer.throws, 5) << "the people threw by tapping";
  vo::PlayerVO* winner = manager::DiceGameManager::I()->current();
  ASSERT_NE(winner, nullptr);
  EXPECT_EQ(winner->player->step, static_cast<int>(vo::GameVO::I()->mapVO->road.size()) - 1);
  EXPECT_EQ(win->icon->currentFrame(), winner->id);
  ::testing::Test::RecordProperty("winner", winner->id);
  ::testing::Test::RecordProperty("throws", racer.throws);
}

// From the result back to the map, in the run of every game: the result's
// cover button, then the cover's back button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"cover_btn", "back_btn", "yes_btn"};

}  // namespace hdmtest
