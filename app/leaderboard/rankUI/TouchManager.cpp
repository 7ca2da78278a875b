/*
 * Ties the second stage's child input to the CLOSE_TOUCH and OPEN_TOUCH events that UIManager
 * sends with its dim rectangles. The stage is held weakly and locked at each event, so one that is
 * gone is skipped.
 */
#include "leaderboard/rankUI/TouchManager.h"

#include <memory>

#include "leaderboard/rankUI/UIManager.h"
#include "leaderboard/rankUI/event/RankEvent.h"
#include "leaderboard/rankUI/event/RankEventDispatcher.h"
#include "rt/core/Singletons.h"

namespace leaderboard::rankUI {

namespace {
std::unique_ptr<TouchManager>& slot() {
  static auto* s = new std::unique_ptr<TouchManager>();
  return *s;
}
}  // namespace

TouchManager& TouchManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::make_unique<TouchManager>(); }, [] { slot().reset(); }, 0);
}

void TouchManager::init(rt::Stage* secondStage) {
  // A repeated init would register both listeners a second time.
  if (done_) return;
  done_ = true;
  secondStage_ = secondStage;
  auto& bus = event::RankEventDispatcher::I();
  bus.addEventListener(event::RankEvent::CLOSE_TOUCH, [this](rt::Event&) {
    if (auto s = secondStage_.lock()) s->setMouseChildren(false);
  });
  bus.addEventListener(event::RankEvent::OPEN_TOUCH, [this](rt::Event&) {
    auto s = secondStage_.lock();
    // OPEN_TOUCH follows the removal of either rectangle, so a box closed while the loading
    // indicator is up must not reopen the stage.
    if (s && !UIManager::I().box && !UIManager::I().loading) s->setMouseChildren(true);
  });
}

}  // namespace leaderboard::rankUI
