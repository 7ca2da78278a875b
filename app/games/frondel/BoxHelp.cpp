#include "games/frondel/BoxHelp.h"

#include "framework/event/GameEventDispatcher.h"

namespace games::frondel {

using framework::event::GameEvent;

void BoxHelp::build() {
  BoxBase::build();
  dispatch(GameEvent::PAUSE_GAME);
}

void BoxHelp::close() {
  rt::Ref<BoxHelp> self(this);
  // Hiding destroys this box: nothing of it is used after.
  BoxBase::close();
  framework::event::GameEventDispatcher::send(GameEvent::RESUME_GAME);
}

}  // namespace games::frondel
