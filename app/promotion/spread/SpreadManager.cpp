#include "promotion/spread/SpreadManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "rt/native/CallLog.h"

namespace promotion::spread {

namespace {
std::unique_ptr<SpreadManager>& slot() {
  static auto* s = new std::unique_ptr<SpreadManager>();
  return *s;
}
}  // namespace

SpreadManager& SpreadManager::I() {
  return *rt::singletons::own(slot(), [] { return std::unique_ptr<SpreadManager>(new SpreadManager()); }, &SpreadManager::reset, 0);
}

void SpreadManager::reset() { slot().reset(); }

void SpreadManager::record(const std::string& line) {
  calls_.push_back(line);
  rt::native::CallLog::append("spread." + line);
}

void SpreadManager::init(rt::Stage*, rt::Stage*, const std::string& list, int showsPerDay) {
  if (started_) return;
  started_ = true;
  record("init chars=" + std::to_string(list.size()) + " perDay=" + std::to_string(showsPerDay));
}

void SpreadManager::show(int id, bool must) {
  record("show id=" + std::to_string(id) + " must=" + (must ? "true" : "false"));
}

}  // namespace promotion::spread
