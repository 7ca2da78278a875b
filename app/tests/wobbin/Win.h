#pragma once
// The winning play of the falling-bones game on the real app, from its cover
// to the end scene: difficulty 3, every bone answered right until time is up,
// each answer checked by the game's own referee (wobbin/Play.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/BoxManager.h"
#include "framework/manager/SceneManager.h"
#include "games/wobbin/BoxDifficult.h"
#include "games/wobbin/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace wbntest {

// The cover → the difficulty box → item<difficulty> and go → the count-in.
inline void coverToPlay(rt::host::HeadlessHost& host, int difficulty) {
  ASSERT_TRUE(testkit::tapName(host, "start_btn")) << rt::host::TreeDump::text(host.stage());
  ASSERT_NE(dynamic_cast<games::wobbin::BoxDifficult*>(framework::manager::BoxManager::I()->box()), nullptr);
  std::string item = "item";  // appended, not "item" + ...: GCC 12 warns falsely of an overlap there
  item += std::to_string(difficulty);
  ASSERT_TRUE(testkit::tapName(host, item));
  ASSERT_TRUE(testkit::tapName(host, "go_btn"));
  EXPECT_EQ(GameSingleton::I()->difficult, difficulty);
  EXPECT_EQ(framework::manager::BoxManager::I()->box(), nullptr);
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the end scene of a play of right answers only; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host, 3));
  Referee referee;
  Player p(host.stage(), [&host](int n) { host.stepFrames(n); });
  while (playScene() && !playScene()->isOver) p.answer(true);
  ASSERT_NE(playScene(), nullptr);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.rights, 18) << "a bone every 4 to 6 s for 100 s";
  EXPECT_EQ(referee.wrongs, 0);
  score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 30 * referee.rights);
  EXPECT_TRUE(GameSingleton::I()->win);
  auto end = [] { return dynamic_cast<games::wobbin::SceneEnd*>(framework::manager::SceneManager::I()->scene()); };
  for (int i = 0; i < 24 * 5 && !end(); ++i) host.stepFrame();
  ASSERT_NE(end(), nullptr);
  EXPECT_EQ(end()->uiRight->score, referee.rights);
}

// From the result back to the map, in the run of every game: the result's
// cover button, then the cover's back button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"cover_btn", "back_btn", "yes_btn"};

}  // namespace wbntest
