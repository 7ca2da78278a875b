#pragma once
// A runtime on the virtual clock, the headless sound recorder, the asset
// libraries of the framework and the word games, and the install root set
// to the source tree (lib2/que is the real question library).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/audio/HeadlessAudio.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

class WordkitTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  static std::string fixtures() { return WORDKIT_FIXTURES; }
  static std::string sourceRoot() { return KELVARA_SOURCE_ROOT; }
  // Ends whatever a test left of a game and forgets the host record.
  static void resetGames();
  rt::Stage& stage() { return runtime.stage(); }
  void frames(int n);
  void advance(std::int64_t ms) { runtime.advance(ms); }
  void tap(double x, double y);
  // Taps the centre of a display object in stage coordinates.
  void tapObject(rt::DisplayObject* o);
  // Sound names started since the log was last cleared, in order.
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;
  // The text of a file read through the platform (byte-order mark dropped).
  std::string readText(const std::string& relPath);

  rt::Runtime runtime;
  rt::HeadlessAudio audio;
  int baseline = 0;
};
