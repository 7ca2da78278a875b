/*
 * Turns the paths given into two lists, libraries and names files, each file taken once. A file
 * given to add() counts as a library whatever its name, while a folder is searched and sorted by
 * file ending. All additions go through take(), whose seen_ set spans both lists.
 */
#include "Inputs.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace libcheck {

bool Inputs::add(const std::string& fileOrFolder) {
  std::error_code ec;
  if (fs::is_regular_file(fileOrFolder, ec)) {
    take(libraries_, fileOrFolder);
    return true;
  }
  if (!fs::is_directory(fileOrFolder, ec)) return false;
  std::vector<std::string> libs, lists;
  for (auto it = fs::recursive_directory_iterator(fileOrFolder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string name = it->path().filename().string();
    if (name.ends_with(".lib.json")) libs.push_back(it->path().string());
    else if (name.ends_with(".names")) lists.push_back(it->path().string());
  }
  // Directory walks come in no fixed order. Sorting makes the lists repeatable, and with them
  // which library comes first.
  std::sort(libs.begin(), libs.end());
  std::sort(lists.begin(), lists.end());
  for (const std::string& f : libs) take(libraries_, f);
  for (const std::string& f : lists) take(names_, f);
  return true;
}

void Inputs::addNames(const std::string& namesFile) { take(names_, namesFile); }

void Inputs::take(std::vector<std::string>& list, const std::string& path) {
  std::error_code ec;
  // The canonical form makes "a/../b" and "b" one file. If it cannot be formed, the path as given
  // is the key. The list keeps the caller's spelling either way.
  fs::path key = fs::weakly_canonical(path, ec);
  if (seen_.insert(ec ? path : key.string()).second) list.push_back(path);
}

}  // namespace libcheck
