#pragma once
// The winning play of the flying pigs on the real app, from its cover to the
// end scene: every wing dragged onto its pig, the best score. This game's app
// test and the run of every game share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/SceneManager.h"
#include "games/gorrimay/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace grmtest {

inline games::gorrimay::SceneEnd* endOf() {
  return dynamic_cast<games::gorrimay::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

// Cover → start → count-in.
inline void coverToPlay(rt::host::HeadlessHost& host) {
  rt::DisplayObject* start = rt::host::ScriptRunner::findVisible(host.stage(), "start_btn");
  ASSERT_NE(start, nullptr) << rt::host::TreeDump::text(host.stage());
  testkit::tapAt(host, start);
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the end scene of every wing right; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host));
  Player p(host.stage(), [&host](int n) { host.stepFrames(n); });
  p.playToEnd(false);
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(playScene()->isOver());
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(p.rights, 40);
  score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 4000);
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace grmtest
