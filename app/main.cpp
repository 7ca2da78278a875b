// The `kelvara` executable: reads the command line, sets up the file roots,
// device profile, online parameters and asset libraries, starts the app and
// runs it in a window, headless for a while, or through a script.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rt/assets/Library.h"
#include "rt/host/AppEntry.h"
#include "rt/host/CommandLine.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/SdlHost.h"
#include "rt/io/Files.h"
#include "rt/native/Native.h"

namespace fs = std::filesystem;
using rt::host::AppOptions;

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "kelvara: %s\n", why.c_str());
  return 2;
}

// Where lib2 may be: $KELVARA_SOURCE_ROOT, the folders above the executable
// (the build folder sits in the source tree), the tree it was built from.
std::vector<std::string> sourceRoots() {
  std::vector<std::string> roots;
  if (const char* env = std::getenv("KELVARA_SOURCE_ROOT")) roots.push_back(env);
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec)
    for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
      roots.push_back(p.string());
#ifdef KELVARA_SOURCE_ROOT
  roots.push_back(KELVARA_SOURCE_ROOT);
#endif
  return roots;
}

// Everything the app finds ready when it starts. "" or the reason it failed.
std::string prepare(rt::Runtime& runtime, const AppOptions& o) {
  rt::native::Device::setProfile(*rt::native::DeviceProfile::named(o.profile));
  std::string err;
  if (!o.params.empty() && !rt::native::Analytics::instance().loadParams(o.params, &err)) return err;
  rt::io::setRoot(rt::io::Root::Install, o.installRoot);
  rt::io::setRoot(rt::io::Root::Storage, o.storage);
  rt::io::setRoot(rt::io::Root::Documents, o.documents);
  std::error_code ec;
  if (!fs::is_directory(o.assets, ec)) return "no asset folder " + o.assets + " beside the resource root";
  if (!rt::assets::Library::loadAll(o.assets))
    std::fprintf(stderr, "kelvara: warning: asset libraries: %s\n", rt::assets::Library::error().c_str());
  runtime.seed(o.seed ? *o.seed : o.headless ? 1 : std::random_device{}());
  if (std::getenv("KELVARA_DEBUG")) rt::native::DebugLog::setEcho(true);
  return "";
}

// A window needs a display; SDL would otherwise pick a driver that shows nothing.
bool haveDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* s = std::getenv(v); s && *s) return true;
  return false;
}

constexpr const char* NO_DISPLAY =
    "no display found (DISPLAY and WAYLAND_DISPLAY are unset)\n"
    "  without a display, run headless: kelvara --headless --screenshot shot.png";

// On the virtual clock; with --window, shown in a window as it runs.
int runHeadless(const AppOptions& o) {
  std::string err;
  std::optional<rt::host::Script> script;
  if (!o.script.empty() && !(script = rt::host::Script::load(o.script, &err))) return fail(err);
  if (o.window && !haveDisplay()) return fail(NO_DISPLAY);
  rt::host::HeadlessHost host(o.width, o.height);
  std::unique_ptr<rt::host::SdlHost> window;
  if (o.window) {
    window = std::make_unique<rt::host::SdlHost>(rt::host::SdlHost::Options{}, host);
    if (!window->ok()) return fail(window->error());
  }
  if (!(err = prepare(host.runtime(), o)).empty()) return fail(err);
  if (!(err = startApp(host.runtime(), o)).empty()) return fail(err);
  int code = 0;
  if (script) {
    rt::host::ScriptRunner runner(host);
    code = runner.run(*script, &err);
    if (code == 2 && !err.empty()) return fail(o.script + ": " + err);
  } else {
    host.advance(o.runMs);
    if (host.exitRequested()) code = host.exitCode();
  }
  if (!o.screenshot.empty() && !host.screenshot(o.screenshot)) return fail("cannot write " + o.screenshot);
  return code;
}

int runWindow(const AppOptions& o) {
  if (!haveDisplay()) return fail(NO_DISPLAY);
  rt::host::SdlHost::Options w;
  w.stageWidth = o.width;
  w.stageHeight = o.height;
  rt::host::SdlHost host(w);
  if (!host.ok()) {
    std::fprintf(stderr, "kelvara: %s\n  without a display, run headless: kelvara --headless --screenshot shot.png\n",
                 host.error().c_str());
    return 2;
  }
  std::string err = prepare(host.runtime(), o);
  if (err.empty()) err = startApp(host.runtime(), o);
  if (!err.empty()) return fail(err);
  return host.run(o.runMsSet ? o.runMs : -1);
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = rt::host::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.help || parsed.version) {
    std::fputs(parsed.help ? rt::host::CommandLine::usage() : rt::host::CommandLine::version(), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "kelvara: %s\n%s", parsed.error.c_str(), rt::host::CommandLine::usage());
    return 2;
  }
  AppOptions o = *parsed.options;
  std::string err = rt::host::CommandLine::resolve(o, sourceRoots(), [](const char* n) { return std::getenv(n); });
  if (!err.empty()) return fail(err);
  std::error_code ec;
  for (const auto& dir : {o.storage, o.documents})
    if (fs::create_directories(dir, ec); !fs::is_directory(dir, ec)) return fail("cannot make folder " + dir);
  if (!o.params.empty() && !fs::is_regular_file(o.params, ec)) return fail("no parameter file " + o.params);
  return o.headless ? runHeadless(o) : runWindow(o);
}
