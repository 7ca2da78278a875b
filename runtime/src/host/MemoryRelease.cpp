/*
 * Returns free heap memory to the system some frames after a scope notice, and reads memory
 * figures from Linux.
 */
#include "rt/host/MemoryRelease.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "rt/core/Scope.h"
#include "rt/text/FontCaches.h"

namespace rt::host {

namespace {
long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string k = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(k, 0) == 0) return std::stol(line.substr(k.size()));
  return 0;
}
}  // namespace

MemoryRelease::MemoryRelease() {
  // mallopt acts on the whole process, so the static runs it once.
  static const bool fixed = mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD) == 1;
  (void)fixed;
  // Another notice restarts the countdown, so a burst ends in one trim.
  watch_ = scope::watch([this](scope::Id) { countdown_ = TRIM_DELAY_FRAMES; });
}

MemoryRelease::~MemoryRelease() { scope::unwatch(watch_); }

void MemoryRelease::frame() {
  // 0 is idle; a countdown of 3 trims on the third frame.
  if (countdown_ == 0 || --countdown_ > 0) return;
  text::FontCaches::release();  // the game's scaled text, before the trim
  malloc_trim(0);
  ++trims_;
}

long MemoryRelease::residentKb() { return statusKb("VmRSS"); }
long MemoryRelease::peakKb() { return statusKb("VmHWM"); }

}  // namespace rt::host
