#include "shell/com/manager/SaveLoadManager.h"

#include "shell/qrm/myTools/debug/DebugText.h"
#include "rt/io/Files.h"

namespace shell::com::manager {

using qrm::myTools::debug::DebugText;

SaveLoadManager& SaveLoadManager::I() {
  static SaveLoadManager s;
  return s;
}

void SaveLoadManager::load(std::function<void()> rHand, std::function<void()>) {
  rt::io::readText(rt::io::Root::Storage, FILE_NAME, [rHand](const rt::io::TextResult& r) {
    DebugText::I().print(r.ok ? "读取存档成功" : "载入存档失败");
    if (rHand) rHand();
  });
}

}  // namespace shell::com::manager
