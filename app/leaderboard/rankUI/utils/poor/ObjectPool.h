#pragma once
// The front end's pools: free lists by exact class, last in first out, that
// live as long as the app; nothing is reset going in or out, and an object
// returned twice stands there twice (the pool kit's ClassPool). The
// transport's timer pool (uitl/pools) is the same kit with a table of its own.
#include "poolkit/ClassPool.h"

namespace leaderboard::rankUI::utils::poor {

struct FrontEndPools;
using ObjectPool = poolkit::ClassPool<FrontEndPools>;
using poolkit::construct;

}  // namespace leaderboard::rankUI::utils::poor
