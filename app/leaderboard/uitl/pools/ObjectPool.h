#pragma once
// The transport's own pool of time-out timers: the same design as the front
// end's pools, a registry of its own.
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"

namespace leaderboard::uitl::pools {

struct TimerPools;
using ObjectPool = rankUI::utils::poor::BasicObjectPool<TimerPools>;
using rankUI::utils::poor::construct;

}  // namespace leaderboard::uitl::pools
