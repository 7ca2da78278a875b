#pragma once
// Bytes held by the renderer's cached rasters, for memory benchmarks.
#include <cstddef>

namespace rt::render {

std::size_t liveRasterBytes();      // now
std::size_t liveRasterPeakBytes();  // the most at once so far

}  // namespace rt::render
