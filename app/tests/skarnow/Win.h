#pragma once
// The winning play of the fish shooting on the real app, from its cover to
// the end scene: aim at the asked fish, every hit checked by the referee.
// This game's app test and the run of every game share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/SceneManager.h"
#include "games/skarnow/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace skntest {

inline SceneGame* playOf() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }
inline games::skarnow::SceneEnd* endOf() {
  return dynamic_cast<games::skarnow::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

// The cover's start → the count-in → play.
inline void coverToPlay(rt::host::HeadlessHost& host) {
  rt::DisplayObject* start = rt::host::ScriptRunner::findVisible(host.stage(), "start_btn");
  ASSERT_NE(start, nullptr) << rt::host::TreeDump::text(host.stage());
  testkit::tapAt(host, start);
  for (int i = 0; i < 24 * 10 && !(playOf() && playOf()->playing()); ++i) host.stepFrame();
  ASSERT_TRUE(playOf() && playOf()->playing()) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the end scene of a won play; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host));
  Referee referee;
  Player player(host.stage(), [&host](int n) { host.stepFrames(n); });
  while (playOf() && !playOf()->isOver)
    if (!player.shoot()) host.stepFrame();
  ASSERT_NE(playOf(), nullptr);
  auto& g = *GameSingleton::I();
  EXPECT_TRUE(g.win);
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_GE(referee.asked, 3);
  score = g.gameScore;
  EXPECT_GT(score, 0);
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace skntest
