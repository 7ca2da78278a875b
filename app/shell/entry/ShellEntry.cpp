// The `kelvara` executable's start hook for the shell: the host has set the
// file roots, device profile, online parameters and asset libraries.
#include "leaderboard/main/Settings.h"
#include "rt/host/AppEntry.h"
#include "shell/Kelvara_Android.h"
#include "shell/Start.h"

void startApp(rt::Runtime& runtime, const rt::host::AppOptions& options) {
  if (!options.rankServer.empty()) leaderboard::main::Settings::setServer(options.rankServer);
  if (!options.rankKey.empty()) leaderboard::main::Settings::setKeyText(options.rankKey);
  shell::start(runtime.stage(), options.assets);
}
