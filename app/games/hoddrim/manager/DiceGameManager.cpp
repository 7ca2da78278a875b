/*
 * Runs the turns of a race: whose turn it is, the throw, what the landing cell does and the pause
 * before the next player. playDice() reports its number through END_DICE; checkGrip() opens a
 * cut-scene, lottery or question box, whose callback moves the piece again or ends the turn. The
 * index step is shared state: Movie and BoxWin find their player through it. A single timer slot,
 * delay_, holds the waiting turn change.
 */
#include "games/hoddrim/manager/DiceGameManager.h"

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/ClassRef.h"
#include "framework/utils/Guarded.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/display/EffectDice.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/question/BoxQuestion.h"
#include "games/hoddrim/vo/GameVO.h"
#include "games/hoddrim/vo/NodeVO.h"
#include "rt/time/Runtime.h"

namespace games::hoddrim::manager {

using framework::event::GameEventDispatcher;
using framework::manager::GameController;
using framework::manager::GameManager;
using vo::GameVO;
using vo::MovieVO;
using vo::NodeVO;

DiceGameManager::~DiceGameManager() { clearDelay(); }

void DiceGameManager::destory() {
  // Tests for the instance first, then stops the waiting turn change before the singleton goes.
  if (exists()) I()->clearDelay();
  Singleton::destory();
}

// Null when step is outside the list, as with no participants; callers must test the result.
vo::PlayerVO* DiceGameManager::current() const {
  const auto& list = GameVO::I()->playerList;
  if (step < 0 || step >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(step)].get();
}

bool DiceGameManager::pending() const {
  return delay_ != 0 && rt::Runtime::exists() && rt::Runtime::current().timers().pending(delay_);
}

void DiceGameManager::clearDelay() {
  // The Runtime test lets the destructor run when no Runtime exists any more; the id is reset in
  // either case.
  if (delay_ != 0 && rt::Runtime::exists()) rt::clearTimeout(delay_);
  delay_ = 0;
}

// One slot for all delays: a new one cancels the one still waiting, so two calls to
// nextTurnLater() in a row change the player once.
void DiceGameManager::later(std::function<void()> fn, int ms) {
  clearDelay();
  delay_ = rt::setTimeout(framework::utils::guard(this,
                                                  [this, fn = std::move(fn)] {
                                                    // Cleared before fn runs, because fn may call
                                                    // later() itself and its new id must not be
                                                    // overwritten.
                                                    delay_ = 0;
                                                    fn();
                                                  }),
                          ms);
}

void DiceGameManager::nextTurnLater() {
  later([this] { changePlayer(); }, NEXT_TURN_DELAY);
}

void DiceGameManager::changePlayer() {
  rt::Ref<DiceGameManager> self(this);
  int n = static_cast<int>(GameVO::I()->playerList.size());
  // Without participants neither the index changes nor an event goes out.
  if (n == 0) return;
  // Wraps round: with 3 players, step 2 is followed by 0.
  step = step + 1 >= n ? 0 : step + 1;
  GameEventDispatcher::send(GameSingleton::CHANGE_PLAYER, rt::Value(step));
}

void DiceGameManager::playDice(int count) {
  rt::Ref<DiceGameManager> self(this);
  // Blocks clicks from the throw on; this method doesn't release them.
  GameManager::I()->canClick = false;
  GameManager::I()->startSound("hdm.s_dice");
  // A count from 1 to 6 is taken as the throw; a value outside that range, such as 0, asks for a
  // random one.
  int n = count >= 1 && count <= 6 ? count : static_cast<int>(framework::utils::MyMaths::getRandom(1, 6, true));
  throw_ = n;
  // END_DICE goes out from the effect's callback and not here, so the number isn't acted on before
  // the roll has been shown.
  GameController::I()->showEffect(framework::utils::classOf<display::EffectDice>(),
                                  framework::vo::AppVO::CENTER_POINT(), rt::Value(n), 1,
                                  [n] { GameEventDispatcher::send(GameSingleton::END_DICE, rt::Value(n)); });
}

// Applies the rule of a cell type to the current turn. Each path leads on, through a callback or
// through nextTurnLater(); a new branch must do the same, or the race stands still.
void DiceGameManager::checkGrip(int playerID, int nodeType) {
  rt::Ref<DiceGameManager> self(this);
  bool event = (nodeType >= NodeVO::TYPE_GO && nodeType <= NodeVO::TYPE_STOP) ||
               (nodeType >= NodeVO::TYPE_GO2 && nodeType <= NodeVO::TYPE_BACK4);
  if (event) {
    MovieVO mv = GameSingleton::getMovieInfo(playerID, nodeType);
    // Kept in fields because onMovieEnd() runs later and has no arguments to receive them.
    movieType_ = mv.type;
    movieCount_ = mv.count;
    MovieManager::I()->loadMovie(rt::Value::list({mv.url, mv.msg}),
                                 framework::utils::guard(this, [this] { onMovieEnd(); }));
    return;
  }
  if (nodeType == NodeVO::TYPE_LOTTERY) {
    GameController::I()->showBox(framework::utils::classOf<box::BoxLottery>(),
                                 rt::Value(rt::Callback(framework::utils::guard(this, [this](const rt::Value& type) {
                                   // The type drawn is handled as if the piece had landed on such
                                   // a cell, so a drawn event plays its cut-scene. The player is
                                   // looked up again, as the box may close after the list has
                                   // changed.
                                   if (!current()) return;
                                   checkGrip(current()->id, static_cast<int>(type.toInt()));
                                 }))));
    return;
  }
  vo::PlayerVO* p = current();
  // A question is put to a person, and just when there are questions to draw from.
  if (nodeType == NodeVO::TYPE_QUESTION && p && p->type == vo::PlayerVO::TYPE_PLAYER &&
      !GameSingleton::I()->queList.empty()) {
    GameController::I()->showBox(framework::utils::classOf<question::BoxQuestion>(),
                                 rt::Value(rt::Callback(framework::utils::guard(
                                     this, [this](const rt::Value& isRight) { onAnswer(isRight.toBool()); }))));
    return;
  }
  // The computer on a question cell, a question cell without questions, and
  // any type without a rule of its own: the turn ends as on a plain cell.
  nextTurnLater();
}

void DiceGameManager::onMovieEnd() {
  rt::Ref<DiceGameManager> self(this);
  vo::PlayerVO* p = current();
  if (!p) return;
  // A move without a piece on the board falls through to the last branch, so the turn still passes
  // on.
  if (movieType_ == MovieVO::TYPE_GO && p->player) {
    // No turn change is scheduled here: the piece reports the end of its walk with END_RUN.
    p->player->run(movieCount_);
  } else if (movieType_ == MovieVO::TYPE_BACK && p->player) {
    // run() takes its direction from the sign, so a count of 3 walks three cells back, or fewer if
    // the start is nearer.
    p->player->run(-movieCount_);
  } else if (movieType_ == MovieVO::TYPE_STOP) {
    // Added, not set, so a second stop counts on top of one not yet served: 1 left plus 2 gives 3.
    p->stopCount += movieCount_;
    nextTurnLater();
  } else {
    nextTurnLater();
  }
}

void DiceGameManager::onAnswer(bool isRight) {
  vo::PlayerVO* p = current();
  // A right answer repeats the last move by the cells really walked; after a throw of 4 that
  // wasn't cut short, the piece goes 4 further. A wrong answer, or no piece to move, ends the
  // turn.
  if (isRight && p && p->player) p->player->run(p->player->diceCount);
  else nextTurnLater();
}

}  // namespace games::hoddrim::manager
