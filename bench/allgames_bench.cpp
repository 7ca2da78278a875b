// The peak resident memory of the run of every game (allgames_tests: the real
// app headless, each building in turn, each game played to its result, back
// to the map): the whole run in a process of its own, its peak as the kernel
// counts it (ru_maxrss of the finished child). Goal: under 100 MB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

constexpr double GOAL_MB = 100;
double peakMb = 0;

// Runs the program with its output dropped; its peak resident memory in KiB, or -1 when it failed.
long peakOfRun(const std::string& program) {
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string filter = "--gtest_filter=AllGames.*";
  char* argv[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
  pid_t pid = 0;
  int err = posix_spawn(&pid, program.c_str(), &io, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&io);
  if (err != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

void BM_AllGamesRunPeakMemory(benchmark::State& state) {
  long peakKb = 0;
  for (auto _ : state) {
    long kb = peakOfRun(ALLGAMES_TESTS);
    if (kb < 0) {
      state.SkipWithError("the run of every game failed or could not start: " ALLGAMES_TESTS);
      return;
    }
    peakKb = std::max(peakKb, kb);
  }
  peakMb = peakKb / 1024.0;
  state.counters["peak_MB"] = peakMb;
}

}  // namespace

// A few whole runs: each takes about a second (several under the sanitizers).
BENCHMARK(BM_AllGamesRunPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (peakMb > 0)
    std::printf("peak resident memory of the run of every game: %.1f MB (goal: under %.0f MB)\n", peakMb, GOAL_MB);
  return 0;
}
