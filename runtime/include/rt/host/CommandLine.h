#pragma once
// The `kelvara` command line:
//   kelvara [--help] [--version] [--headless|--window] [--size WxH]
//           [--profile android|pc|ipad] [--resources DIR] [--storage DIR]
//           [--documents DIR] [--params FILE] [--seed N] [--script FILE]
//           [--screenshot FILE] [--run-ms N] [--rank-server URL] [--rank-key-file FILE]
// --script and --screenshot run headless (--window shows that run in a
// window as it goes); in a window --run-ms N closes it after N ms of real
// time (smoke tests).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rt/host/AppOptions.h"

namespace rt::host {

class CommandLine {
 public:
  struct Result {
    std::optional<AppOptions> options;  // set when usable
    std::string error;                  // otherwise why not
    bool help = false;                  // --help: print usage, exit 0
    bool version = false;               // --version: print the version, exit 0
  };
  static Result parse(const std::vector<std::string>& args);
  // Fills the folders left open: resources from the first source root that
  // holds lib2 (sourceRoots in order), storage from $XDG_DATA_HOME/kelvara or
  // ~/.local/share/kelvara, documents from $XDG_DOCUMENTS_DIR or ~/Documents.
  // Returns an error text when the resource root is missing.
  static std::string resolve(AppOptions& o, const std::vector<std::string>& sourceRoots,
                             const std::function<const char*(const char*)>& getenv);
  static const char* usage();
  static const char* version();
};

}  // namespace rt::host
