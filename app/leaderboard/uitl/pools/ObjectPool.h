#pragma once
// The transport's own pool of time-out timers: the pool kit's ClassPool, as
// the front end's pools (rankUI/utils/poor), with a table of its own.
#include "poolkit/ClassPool.h"

namespace leaderboard::uitl::pools {

struct TimerPools;
using ObjectPool = poolkit::ClassPool<TimerPools>;
using poolkit::construct;

}  // namespace leaderboard::uitl::pools
