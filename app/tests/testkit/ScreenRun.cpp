#include "testkit/ScreenRun.h"

#include "framework/manager/SceneManager.h"
#include "rt/native/DebugLog.h"

namespace testkit {

framework::display::ui::UISceneBase* currentScene() { return framework::manager::SceneManager::I()->scene(); }

std::vector<std::string> lookupFaults() {
  std::vector<std::string> out;
  for (const std::string& line : rt::native::DebugLog::lines())
    if (line.rfind("framework: ", 0) == 0) out.push_back(line);
  return out;
}

}  // namespace testkit
