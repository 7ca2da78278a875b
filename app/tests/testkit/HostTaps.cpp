/*
 * Turns an object, given directly or found by its visible name, into a tap at the middle of its
 * stage bounds, then steps one frame so callers see the app after it.
 */
#include "testkit/HostTaps.h"

#include <gtest/gtest.h>

#include "rt/display/Stage.h"
#include "rt/host/ScriptRunner.h"

namespace testkit {

void tapAt(rt::host::HeadlessHost& host, rt::DisplayObject* o) {
  ASSERT_NE(o, nullptr);
  rt::Rectangle r = o->getBounds(&host.stage());
  host.tap(r.x + r.width / 2, r.y + r.height / 2);
  host.stepFrame();
}

bool tapName(rt::host::HeadlessHost& host, const std::string& name) {
  rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host.stage(), name);
  if (!o) return false;
  tapAt(host, o);
  return true;
}

}  // namespace testkit
