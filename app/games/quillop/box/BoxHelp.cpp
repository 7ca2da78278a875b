#include "games/quillop/box/BoxHelp.h"

#include "framework/event/GameEventDispatcher.h"

namespace games::quillop::box {

void BoxHelp::close() {
  // The box is gone after the first send; the second goes out on the bus alone.
  rt::Ref<BoxHelp> keep(this);
  BoxBase::close();
  framework::event::GameEventDispatcher::send(framework::event::GameEvent::RESUME_GAME);
}

}  // namespace games::quillop::box
