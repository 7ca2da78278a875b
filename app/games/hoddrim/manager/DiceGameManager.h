#pragma once
// The turn engine: whose turn it is, the throw of the die, and what a landing
// on a special cell leads to (a cut-scene and a move or turns to sit out, the
// lottery wheel, the question box).
#include <functional>

#include "framework/utils/Singleton.h"
#include "games/hoddrim/vo/PlayerVO.h"
#include "rt/time/TimerQueue.h"

namespace games::hoddrim::manager {

class DiceGameManager : public rt::Object, public framework::utils::Singleton<DiceGameManager> {
 public:
  static constexpr int NEXT_TURN_DELAY = 1500;

  ~DiceGameManager() override;
  // Cancels the engine's pending call and forgets the engine.
  static void destory();

  // Index in GameVO's playerList of the participant whose turn it is.
  int step = -1;

  void changePlayer();
  // count 1 to 6 is the throw; any other value draws one.
  void playDice(int count = 0);
  void checkGrip(int playerID, int nodeType);

  // The participant whose turn it is, or null.
  vo::PlayerVO* current() const;
  int lastThrow() const { return throw_; }
  int movieType() const { return movieType_; }
  int movieCount() const { return movieCount_; }
  bool pending() const;

 private:
  void later(std::function<void()> fn, int ms);
  void clearDelay();
  void nextTurnLater();
  void onMovieEnd();
  void onAnswer(bool isRight);

  int throw_ = 0;
  rt::TimerId delay_ = 0;
  int movieType_ = 0;
  int movieCount_ = 0;
};

}  // namespace games::hoddrim::manager
