#pragma once
// Every device and native-extension layer at once.
#include "rt/native/Ads.h"
#include "rt/native/Analytics.h"
#include "rt/native/CallLog.h"
#include "rt/native/DebugLog.h"
#include "rt/native/Device.h"
#include "rt/native/NativeApplication.h"
#include "rt/native/OrientationEvent.h"
#include "rt/native/ShareSheet.h"

namespace rt::native {
// Forgets every layer's state and both logs (a new app run, a new test).
void resetAll();
}  // namespace rt::native
