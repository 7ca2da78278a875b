// libcheck: validates asset libraries and renders their symbols to PNG.
//   libcheck [--render NAME]... [--render-all] [--out DIR] [--names FILE]... LIB_OR_DIR...
// A folder brings every *.lib.json and *.names file under it; --names adds a list from elsewhere.
// Prints one line per fault, "file: symbol: message"; exit 1 when any, 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Checker.h"
#include "Inputs.h"
#include "Render.h"
#include "rt/assets/Library.h"
#include "rt/time/Runtime.h"

namespace {

int usage(const char* why) {
  std::fprintf(stderr,
               "libcheck: %s\nusage: libcheck [--render NAME]... [--render-all] [--out DIR] [--names FILE]... "
               "LIB_OR_DIR...\n",
               why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  libcheck::Inputs inputs;
  std::vector<std::string> render;
  bool given = false;
  bool renderAll = false;
  std::string out = ".";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::vector<std::string>* list, std::string* one) {
      if (i + 1 >= argc) return false;
      if (list) list->push_back(argv[++i]);
      else *one = argv[++i];
      return true;
    };
    if (a == "--render") {
      if (!value(&render, nullptr)) return usage("--render needs a symbol name");
    } else if (a == "--render-all") {
      renderAll = true;
    } else if (a == "--out") {
      if (!value(nullptr, &out)) return usage("--out needs a folder");
    } else if (a == "--names") {
      std::string list;
      if (!value(nullptr, &list)) return usage("--names needs a file");
      inputs.addNames(list);
    } else if (a == "-h" || a == "--help") {
      usage("validates asset libraries");
      return 0;
    } else if (a.starts_with("--")) {
      return usage(("unknown option " + a).c_str());
    } else {
      if (!inputs.add(a)) return usage(("no such file or folder: " + a).c_str());
      given = true;
    }
  }
  if (!given) return usage("no library given");

  const std::vector<std::string>& files = inputs.libraries();
  libcheck::Checker checker;
  for (const std::string& f : files) checker.add(rt::assets::LibraryFile::parse(f));
  for (const std::string& n : inputs.names()) checker.requireNames(n);
  std::vector<libcheck::Fault> faults = checker.run();
  for (const auto& f : faults) std::printf("%s\n", f.line().c_str());

  if (renderAll || !render.empty()) {
    rt::Runtime runtime;  // clips and text fields expect a live runtime
    for (const std::string& f : files)
      if (!rt::assets::Library::load(f)) std::fprintf(stderr, "libcheck: %s\n", rt::assets::Library::error().c_str());
    if (renderAll) render = rt::assets::Library::classNames();
    for (const std::string& n : render)
      for (const std::string& written : libcheck::renderSymbol(n, out))
        std::fprintf(stderr, "wrote %s\n", written.c_str());
    rt::assets::Library::clear();
  }
  if (files.empty()) std::fprintf(stderr, "libcheck: no *.lib.json found\n");
  return faults.empty() ? 0 : 1;
}
