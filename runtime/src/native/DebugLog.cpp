/*
 * Keeps debug lines in one process-wide list and can repeat them on stderr. clear empties the list
 * but leaves the echo setting as it was.
 */
#include "rt/native/DebugLog.h"

#include <cstdio>

namespace rt::native {

namespace {
struct State {
  std::vector<std::string> lines;
  bool echo = false;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void DebugLog::write(std::string line) {
  // Printed first, because the next statement moves the line away.
  if (state().echo) std::fprintf(stderr, "%s\n", line.c_str());
  state().lines.push_back(std::move(line));
}
const std::vector<std::string>& DebugLog::lines() { return state().lines; }

bool DebugLog::contains(const std::string& line) {
  for (auto& l : state().lines)
    if (l == line) return true;
  return false;
}

std::string DebugLog::text() {
  std::string t;
  for (auto& l : state().lines) t += l + "\n";
  return t;
}

void DebugLog::clear() { state().lines.clear(); }
void DebugLog::setEcho(bool toStderr) { state().echo = toStderr; }

}  // namespace rt::native
