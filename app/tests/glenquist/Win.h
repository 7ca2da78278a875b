#pragma once
// The winning play of the word cards with pictures on the real app, from its
// cover to the end scene: every asked word answered with its card. This
// game's app test and the run of every game share it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/glenquist/SceneEnd.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace glqtest {

inline games::glenquist::SceneEnd* endOf() {
  return dynamic_cast<games::glenquist::SceneEnd*>(framework::manager::SceneManager::I()->scene());
}

// Cover → start → count-in → the rows slid in.
inline void coverToPlay(rt::host::HeadlessHost& host) {
  rt::DisplayObject* start = rt::host::ScriptRunner::findVisible(host.stage(), "start_btn");
  ASSERT_NE(start, nullptr) << rt::host::TreeDump::text(host.stage());
  testkit::tapAt(host, start);
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host.stage());
  host.stepFrames(13);
}

// Taps a card on the screen and waits for its flight (and a flight back).
inline void answer(rt::host::HeadlessHost& host, CardCn* c) {
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 14 && c->tween(); ++i) host.stepFrame();  // a child taps a card that stands still
  testkit::tapAt(host, c->content.get());
  ASSERT_EQ(playScene()->flying.get(), c) << "the tap reached the card";
  for (int i = 0; i < 30 && playScene() && !playScene()->isOver &&
                  (playScene()->flying || !framework::manager::GameManager::I()->canClick);
       ++i)
    host.stepFrame();
}

// From the cover to the end scene of every word right; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host));
  int words = playScene()->total;
  EXPECT_GE(words, 8);
  while (playScene() && !playScene()->isOver) ASSERT_NO_FATAL_FAILURE(answer(host, rightCard(playScene())));
  ASSERT_NE(playScene(), nullptr);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(GameSingleton::I()->gameScore, 100 * words);
  score = 100 * words;
  for (int i = 0; i < 24 * 5 && !endOf(); ++i) host.stepFrame();
  ASSERT_NE(endOf(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace glqtest
