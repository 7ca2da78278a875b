#pragma once
// Taps on the real app's headless host as a child makes them: at the centre
// of what shows, then one frame.
#include <string>

#include "rt/display/DisplayObject.h"
#include "rt/host/HeadlessHost.h"

namespace testkit {

void tapAt(rt::host::HeadlessHost& host, rt::DisplayObject* o);
// The visible object of that name, tapped; false when none shows.
bool tapName(rt::host::HeadlessHost& host, const std::string& name);

}  // namespace testkit
