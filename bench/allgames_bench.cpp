// The memory of the run of every game (allgames_tests: the real app headless,
// each building in turn, each game played to its result, back to the map),
// drawing every frame as a window would: the whole run in a process of its
// own. Counters: peak_rss_mb (the kernel's peak), growth_mb (resident after
// the last game minus after the first), map_mb (resident on the map), the
// live rasters (rasters_peak_mb, rasters_end_mb). Goal: peak under 100 MB.
#include <cstdio>

#include "AllGamesRun.h"

int main(int argc, char** argv) {
  constexpr double GOAL_MB = 100;
  return allgamesrun::benchmarkMain(
      argc, argv, "BM_AllGamesRunPeakMemory", ALLGAMES_TESTS, {"KELVARA_ALLGAMES_DRAW=1"}, false,
      [](const allgamesrun::Memory& worst) {
        std::printf(
            "run of every game, headless, drawing every frame: peak %.1f MB (goal: under %.0f MB), growth %.1f MB\n",
            worst.peakMb, GOAL_MB, worst.growthMb);
      });
}
