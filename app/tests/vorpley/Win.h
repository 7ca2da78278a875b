#pragma once
// The winning play of the spelling machine on the real app, from its cover to
// the end scene: difficulty 2, every blank filled with its letter, every
// letter and word checked by the referee. This game's app test and the run
// of every game share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/SceneManager.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace vrptest {

inline games::vorpley::SceneCover* coverOf() {
  return dynamic_cast<games::vorpley::SceneCover*>(framework::manager::SceneManager::I()->scene());
}
inline games::vorpley::SceneEnd* endOf() {
  return dynamic_cast<games::vorpley::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

// Taps the first visible object of that name where a child would: its centre.
// The cover's difficulty, start, the count-in.
inline void coverToPlay(rt::host::HeadlessHost& host, int difficult) {
  ASSERT_NE(coverOf(), nullptr);
  ASSERT_TRUE(testkit::tapName(host, "level" + std::to_string(difficult)));
  EXPECT_EQ(coverOf()->levels[difficult - 1]->currentFrame(), 2);
  ASSERT_TRUE(testkit::tapName(host, "start_btn")) << rt::host::TreeDump::text(host.stage());
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->started()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->started()) << rt::host::TreeDump::text(host.stage());
  EXPECT_EQ(GameSingleton::I()->difficult, difficult);
}

// From the cover to the end scene of every word spelt right; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host, 2));
  Referee referee;
  Player p(host.stage(), [&host](int n) { host.stepFrames(n); });
  int total = playScene()->totalStep;
  // Each call passes a frame; ten minutes of play is far beyond any winning one.
  for (int i = 0; i < 24 * 600 && playScene() && !GameSingleton::I()->win; ++i) p.pressRight();
  ASSERT_TRUE(GameSingleton::I()->win) << "the play did not end";
  for (auto& f : referee.faults) ADD_FAILURE() << f;
  EXPECT_EQ(referee.words, total);
  EXPECT_EQ(referee.wrongs, 0);
  score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 10 * 2 * referee.blanks);
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace vrptest
