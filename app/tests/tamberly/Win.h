#pragma once
// The winning play of the word-card matching on the real app, from its cover
// to the end scene: every pair matched right on both boards, each checked
// against the scoring rules. This game's app test and the run of every game
// share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/tamberly/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace tmbtest {

inline games::tamberly::SceneEnd* endOf() {
  return dynamic_cast<games::tamberly::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

// A player tapping the centres of objects on the host's stage.
inline Player playerOn(rt::host::HeadlessHost& host) {
  return Player(
      [&host](rt::DisplayObject* o) {
        rt::Rectangle r = o->getBounds(&host.stage());
        host.tap(r.x + r.width / 2, r.y + r.height / 2);
      },
      [&host](int n) { host.stepFrames(n); });
}

// Cover → start → count-in → the first board open.
inline void coverToPlay(rt::host::HeadlessHost& host) {
  rt::DisplayObject* start = rt::host::ScriptRunner::findVisible(host.stage(), "start_btn");
  ASSERT_NE(start, nullptr) << rt::host::TreeDump::text(host.stage());
  testkit::tapAt(host, start);
  for (int i = 0; i < 24 * 10 && !(playScene() && framework::manager::GameManager::I()->canClick); ++i)
    host.stepFrame();
  ASSERT_TRUE(playScene() && framework::manager::GameManager::I()->canClick) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the end scene of every pair right; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host));
  Player p = playerOn(host);
  p.playAll(false);
  for (auto& f : p.faults) ADD_FAILURE() << f;
  auto& g = *GameSingleton::I();
  int n = static_cast<int>(g.wordList.size());
  EXPECT_EQ(p.rights, n);
  EXPECT_TRUE(g.win);
  EXPECT_EQ(g.gameScore, 100 * n);
  score = g.gameScore;
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace tmbtest
