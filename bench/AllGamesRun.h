#pragma once
// The run of every game (allgames_tests: the real app, each building in turn,
// each game played to its result, back to the map) in a process of its own,
// with more environment variables, and the memory it reports: resident after
// the map and after each game, the peak, live rasters and decoded sounds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace allgamesrun {

struct Memory {
  double peakMb = 0;                           // the most resident at once (VmHWM, the child's ru_maxrss)
  double growthMb = 0;                         // resident after the last game minus after the first
  double mapMb = 0;                            // resident on the map before the first game
  double rastersPeakMb = 0, rastersEndMb = 0;  // live rasters: the most, after the last game
  double soundsPeakMb = 0, soundsEndMb = 0;    // sounds held: the most at once, after the last game
  int games = 0;
};

inline double mb(double bytes) { return bytes / (1024.0 * 1024.0); }

// The value of "key=N" in a report line, -1 when missing.
inline double field(const std::string& line, const std::string& key) {
  std::size_t at = line.find(" " + key + "=");
  return at == std::string::npos ? -1 : std::stod(line.substr(at + key.size() + 2));
}

// Runs program (output dropped) with env added ("NAME=VALUE"); null when it failed.
inline std::optional<Memory> run(const std::string& program, std::vector<std::string> env) {
  const std::string reportPath = "/tmp/kelvara-allgames-" + std::to_string(getpid()) + ".txt";
  std::remove(reportPath.c_str());
  env.push_back("KELVARA_MEMORY_REPORT=" + reportPath);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string filter = "--gtest_filter=AllGames.*";
  char* argv[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
  pid_t pid = 0;
  int err = posix_spawn(&pid, program.c_str(), &io, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&io);
  if (err != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  Memory m;
  m.peakMb = usage.ru_maxrss / 1024.0;
  std::ifstream in(reportPath);
  std::string line;
  double first = -1, last = -1;
  while (std::getline(in, line)) {
    std::string when = line.substr(0, line.find(' '));
    if (when == "peak") {
      m.peakMb = std::max(m.peakMb, field(line, "peak_kb") / 1024.0);
      m.rastersPeakMb = mb(field(line, "rasters"));
      m.soundsPeakMb = mb(std::max(0.0, field(line, "sounds")));
      continue;
    }
    double rss = field(line, "rss_kb") / 1024.0;
    if (when == "map") {
      m.mapMb = rss;
      continue;
    }
    ++m.games;
    if (first < 0) first = rss;
    last = rss;
    m.rastersEndMb = mb(field(line, "rasters"));
    m.soundsEndMb = mb(field(line, "sounds"));
  }
  std::remove(reportPath.c_str());
  if (m.games == 0) return std::nullopt;
  m.growthMb = last - first;
  return m;
}

// Runs program once per iteration with env added; the counters of the run
// with the highest peak (sounds too when asked). The worst run, or a run with
// peakMb 0 when one failed.
inline Memory measure(benchmark::State& state, const std::string& program, const std::vector<std::string>& env,
                      bool sounds) {
  Memory worst;
  for (auto _ : state) {
    auto m = run(program, env);
    if (!m) {
      state.SkipWithError(("the run of every game failed or could not start: " + program).c_str());
      return Memory{};
    }
    if (m->peakMb >= worst.peakMb) worst = *m;
  }
  state.counters["peak_rss_mb"] = worst.peakMb;
  state.counters["growth_mb"] = worst.growthMb;
  state.counters["map_mb"] = worst.mapMb;
  state.counters["rasters_peak_mb"] = worst.rastersPeakMb;
  state.counters["rasters_end_mb"] = worst.rastersEndMb;
  if (sounds) {
    state.counters["sounds_peak_mb"] = worst.soundsPeakMb;
    state.counters["sounds_end_mb"] = worst.soundsEndMb;
  }
  return worst;
}

// The program's main: the benchmark name, whose iterations are a few whole
// runs of program with env added (each some seconds, several times that under
// the sanitizers), the worst one counting; then summary(worst) when a run was
// measured.
template <class Summary>
int benchmarkMain(int argc, char** argv, const char* name, const std::string& program,
                  const std::vector<std::string>& env, bool sounds, Summary summary) {
  Memory worst;
  benchmark::RegisterBenchmark(name, [&](benchmark::State& state) { worst = measure(state, program, env, sounds); })
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (worst.peakMb > 0) summary(worst);
  return 0;
}

}  // namespace allgamesrun
