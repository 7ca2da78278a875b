#pragma once
// The winning play of the mosquito game on the real app, from its cover to
// the end scene: every question answered with the right mosquito, each
// answer checked against the scoring rules. This game's app test and the run
// of every game share it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/SceneManager.h"
#include "games/mizzard/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace mzdtest {

inline games::mizzard::SceneEnd* endOf() {
  return dynamic_cast<games::mizzard::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

inline Player playerOn(rt::host::HeadlessHost& host) {
  return Player(host.stage(), [&host](int n) { host.stepFrames(n); });
}

// The cover's start → count-in → the first question open.
inline void coverToPlay(rt::host::HeadlessHost& host) {
  rt::DisplayObject* start = rt::host::ScriptRunner::findVisible(host.stage(), "start_btn");
  ASSERT_NE(start, nullptr) << rt::host::TreeDump::text(host.stage());
  testkit::tapAt(host, start);
  for (int i = 0; i < 24 * 10 && !playScene(); ++i) host.stepFrame();
  ASSERT_NE(playScene(), nullptr) << rt::host::TreeDump::text(host.stage());
  ASSERT_TRUE(playerOn(host).waitOpen());
}

// From the cover (a second to look at it) to the end scene of every answer
// right; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  host.advance(1000);
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host));
  Player p = playerOn(host);
  while (playScene() && p.answer(true)) {
  }
  for (auto& f : p.faults) ADD_FAILURE() << f;
  auto& g = *GameSingleton::I();
  EXPECT_TRUE(g.win);
  int total = std::min<int>(10, static_cast<int>(g.wordList.size()));
  EXPECT_EQ(p.taps, total);
  EXPECT_EQ(g.gameScore, 100 * total);
  score = g.gameScore;
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace mzdtest
