/*
 * Saves and loads one text file and reports the outcome through optional handlers. The mobile flag
 * picks the root for both directions, so a file is found again only with the same flag.
 */
#include "shell/mobileTool/file/MobileSaveLoad.h"

#include <memory>

#include "rt/io/Files.h"

namespace shell::mobileTool::file {

namespace {
rt::io::Root rootOf(bool isMobileApp) { return isMobileApp ? rt::io::Root::Storage : rt::io::Root::Documents; }
}  // namespace

MobileSaveLoad::MobileSaveLoad(std::string fileName, bool isMobileApp)
    : fileName_(std::move(fileName)), isMobileApp_(isMobileApp) {}

bool MobileSaveLoad::save(const std::string& data, Hand fHand) {
  error_.clear();
  if (rt::io::writeTextAtomic(rootOf(isMobileApp_), fileName_, data, &error_)) return true;
  if (fHand) fHand();
  return false;
}

void MobileSaveLoad::load(TextHand rHand, FailHand fHand, std::size_t maxBytes) {
  rt::io::readText(
      rootOf(isMobileApp_), fileName_,
      [rHand, fHand](const rt::io::TextResult& r) {
        if (r.ok) {
          if (rHand) rHand(r.text);
        } else if (fHand) {
          fHand(r.missing);
        }
      },
      maxBytes);
}

}  // namespace shell::mobileTool::file
