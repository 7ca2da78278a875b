#pragma once
// Gives freed memory back to the system, for hosts that run game after game.
// Large blocks (rasters, decoded sounds) get mappings of their own, unmapped
// when freed: the threshold is fixed, where glibc would raise it after each
// such free and keep the next ones on the heap. A few frames after a scope
// closes (a game's end), once what it held is gone, the fonts held over from
// scaled text are let go (rt/text/FontCaches.h) and the heap is trimmed.
#include <cstdint>

namespace rt::host {

class MemoryRelease {
 public:
  static constexpr int MMAP_THRESHOLD = 256 * 1024;  // bytes
  static constexpr int TRIM_DELAY_FRAMES = 2;

  MemoryRelease();  // fixes the threshold (once per process), watches scopes closing
  ~MemoryRelease();
  MemoryRelease(const MemoryRelease&) = delete;
  MemoryRelease& operator=(const MemoryRelease&) = delete;

  // Once a frame: trims the heap when a scope closed TRIM_DELAY_FRAMES ago.
  void frame();
  int trims() const { return trims_; }

  // Of this process, from /proc/self/status in KiB (0 when unreadable):
  // resident now (VmRSS) and at its peak (VmHWM).
  static long residentKb();
  static long peakKb();

 private:
  std::uint64_t watch_ = 0;
  int countdown_ = 0;  // frames to the trim; 0: none due
  int trims_ = 0;
};

}  // namespace rt::host
