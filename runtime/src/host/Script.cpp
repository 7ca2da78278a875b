/*
 * Turns the text of a host script into a list of commands, at most one per line, and rejects the
 * whole script at the first line that does not fit. `load` reads the file, strips a byte-order
 * mark and hands the text to `parse`, which checks a line's words against what its command takes.
 * Nothing is run here; the commands keep their line numbers so that a later failure can still
 * point at the source line.
 */
#include "rt/host/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "rt/events/MouseEvent.h"
#include "rt/io/Files.h"
#include "rt/native/OrientationEvent.h"

namespace rt::host {

namespace {
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// A finite number written out in full (no "inf" or "nan").
bool number(const std::string& s, double& out) {
  // from_chars accepts no leading blank or plus sign and stops at the first character that does
  // not fit, so the end check is what turns down "12px", which would otherwise read as 12.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The rest of the line after the command word, trimmed (names and files may hold blanks).
std::string rest(const std::string& line, const std::string& cmd) {
  // The command is the first word, so the first match is the command itself. "shot  my file.png "
  // gives "my file.png", with the inner blank kept.
  auto at = line.find(cmd) + cmd.size();
  auto b = line.find_first_not_of(" \t", at);
  if (b == std::string::npos) return "";
  auto e = line.find_last_not_of(" \t\r");
  return line.substr(b, e - b + 1);
}
}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string* error) {
  Script s;
  std::istringstream in(text);
  std::string raw;
  int n = 0;
  auto bad = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(n) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number matches the one an editor shows.
    ++n;
    // A # starts a comment anywhere in the line, so names and files cannot contain one. Without a
    // #, find returns npos and the whole line is kept.
    std::string line = raw.substr(0, raw.find('#'));
    auto w = words(line);
    if (w.empty()) continue;
    ScriptCommand c{};
    c.line = n;
    const std::string& cmd = w[0];
    if (cmd == "wait") {
      double ms = 0;
      // Up to a day: a longer wait, infinity or NaN is a mistake, not a plan.
      if (w.size() != 2 || !number(w[1], ms) || !(ms >= 0 && ms <= MAX_WAIT_MS))
        return bad("wait wants MS from 0 to " + std::to_string(MAX_WAIT_MS));
      c.op = ScriptCommand::Op::Wait;
      // The fraction is cut, not rounded: 16.9 waits 16 ms.
      c.ms = static_cast<std::int64_t>(ms);
    } else if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") {
      if (w.size() != 3 || !number(w[1], c.x) || !number(w[2], c.y)) return bad(cmd + " wants X Y in stage pixels");
      c.op = cmd == "tap"     ? ScriptCommand::Op::Tap
             : cmd == "press" ? ScriptCommand::Op::Press
             : cmd == "move"  ? ScriptCommand::Op::Move
                              : ScriptCommand::Op::Release;
    } else if (cmd == "key") {
      if (w.size() != 2 || (w[1] != "back" && w[1] != "menu")) return bad("key wants back or menu");
      c.op = ScriptCommand::Op::Key;
      c.keyCode = w[1] == "back" ? Keyboard::BACK : Keyboard::MENU;
    } else if (cmd == "tapname" || cmd == "shot" || cmd == "dump" || cmd == "log") {
      c.text = rest(line, cmd);
      if (c.text.empty()) return bad(cmd + (cmd == "tapname" ? " wants NAME" : " wants FILE"));
      c.op = cmd == "tapname" ? ScriptCommand::Op::TapName
             : cmd == "shot"  ? ScriptCommand::Op::Shot
             : cmd == "dump"  ? ScriptCommand::Op::Dump
                              : ScriptCommand::Op::Log;
    } else if (cmd == "activate" || cmd == "deactivate" || cmd == "close") {
      if (w.size() != 1) return bad(cmd + " takes nothing");
      c.op = cmd == "activate"     ? ScriptCommand::Op::Activate
             : cmd == "deactivate" ? ScriptCommand::Op::Deactivate
                                   : ScriptCommand::Op::Close;
    } else if (cmd == "rotate") {
      if (w.size() != 2 || !native::StageOrientation::valid(w[1]))
        return bad("rotate wants default, upsideDown, rotatedLeft, rotatedRight or unknown");
      c.op = ScriptCommand::Op::Rotate;
      c.text = w[1];
    } else {
      return bad("unknown command \"" + cmd + "\"");
    }
    s.commands_.push_back(std::move(c));
  }
  return s;
}

std::optional<Script> Script::load(const std::string& path, std::string* error) {
  std::string why;
  auto text = io::readFileSync(path, io::MAX_TEXT_BYTES, &why);
  if (!text) {
    if (error) *error = "cannot read script: " + why;
    return std::nullopt;
  }
  auto s = parse(io::stripBom(*text), error);
  if (!s && error) *error = path + ": " + *error;
  return s;
}

}  // namespace rt::host
