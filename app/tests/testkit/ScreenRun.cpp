/*
 * Drives a game's screens through a StubStage and reads back what the framework wrote to the debug
 * log on the way. The log is shared by the whole process, so a run starts by clearing it, and a
 * second ScreenRun would wipe the reports of the first. Taps are followed by frames, because boxes
 * open and close over time.
 */
#include "testkit/ScreenRun.h"

#include "framework/Framework.h"
#include "rt/native/DebugLog.h"

namespace testkit {

using namespace framework;

ScreenRun::ScreenRun(StubStage& stage) : stage_(stage) { rt::native::DebugLog::clear(); }

bool ScreenRun::declineExit() {
  // Holding a Ref keeps the game box alive through the tap and the frames after it.
  rt::Ref<display::gameBox::GameBox> box = manager::GameBoxManager::I()->gameBox;
  if (!box) return false;
  stage_.tapObject(box->back_btn->content.get());
  stage_.frames(12);
  // The cast gives null both when no box opened and when a different one did; either way the exit
  // was not offered.
  auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
  if (!exit) return false;
  stage_.tapObject(exit->no_btn.get());
  stage_.frames(12);
  return manager::BoxManager::I()->box() == nullptr;
}

std::vector<std::string> ScreenRun::childFaults() {
  std::vector<std::string> out;
  // rfind from position 0 matches at the very start only, so a line that merely mentions the
  // prefix further on is not taken.
  for (const std::string& line : rt::native::DebugLog::lines())
    if (line.rfind("framework: ", 0) == 0) out.push_back(line);
  return out;
}

display::ui::UISceneBase* ScreenRun::scene() { return manager::SceneManager::I()->scene(); }

}  // namespace testkit
