/*
 * Answers platform questions by searching the device's version and os texts, and matches a stage's
 * ratio to one of three design sizes, written to the static fields that CENTER_POINT reads.
 */
#include "shell/mobileTool/vo/AppVO.h"

#include <cmath>

#include "rt/native/Device.h"

namespace shell::mobileTool::vo {

bool AppVO::ANDROID() { return rt::native::Device::version().find("AND") != std::string::npos; }
bool AppVO::IS_PC() { return rt::native::Device::os().find("Windows") != std::string::npos; }
bool AppVO::IS_IPAD() { return rt::native::Device::os().find("iPad") != std::string::npos; }

void AppVO::initScreen(double w, double h) {
  // A zero or negative height counts as ratio 1, which is not above 1, so such a stage and a
  // square one take the portrait branch: class 1, 768 x 1024.
  double n = h > 0 ? w / h : 1;
  LANDSCAPE = n > 1;
  const double sizes[3][2] = {{1024, 768}, {960, 640}, {1136, 640}};
  // Nearest ratio wins; on an exact tie the earlier (smaller) class does.
  int best = 0;
  double bestDiff = INFINITY;
  for (int i = 0; i < 3; ++i) {
    double r = LANDSCAPE ? sizes[i][0] / sizes[i][1] : sizes[i][1] / sizes[i][0];
    // A 1334 x 750 stage has ratio 1.779, nearest to 1136 / 640 = 1.775, so best is 2 and IOS_TYPE
    // becomes 3.
    double d = std::fabs(r - n);
    if (d < bestDiff) {
      bestDiff = d;
      best = i;
    }
  }
  IOS_TYPE = static_cast<unsigned>(best + 1);
  STAGE_WIDTH = static_cast<unsigned>(LANDSCAPE ? sizes[best][0] : sizes[best][1]);
  STAGE_HEIGHT = static_cast<unsigned>(LANDSCAPE ? sizes[best][1] : sizes[best][0]);
}

void AppVO::reset() {
  ROOT = nullptr;
  STAGE = nullptr;
  IOS_TYPE = 1;
  STAGE_WIDTH = 1024;
  STAGE_HEIGHT = 768;
  LANDSCAPE = true;
}

}  // namespace shell::mobileTool::vo
