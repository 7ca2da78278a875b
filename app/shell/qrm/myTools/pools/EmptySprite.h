#pragma once
// A plain container with its own drawing, for shades and backdrops; it comes
// from the shell pool and hands itself back there.
#include "rt/display/Sprite.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace shell::qrm::myTools::pools {

class EmptySprite : public rt::Sprite {
 public:
  SHELL_CLASS(EmptySprite)
  // Resets itself and returns to the shell pool.
  void dispose();
};

}  // namespace shell::qrm::myTools::pools
