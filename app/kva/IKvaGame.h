#pragma once
// What the host sees of a hosted mini-game.
#include <string>

#include "rt/core/Value.h"

namespace kva {

class IKvaGame {
 public:
  virtual ~IKvaGame() = default;
  // Called once, after the host has put the game root into its own container.
  virtual void init(const std::string& jobPath = "", const std::string& quePath = "",
                    const rt::Value& data = rt::Value()) = 0;
  // Called once, before the host takes the root out of its display tree.
  virtual void destroy() = 0;
};

}  // namespace kva
