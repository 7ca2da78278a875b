#pragma once
// The failure record that error callbacks receive.
//   state -1: transfer failure (error: the transfer's notice, or none)
//   state -2: unreadable reply (error: its text) or refused by a client check (error: the code)
//   state  1: error reported by the service (error: its code)
#include "rt/core/Value.h"

namespace leaderboard::s {

struct SError {
  rt::Value dataEx;
  int type = 0;
  rt::Value error;
  int state = 0;
};

}  // namespace leaderboard::s
