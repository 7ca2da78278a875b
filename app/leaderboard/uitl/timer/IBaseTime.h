#pragma once
// What the millisecond clock drives: a step by elapsed milliseconds, a period
// that picks the timer's group, and a way to leave the clock.
namespace leaderboard::uitl::timer {

class IBaseTime {
 public:
  virtual ~IBaseTime() = default;
  virtual void run(int elapsedMs) = 0;
  virtual int delay() const = 0;
  virtual void dispose() = 0;
};

}  // namespace leaderboard::uitl::timer
