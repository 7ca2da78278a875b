#pragma once
// The game's 1024 x 768 stage fitted into each design size, letterboxed and
// stretched: where its root stands, its scale, and the size it shows at (the
// mask's).
#include <vector>

namespace hosttest {

struct FitCase {
  int w, h;  // the design size
  bool letterbox;
  double x, y, sx, sy, width, height;
};

inline const std::vector<FitCase> FIT_CASES{
    {1024, 768, true, 0, 0, 1, 1, 1024, 768},
    {1024, 768, false, 0, 0, 1, 1, 1024, 768},
    {960, 640, true, 160.0 / 3, 0, 5.0 / 6, 5.0 / 6, 2560.0 / 3, 640},
    {960, 640, false, 0, 0, 0.9375, 5.0 / 6, 960, 640},
    {1136, 640, true, 424.0 / 3, 0, 5.0 / 6, 5.0 / 6, 2560.0 / 3, 640},
    {1136, 640, false, 0, 0, 1.109375, 5.0 / 6, 1136, 640},
};

}  // namespace hosttest
