/*
 * Plays a parsed script against a host, one command after another. `run` passes the commands to
 * `step`, which turns them into host calls or written files, and ends at the first failure or once
 * the app has asked to exit. State between commands lives in the host, so their order matters.
 */
#include "rt/host/ScriptRunner.h"

#include <fstream>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"
#include "rt/host/TreeDump.h"
#include "rt/native/CallLog.h"
#include "rt/native/DebugLog.h"
#include "rt/native/Device.h"
#include "rt/native/NativeApplication.h"

namespace rt::host {

namespace {
bool writeFile(const std::string& path, const std::string& text, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // A stream that failed to open stays failed through the write, so the one check below covers
  // both.
  out << text;
  if (out) return true;
  *error = "cannot write " + path;
  return false;
}
}  // namespace

DisplayObject* ScriptRunner::findVisible(DisplayObject& o, const std::string& name) {
  if (!o.visible()) return nullptr;
  // The search goes depth first, parent before children: among duplicates the first in child order
  // wins, and a hidden object hides its whole subtree.
  if (o.name() == name || o.symbolName() == name || o.className() == name) return &o;
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
    for (auto& child : c->children())
      if (auto* hit = findVisible(*child, name)) return hit;
  return nullptr;
}

std::string ScriptRunner::logText() const {
  std::string t =
      "# debug log\n" + native::DebugLog::text() + "# native calls\n" + native::CallLog::text() + "# sounds\n";
  for (auto& l : host_.audio().log()) t += l + "\n";
  return t;
}

bool ScriptRunner::step(const ScriptCommand& c, std::string* error) {
  using Op = ScriptCommand::Op;
  switch (c.op) {
    case Op::Wait: host_.advance(c.ms); return true;
    case Op::Tap: host_.tap(c.x, c.y); return true;
    case Op::Press: host_.press(c.x, c.y); return true;
    case Op::Move: host_.move(c.x, c.y); return true;
    case Op::Release: host_.release(c.x, c.y); return true;
    case Op::Key: host_.key(c.keyCode); return true;
    case Op::TapName: {
      DisplayObject* o = findVisible(host_.stage(), c.text);
      if (!o || o == &host_.stage()) {
        *error = "no visible object named \"" + c.text + "\"";
        return false;
      }
      // The bounds are taken in stage coordinates and tapped at their centre: x 10 with width 30
      // taps at 25. The host gets a point, not the object found.
      Rectangle b = o->getBounds(&host_.stage());
      host_.tap(b.x + b.width / 2, b.y + b.height / 2);
      return true;
    }
    case Op::Shot:
      if (host_.screenshot(c.text)) return true;
      *error = "cannot write " + c.text;
      return false;
    case Op::Dump: return writeFile(c.text, TreeDump::text(host_.stage()), error);
    case Op::Log: return writeFile(c.text, logText(), error);
    case Op::Activate: host_.activate(); return true;
    case Op::Deactivate: host_.deactivate(); return true;
    case Op::Close: native::NativeApplication::instance().close(); return true;
    case Op::Rotate:
      // The lambda holds its own copy of the text, so it does not depend on c. The rotation is
      // queued before the frame is stepped.
      host_.runtime().postInput([o = c.text] { native::Device::simulateRotation(o); });
      host_.stepFrame();
      return true;
  }
  return true;
}

int ScriptRunner::run(const Script& s, std::string* error) {
  for (const auto& c : s.commands()) {
    // Tested before a command is run, so what follows an exit request is skipped and the app's own
    // exit code is returned.
    if (host_.exitRequested()) return host_.exitCode();
    std::string e;
    if (!step(c, &e)) {
      if (error) *error = "line " + std::to_string(c.line) + ": " + e;
      return 2;
    }
  }
  return host_.exitRequested() ? host_.exitCode() : 0;
}

}  // namespace rt::host
