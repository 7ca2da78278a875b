/*
 * Resets the services first and empties both logs last, so lines written during the reset go too.
 */
#include "rt/native/Native.h"

namespace rt::native {

void resetAll() {
  Ads::reset();
  Analytics::reset();
  NativeApplication::reset();
  Device::reset();
  CallLog::clear();
  DebugLog::clear();
}

}  // namespace rt::native
