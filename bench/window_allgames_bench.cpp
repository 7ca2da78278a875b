// The memory of the run of every game through the window host: allgames_tests
// shown in a window of SDL's dummy video driver (the renderer drawing every
// frame, the damaged areas presented, the sounds played through SDL_mixer on
// the dummy audio driver), in a process of its own. Counters: peak_rss_mb
// (the kernel's peak), growth_mb (resident after the last game minus after
// the first), map_mb (resident on the map), the live rasters
// (rasters_peak_mb, rasters_end_mb) and the sounds held, decoded or streamed
// (sounds_peak_mb the most at once, sounds_end_mb after the last game).
// Goals: peak at most 150 MB, growth at most 15 MB, the map at most 100 MB.
#include <cstdio>

#include "AllGamesRun.h"

int main(int argc, char** argv) {
  constexpr double PEAK_GOAL_MB = 150, GROWTH_GOAL_MB = 15, MAP_GOAL_MB = 100;
  return allgamesrun::benchmarkMain(
      argc, argv, "BM_WindowAllGamesRun", ALLGAMES_TESTS,
      {"KELVARA_ALLGAMES_WINDOW=1", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, true,
      [](const allgamesrun::Memory& worst) {
        std::printf(
            "run of every game through the window host: peak %.1f MB (goal: at most %.0f MB), growth %.1f MB "
            "(at most %.0f MB), map %.1f MB (at most %.0f MB)\n",
            worst.peakMb, PEAK_GOAL_MB, worst.growthMb, GROWTH_GOAL_MB, worst.mapMb, MAP_GOAL_MB);
      });
}
