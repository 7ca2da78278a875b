#pragma once
// The winning play of the bubble-and-cannon game on the real app, from its
// cover to the result box: difficulty 3, the right bubble every time until
// time is up, every shot checked by the referee. This game's app test and
// the run of every game share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/BoxManager.h"
#include "framework/manager/SceneManager.h"
#include "games/zintar/BoxEnd.h"
#include "games/zintar/SceneDifficult.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace znttest {

inline games::zintar::BoxEnd* endBoxOf() {
  return dynamic_cast<games::zintar::BoxEnd*>(framework::manager::BoxManager::I()->box());
}

// The cover → the difficulty scene → its button b<difficulty> → the count-in.
inline void coverToPlay(rt::host::HeadlessHost& host, int difficulty) {
  ASSERT_TRUE(testkit::tapName(host, "start_btn")) << rt::host::TreeDump::text(host.stage());
  ASSERT_NE(dynamic_cast<games::zintar::SceneDifficult*>(framework::manager::SceneManager::I()->scene()), nullptr);
  std::string button = "b";  // appended, not "b" + ...: GCC 12 warns falsely of an overlap there
  button += std::to_string(difficulty);
  ASSERT_TRUE(testkit::tapName(host, button));
  EXPECT_EQ(GameSingleton::I()->difficulty, difficulty);
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the result box of a play of right answers only; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host, 3));
  Referee referee;
  Player p(host.stage(), [&host](int n) { host.stepFrames(n); });
  while (playScene() && !playScene()->isOver) p.answer(true);
  ASSERT_NE(playScene(), nullptr);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.rights, 30);
  EXPECT_EQ(referee.wrongs, 0);
  score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 30 * referee.rights);
  EXPECT_TRUE(GameSingleton::I()->win);
  for (int i = 0; i < 24 * 5 && !endBoxOf(); ++i) host.stepFrame();
  ASSERT_NE(endBoxOf(), nullptr);
}

// From the result back to the map, in the run of every game: the result's
// cover button, then the cover's back button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"cover_btn", "back_btn", "yes_btn"};

}  // namespace znttest
