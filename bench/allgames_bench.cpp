// The memory of the run of every game (allgames_tests: the real app headless,
// each building in turn, each game played to its result, back to the map),
// drawing every frame as a window would: the whole run in a process of its
// own. Counters: peak_rss_mb (the kernel's peak), growth_mb (resident after
// the last game minus after the first), map_mb (resident on the map), the
// live rasters (rasters_peak_mb, rasters_end_mb). Goal: peak under 100 MB.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "AllGamesRun.h"

namespace {

constexpr double GOAL_MB = 100;
allgamesrun::Memory worst;

void BM_AllGamesRunPeakMemory(benchmark::State& state) {
  worst = allgamesrun::measure(state, ALLGAMES_TESTS, {"KELVARA_ALLGAMES_DRAW=1"}, false);
}

}  // namespace

// A few whole runs (each some seconds, several times that under the sanitizers); the worst one counts.
BENCHMARK(BM_AllGamesRunPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (worst.peakMb > 0)
    std::printf(
        "run of every game, headless, drawing every frame: peak %.1f MB (goal: under %.0f MB), growth %.1f MB\n",
        worst.peakMb, GOAL_MB, worst.growthMb);
  return 0;
}
