/*
 * Turns command-line words into AppOptions in two steps. parse checks the words one by one and
 * stops at the first error; resolve then fills in missing folders from the roots and the
 * environment, reads the key file and makes the folders absolute. Both report failure as text, and
 * an empty string from resolve means success.
 */
#include "rt/host/CommandLine.h"

#include <charconv>
#include <filesystem>

#include "rt/host/Script.h"
#include "rt/io/Files.h"
#include "rt/native/DeviceProfile.h"

namespace fs = std::filesystem;

namespace rt::host {

namespace {
// True only when the entire string is a number that fits T: "12x", " 5", "+5" and "" all fail.
template <class T>
bool number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool size(const std::string& s, int& w, int& h) {
  // Splits at the first x: 640x480 gives 640 and 480, while 640x480x2 fails because "480x2" is no
  // number. A failed call may already have written w or h.
  auto x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  return number(s.substr(0, x), w) && number(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

std::string absolute(const std::string& p) {
  std::error_code ec;
  // weakly_canonical accepts a path whose last parts do not exist yet, as a new storage folder
  // needs. If it fails, p comes back as given.
  fs::path a = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p : a.string();
}
}  // namespace

const char* CommandLine::usage() {
  return "usage: kelvara [--help] [--version] [--headless|--window] [--size WxH] [--profile android|pc|ipad]\n"
         "               [--resources DIR] [--storage DIR] [--documents DIR] [--params FILE]\n"
         "               [--seed N] [--script FILE] [--screenshot FILE] [--run-ms N]\n"
         "               [--rank-server URL] [--rank-key-file FILE]\n";
}

const char* CommandLine::version() { return "kelvara 1.0.0\n"; }

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
  Result r;
  AppOptions o;
  bool asked = false;  // --headless given
  auto fail = [&r](std::string e) {
    r.error = std::move(e);
    return r;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Ends parsing at once, so words after it go unchecked: "--help --bogus" gives help,
      // "--bogus --help" an error.
      r.help = true;
      return r;
    }
    if (a == "--version") {
      r.version = true;
      return r;
    }
    if (a == "--headless") {
      o.headless = true;
      asked = true;
      continue;
    }
    if (a == "--window") {
      o.window = true;
      continue;
    }
    static const char* withValue[] = {"--size",       "--profile", "--resources",   "--storage",
                                      "--documents",  "--params",  "--seed",        "--script",
                                      "--screenshot", "--run-ms",  "--rank-server", "--rank-key-file"};
    bool known = false;
    for (const char* w : withValue) known = known || a == w;
    if (!known) return fail("unknown argument: " + a);
    if (i + 1 >= args.size()) return fail(a + " needs a value");
    // The next word is taken whatever it looks like, so "--params --seed" makes "--seed" the file
    // name.
    const std::string& v = args[++i];
    if (a == "--size") {
      if (!size(v, o.width, o.height)) return fail("--size wants WxH in pixels, not \"" + v + "\"");
    } else if (a == "--profile") {
      if (!native::DeviceProfile::named(v)) return fail("--profile wants android, pc or ipad, not \"" + v + "\"");
      o.profile = v;
    } else if (a == "--seed") {
      // Unsigned, so number refuses "-1".
      std::uint64_t s = 0;
      if (!number(v, s)) return fail("--seed wants a whole number, not \"" + v + "\"");
      o.seed = s;
    } else if (a == "--run-ms") {
      if (!number(v, o.runMs) || o.runMs < 0 || o.runMs > Script::MAX_WAIT_MS)
        return fail("--run-ms wants 0 to " + std::to_string(Script::MAX_WAIT_MS) + " milliseconds, not \"" + v + "\"");
      // Tells an explicit 0 from an option that was not given.
      o.runMsSet = true;
    } else if (v.empty()) {
      // resolve takes an empty folder for an option that was not given, so an empty value must
      // stop here.
      return fail(a + " needs a value");
    } else if (a == "--resources") o.resources = v;
    else if (a == "--storage") o.storage = v;
    else if (a == "--documents") o.documents = v;
    else if (a == "--params") o.params = v;
    else if (a == "--script") o.script = v;
    else if (a == "--screenshot") o.screenshot = v;
    else if (a == "--rank-server") {
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
        return fail("--rank-server wants an http:// or https:// address, not \"" + v + "\"");
      o.rankServer = v;
    } else if (a == "--rank-key-file") o.rankKeyFile = v;
  }
  // Tested before the next line sets headless, so --window together with --script passes.
  if (asked && o.window) return fail("--headless and --window exclude each other");
  if (!o.script.empty() || !o.screenshot.empty()) o.headless = true;
  // Reached only on success; help, version and errors leave the result's options at their
  // defaults.
  r.options = o;
  return r;
}

// Values already in o win over roots and environment. An error may leave o partly filled, so its
// fields count only after an empty result.
std::string CommandLine::resolve(AppOptions& o, const std::vector<std::string>& roots,
                                 const std::function<const char*(const char*)>& getenv) {
  std::error_code ec;
  if (o.resources.empty()) {
    // The first root with a lib2 folder wins, so the order of roots is the order of preference.
    for (const auto& r : roots)
      if (!r.empty() && fs::is_directory(fs::path(r) / "lib2", ec)) {
        o.resources = (fs::path(r) / "lib2").string();
        break;
      }
    if (o.resources.empty())
      return "no resource root found: pass --resources DIR (the lib2 folder) or set KELVARA_SOURCE_ROOT";
  }
  if (!fs::is_directory(o.resources, ec)) return "resource root is not a folder: " + o.resources;
  if (!o.rankKeyFile.empty()) {
    // The key text comes from a file, never from the command line itself.
    std::optional<std::string> key = io::readFileSync(o.rankKeyFile, 4096);
    if (!key) return "cannot read --rank-key-file " + o.rankKeyFile;
    while (!key->empty() && (key->back() == '\n' || key->back() == '\r')) key->pop_back();
    // A file of line breaks alone ends up empty here, while spaces count as key text.
    if (key->empty()) return "--rank-key-file " + o.rankKeyFile + " holds no key text";
    o.rankKey = *key;
  }
  // Must precede the split below, since a bare "lib2" has no parent path to become the
  // installation folder.
  o.resources = absolute(o.resources);
  // The given folder is the resource root whatever its name; the app reads it
  // by that name under its parent, the installation folder.
  o.resourceDirName = fs::path(o.resources).filename().string();
  o.installRoot = fs::path(o.resources).parent_path().string();
  o.assets = (fs::path(o.installRoot) / "assets").string();
  auto env = [&getenv](const char* n) -> std::string {
    const char* v = getenv(n);
    return v ? v : "";
  };
  std::string home = env("HOME");
  if (o.storage.empty()) {
    std::string data = env("XDG_DATA_HOME");
    // With HOME=/home/u and no XDG_DATA_HOME, storage becomes /home/u/.local/share/kelvara.
    if (data.empty() && !home.empty()) data = home + "/.local/share";
    if (data.empty()) return "no storage folder: pass --storage DIR";
    o.storage = (fs::path(data) / "kelvara").string();
  }
  if (o.documents.empty()) {
    // Used as it stands, with no kelvara folder added as for storage.
    o.documents = env("XDG_DOCUMENTS_DIR");
    if (o.documents.empty() && !home.empty()) o.documents = home + "/Documents";
    if (o.documents.empty()) return "no documents folder: pass --documents DIR";
  }
  o.storage = absolute(o.storage);
  o.documents = absolute(o.documents);
  return "";
}

}  // namespace rt::host
