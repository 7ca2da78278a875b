// The `kelvara` executable's start hook for the shell: the host has set the
// file roots, device profile, online parameters and asset libraries.
#include <string>
#include <utility>

#include "leaderboard/main/Settings.h"
#include "rt/assets/Library.h"
#include "rt/host/AppEntry.h"
#include "shell/Kelvara_Android.h"
#include "shell/Start.h"
#include "shell/com/GameConst.h"

std::string startApp(rt::Runtime& runtime, const rt::host::AppOptions& options) {
  // The shell's and the host screen's libraries come with the app; without
  // them nothing could be shown.
  for (const auto& [cls, lib] : {std::pair{"ui_map2", "shell"}, std::pair{"ui_game", "host screen"}})
    if (!rt::assets::Library::hasClass(cls))
      return std::string("the ") + lib + " asset library is missing or broken under " + options.assets;
  shell::com::GameConst::setDIR_ROOT(options.resourceDirName + "/");
  if (!options.rankServer.empty()) leaderboard::main::Settings::setServer(options.rankServer);
  if (!options.rankKey.empty()) leaderboard::main::Settings::setKeyText(options.rankKey);
  shell::start(runtime.stage(), options.assets);
  return "";
}
