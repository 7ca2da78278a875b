#pragma once
// The files a libcheck command line names: libraries and names lists, given by
// path or found under the folders given, each taken once.
#include <set>
#include <string>
#include <vector>

namespace libcheck {

class Inputs {
 public:
  // A library file, or a folder: every *.lib.json and *.names file under it,
  // in path order (the names lists beside the libraries explain the names the
  // code looks up). False when the path is neither.
  bool add(const std::string& fileOrFolder);
  void addNames(const std::string& namesFile);
  const std::vector<std::string>& libraries() const { return libraries_; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  void take(std::vector<std::string>& list, const std::string& path);
  std::vector<std::string> libraries_, names_;
  std::set<std::string> seen_;  // canonical paths, so a list given and found is read once
};

}  // namespace libcheck
