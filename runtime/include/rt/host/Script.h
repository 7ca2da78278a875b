#pragma once
// A scenario for a headless run, one command a line, "#" starts a comment:
//   wait MS | tap X Y | press X Y | move X Y | release X Y | key back|menu
//   tapname NAME | shot FILE | dump FILE | log FILE
// and, for life-cycle scenarios: activate | deactivate | close (the window's
// close button) | rotate default|upsideDown|rotatedLeft|rotatedRight|unknown
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt::host {

struct ScriptCommand {
  enum class Op {
    Wait,
    Tap,
    Press,
    Move,
    Release,
    Key,
    TapName,
    Shot,
    Dump,
    Log,
    Activate,
    Deactivate,
    Close,
    Rotate
  } op;
  int line = 0;
  double x = 0, y = 0;   // pointer commands
  std::int64_t ms = 0;   // wait
  unsigned keyCode = 0;  // key
  std::string text;      // tapname NAME, rotate ORIENTATION, or the FILE
};

class Script {
 public:
  // The longest wait a script (or --run-ms) may ask for: one day.
  static constexpr std::int64_t MAX_WAIT_MS = 24LL * 60 * 60 * 1000;
  // nullopt and "line N: ..." in error for the first bad command.
  static std::optional<Script> parse(const std::string& text, std::string* error);
  static std::optional<Script> load(const std::string& path, std::string* error);
  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  std::vector<ScriptCommand> commands_;
};

}  // namespace rt::host
