#pragma once
// The app's entry point, defined by the app (the shell's entry/ShellEntry.cpp;
// runtime/examples/demo brings one of its own): builds the app on the
// runtime's stage. The host has set the file roots, loaded the asset
// libraries, the device profile and the online parameters before it is
// called. Returns "" when the app runs, else why it cannot start (the
// executable then stops with that text).
#include <string>

#include "rt/host/AppOptions.h"
#include "rt/time/Runtime.h"

std::string startApp(rt::Runtime& runtime, const rt::host::AppOptions& options);
