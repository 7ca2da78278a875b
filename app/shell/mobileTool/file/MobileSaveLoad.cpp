#include "shell/mobileTool/file/MobileSaveLoad.h"

#include <filesystem>
#include <memory>

#include "rt/io/Files.h"
#include "rt/time/Runtime.h"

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

void MobileSaveLoad::load(TextHand rHand, Hand fHand, std::size_t maxBytes) {
  rt::io::Root root = rootOf(isMobileApp_);
  if (maxBytes) {
    // Refuse an oversized file before reading it into memory.
    std::error_code ec;
    auto path = rt::io::resolve(root, fileName_);
    if (path && std::filesystem::is_regular_file(*path, ec) && std::filesystem::file_size(*path, ec) > maxBytes) {
      error_ = "file larger than " + std::to_string(maxBytes) + " bytes";
      rt::Runtime::current().post([fHand] {
        if (fHand) fHand();
      });
      return;
    }
  }
  rt::io::readText(root, fileName_, [rHand, fHand](const rt::io::TextResult& r) {
    if (r.ok) {
      if (rHand) rHand(r.text);
    } else if (fHand) {
      fHand();
    }
  });
}

}  // namespace shell::mobileTool::file
