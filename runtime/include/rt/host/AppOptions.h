#pragma once
// What the `kelvara` command line decided, handed to the app's entry.
#include <cstdint>
#include <optional>
#include <string>

namespace rt::host {

struct AppOptions {
  bool headless = false;            // the virtual clock (a script or a screenshot implies it)
  bool window = false;              // --window: that run shown in a window
  int width = 1024, height = 768;   // stage (and first window) size
  std::string profile = "android";  // device profile name
  std::string resources;            // the resource root (lib2)
  std::string resourceDirName;      // its own folder name ("lib2")
  std::string installRoot;          // its parent
  std::string assets;               // the asset libraries, beside the resource root
  std::string storage, documents;   // private storage and documents folders
  std::string params;               // online parameters JSON ("" none)
  std::optional<std::uint64_t> seed;
  std::string script;         // scenario file ("" none)
  std::string screenshot;     // PNG written after runMs ("" none)
  std::int64_t runMs = 3000;  // headless run length; in a window only when runMsSet
  bool runMsSet = false;
  std::string rankServer;   // the leaderboard service ("" the build's setting)
  std::string rankKeyFile;  // file holding the leaderboard key text ("" the build's)
  std::string rankKey;      // read from rankKeyFile by resolve(); never printed
};

}  // namespace rt::host
