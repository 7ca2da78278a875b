/*
 * Collects lines in one process-wide list, in call order, until clear. lines returns that list
 * itself, so later appends show up in it and may invalidate iterators, while linesStartingWith
 * returns copies.
 */
#include "rt/native/CallLog.h"

#include <cstdint>
#include <cstdio>

namespace rt::native {

namespace {
std::vector<std::string>& store() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

void CallLog::append(std::string line) { store().push_back(std::move(line)); }
const std::vector<std::string>& CallLog::lines() { return store(); }

std::vector<std::string> CallLog::linesStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : store())
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

bool CallLog::contains(const std::string& line) {
  for (auto& l : store())
    if (l == line) return true;
  return false;
}

std::string CallLog::text() {
  std::string t;
  for (auto& l : store()) t += l + "\n";
  return t;
}

void CallLog::clear() { store().clear(); }

// Represents a key by its length and a 32-bit hash, so the key itself stays out of the log. Empty
// text keeps the start value and gives <0:811c9dc5>.
std::string CallLog::secret(const std::string& text) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs, enough to tell keys apart
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  char buf[32];
  std::snprintf(buf, sizeof buf, "<%zu:%08x>", text.size(), h);
  return buf;
}

}  // namespace rt::native
