#pragma once
// The real shell on a headless host, with the source tree's lib2 and assets,
// a private storage folder of its own and fresh shell singletons.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "rt/assets/Library.h"
#include "rt/host/HeadlessHost.h"
#include "rt/io/Files.h"
#include "rt/native/Native.h"
#include "shell/Kelvara_Android.h"
#include "shell/Start.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/manager/WindowManager.h"
#include "testkit/base/HostEnd.h"

namespace shelltest {

inline std::string sourceRoot() { return KELVARA_SOURCE_ROOT; }

inline void loadShellAssets() {
  if (rt::assets::Library::hasClass("ui_map2")) return;
  ASSERT_TRUE(rt::assets::Library::load(sourceRoot() + "/assets/shell/shell.lib.json")) << rt::assets::Library::error();
}

class AppTest : public ::testing::Test {
 protected:
  // A host of that size and profile, file roots set, the app not yet started.
  void makeHost(int w = 1024, int h = 768, const std::string& profile = "android") {
    host = std::make_unique<rt::host::HeadlessHost>(w, h);
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named(profile));
    install = sourceRoot();
    storage = (std::filesystem::temp_directory_path() / ("kelvara-shell-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(storage);
    rt::io::setRoot(rt::io::Root::Install, install);
    rt::io::setRoot(rt::io::Root::Storage, storage);
    rt::io::setRoot(rt::io::Root::Documents, storage);
    loadShellAssets();
  }
  void startApp() { root = shell::start(host->stage()); }
  // Host, app and the 9 s it takes to reach the map.
  void startToMap(int w = 1024, int h = 768) {
    makeHost(w, h);
    startApp();
    host->advance(9000);
  }
  void TearDown() override {
    shell::stop();
    root.reset();
    host.reset();
    if (!storage.empty()) testkit::base::removeFolder(storage);
  }
  shell::com::display::map::UIMap2* map() const {
    return dynamic_cast<shell::com::display::map::UIMap2*>(shell::com::manager::WindowManager::I().current());
  }
  // A point of the map's space in stage pixels.
  rt::Point toStage(rt::Point p) const { return map()->localToGlobal(p); }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string install, storage;
};

}  // namespace shelltest
