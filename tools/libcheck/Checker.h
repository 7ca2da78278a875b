#pragma once
// Validates asset libraries as one namespace and lists every fault found.
#include <map>
#include <string>
#include <vector>

#include "rt/assets/LibraryFile.h"

namespace libcheck {

struct Fault {
  std::string file, symbol, message;
  std::string line() const;  // "file: symbol: message" (symbol left out when empty)
};

class Checker {
 public:
  void add(rt::assets::LibraryFile lib);
  // Every name listed in the file (one a line; blank lines and # comments skipped) must exist.
  void requireNames(const std::string& namesFile);
  std::vector<Fault> run() const;
  const std::vector<rt::assets::LibraryFile>& libraries() const { return libs_; }

 private:
  void checkClip(const rt::assets::LibraryFile& lib, const rt::assets::SymbolDef& s, std::vector<Fault>& out) const;
  void checkSound(const rt::assets::LibraryFile& lib, const rt::assets::SymbolDef& s, std::vector<Fault>& out) const;
  void checkCycles(std::vector<Fault>& out) const;
  void checkNumberedSymbols(std::vector<Fault>& out) const;
  const rt::assets::SymbolDef* find(const std::string& name) const;
  std::vector<rt::assets::LibraryFile> libs_;
  std::map<std::string, std::pair<std::size_t, std::size_t>> index_;     // name -> first (library, symbol)
  std::vector<std::pair<std::string, std::vector<std::string>>> names_;  // names file, names
};

// Holes in numbered names: {"item1", "item2", "item4"} gives {"item3", next "item4"}.
struct Gap {
  std::string missing, next;
};
std::vector<Gap> numberingGaps(const std::vector<std::string>& names);

}  // namespace libcheck
