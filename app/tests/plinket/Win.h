#pragma once
// The winning play of the sentence bridge on the real app, from its cover to
// the end scene: every sentence laid right the first time, every crossing
// checked by the referee. This game's app test and the run of every game
// share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/SceneManager.h"
#include "games/plinket/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace plktest {

inline games::plinket::SceneEnd* endOf() {
  return dynamic_cast<games::plinket::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

// Cover → start → count-in.
inline void coverToPlay(rt::host::HeadlessHost& host) {
  rt::DisplayObject* start = rt::host::ScriptRunner::findVisible(host.stage(), "start_btn");
  ASSERT_NE(start, nullptr) << rt::host::TreeDump::text(host.stage());
  testkit::tapAt(host, start);
  for (int i = 0; i < 24 * 10 && !placing(playScene()); ++i) host.stepFrame();
  ASSERT_TRUE(placing(playScene())) << rt::host::TreeDump::text(host.stage());
}

// Every sentence to the end of play; with wrongFirst, a wrong order before each right one.
inline void playAll(Player& player, bool wrongFirst) {
  while (SceneGame* s = playScene()) {
    int step = s->step;
    if (wrongFirst) {
      player.fill(s, true);
      player.waitForPlacing();
      ASSERT_TRUE(playScene());
      ASSERT_EQ(playScene()->step, step);
    }
    player.fill(playScene(), false);
    player.waitForPlacing();
    if (playScene()) {
      ASSERT_EQ(playScene()->step, step + 1);
    }
  }
}

// The score of every sentence of the play laid right the first time.
inline int allRight() {
  int total = 0;
  SceneGame* s = playScene();
  auto& list = GameSingleton::I()->wordList;
  for (int i = 0; i < s->sentences; ++i)
    total += 10 * static_cast<int>(list[static_cast<std::size_t>(i)]->wordList.size());
  return total;
}

// From the cover to the end scene of every sentence right; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host));
  Referee referee;
  Player player(host.stage(), [&host](int n) { host.stepFrames(n); });
  int total = allRight();
  int sentences = playScene()->sentences;
  ASSERT_NO_FATAL_FAILURE(playAll(player, false));
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.crossings, sentences);
  EXPECT_EQ(referee.falls, 0);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(GameSingleton::I()->gameScore, total);
  score = total;
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace plktest
