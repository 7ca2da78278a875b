#include "shell/com/manager/SaveLoadManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "rt/codec/Base64.h"
#include "rt/codec/Json.h"
#include "rt/core/Singletons.h"
#include "shell/com/manager/DelayClickManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/file/MobileSaveLoad.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shell::com::manager {

using qrm::myTools::debug::DebugText;
using Json = rt::codec::Json::Value;

namespace {

// A decimal whole number that fits an int, as build() writes one: digits with
// an optional minus.
std::optional<int> wholeNumber(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || s[0] == '+') return std::nullopt;
  return v;
}

// "type_id_slot": the slot is everything after the second "_", "_" included.
bool readEntry(const Json& e, SaveLoadGameManager::Table& into) {
  if (!e.is_string()) return false;
  const std::string& s = e.get_ref<const std::string&>();
  std::size_t a = s.find('_');
  if (a == std::string::npos) return false;
  std::size_t b = s.find('_', a + 1);
  if (b == std::string::npos) return false;
  auto type = wholeNumber(s.substr(0, a));
  auto id = wholeNumber(s.substr(a + 1, b - a - 1));
  if (!type || !id) return false;
  into[*type][*id] = s.substr(b + 1);
  return true;
}

// A reaction time the meter could have taken: a whole number of 50 to 5000 ms.
std::optional<int> sample(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
  if (d < DelayClickManager::MIN_SAMPLE || d > DelayClickManager::MAX_SAMPLE) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

namespace {
std::unique_ptr<SaveLoadManager>& slot() {
  static auto* s = new std::unique_ptr<SaveLoadManager>();
  return *s;
}
}  // namespace

SaveLoadManager& SaveLoadManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<SaveLoadManager>(new SaveLoadManager()); }, &SaveLoadManager::reset, 0);
}

void SaveLoadManager::reset() { slot().reset(); }

std::optional<SaveLoadManager::Content> SaveLoadManager::parse(const std::string& text) {
  if (text.size() > MAX_FILE_BYTES) return std::nullopt;
  auto plain = rt::codec::Base64::decodeToString(text);
  if (!plain) return std::nullopt;
  // A number out of range is one unreadable sample, not an unreadable file.
  auto json = rt::codec::Json::parseOverflowAsNull(*plain);
  if (!json || !json->is_object()) return std::nullopt;
  Content c;
  if (auto g = json->find("gameData"); g != json->end() && !g->is_null()) {
    if (!g->is_array()) return std::nullopt;
    SaveLoadGameManager::Table t;
    // Entries that are no "type_id_slot" are skipped; the others still count.
    for (const Json& e : *g) readEntry(e, t);
    c.gameData = std::move(t);
  }
  if (auto k = json->find("clickData"); k != json->end() && k->is_array()) {
    std::vector<int> list;
    for (const Json& v : *k)
      if (auto s = sample(v)) list.push_back(*s);
    c.clickData = std::move(list);
  }
  if (auto v = json->find("version"); v != json->end() && v->is_string()) c.version = v->get<std::string>();
  return c;
}

std::string SaveLoadManager::build() {
  Json o = Json::object();
  Json games = Json::array();
  if (const auto& dict = SaveLoadGameManager::I().dict)
    for (const auto& [type, ids] : *dict)
      for (const auto& [id, slot] : ids) games.push_back(std::to_string(type) + "_" + std::to_string(id) + "_" + slot);
  o["gameData"] = std::move(games);
  const std::string& version = vo::GameVO::I().version;
  o["version"] = version.empty() ? Json(nullptr) : Json(version);
  if (const auto& click = DelayClickManager::I().data) o["clickData"] = *click;
  return rt::codec::Base64::encode(rt::codec::Json::write(o));
}

void SaveLoadManager::load(std::function<void()> rHand, std::function<void()>) {
  mobileTool::file::MobileSaveLoad file(FILE_NAME);
  file.load(
      [rHand](const std::string& text) {
        DebugText::I().print("读取存档成功");
        if (auto c = parse(text)) {
          // All of it or nothing: the slots take effect once every entry was read.
          if (c->gameData) SaveLoadGameManager::I().dict = std::move(c->gameData);
          if (c->clickData) DelayClickManager::I().data = std::move(c->clickData);
          if (c->version) vo::GameVO::I().version = *c->version;
        } else {
          DebugText::I().print("存档解析xml失败");
        }
        if (rHand) rHand();
      },
      [rHand](bool missing) {
        DebugText::I().print("载入存档失败");
        // A save that is there but cannot be read is the child's progress: this
        // run leaves it as it is and saves nothing.
        if (!missing) {
          I().writable_ = false;
          std::fprintf(stderr,
                       "kelvara: the save file %s cannot be read; it is kept and nothing is saved in this run\n",
                       FILE_NAME);
        }
        if (rHand) rHand();
      },
      MAX_FILE_BYTES);
}

bool SaveLoadManager::save() {
  mobileTool::file::MobileSaveLoad file(FILE_NAME);
  auto failed = [](const std::string& why) {
    DebugText::I().print("保存失败");
    std::fprintf(stderr, "kelvara: cannot save %s: %s\n", FILE_NAME, why.c_str());
  };
  if (!writable_) {
    failed("the file that is there could not be read, so it is not replaced");
    return false;
  }
  std::string text = build();
  // A file too big to be read back is not written: the readable one stays.
  if (text.size() > MAX_FILE_BYTES) {
    failed("the save would be larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
    return false;
  }
  // A failed write changes nothing in memory; the next save writes it all again.
  return file.save(text, [&] { failed(file.lastError()); });
}

}  // namespace shell::com::manager
