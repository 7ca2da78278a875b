#pragma once
// A word game's state singleton is the framework's game singleton.
#include "framework/utils/Singleton.h"

namespace games::wordkit {

template <class T>
using StateSingleton = framework::utils::Singleton<T>;

}  // namespace games::wordkit
