/*
 * Turns the stored progress record into a level number and back, and hands out the cat and the
 * blocks from the object pools. Reading is tolerant: a record of the wrong shape ends as 0, while
 * numbers, booleans and numeric strings are brought to a 32-bit integer.
 */
#include "games/nubbick/GameSingleton.h"

#include <cmath>
#include <cstdlib>

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/vo/AppVO.h"
#include "games/nubbick/Dudu.h"
#include "games/nubbick/Grid.h"
#include "rt/codec/Json.h"

namespace games::nubbick {

namespace {

// A number as a whole 32-bit integer, the way a script engine's int() reads it:
// cut toward zero, wrapped into range; not a number gives 0.
int toInt32(double v) {
  if (!std::isfinite(v)) return 0;
  // fmod keeps the sign of its first operand, so a negative remainder is lifted by 2^32 before the
  // upper half is folded down: 4294967295 becomes -1. After that the cast is in range.
  double t = std::fmod(std::trunc(v), 4294967296.0);
  if (t < 0) t += 4294967296.0;
  if (t >= 2147483648.0) t -= 4294967296.0;
  return static_cast<int>(t);
}

double numberOf(const rt::codec::Json::Value& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    if (a == std::string::npos) return 0;
    std::string t = s.substr(a, b - a + 1);
    char* end = nullptr;
    double d = std::strtod(t.c_str(), &end);
    // The whole trimmed text must be a number: "12" gives 12, while "12x" gives NAN, which
    // toInt32() turns into 0.
    return end && *end == '\0' ? d : NAN;
  }
  return NAN;
}

}  // namespace

int GameSingleton::readPassLevel(const rt::Value& slot) {
  if (!slot.isString()) return 0;
  std::optional<rt::codec::Json::Value> obj = rt::codec::Json::parse(slot.str());
  if (!obj || !obj->is_object()) return 0;
  auto it = obj->find("passLevel");
  if (it == obj->end() || it->is_null()) return 0;
  // Below 0 would lock even the first level.
  int n = toInt32(numberOf(*it));
  return n < 0 ? 0 : n;
}

std::string GameSingleton::progressText(int passLevel) {
  rt::codec::Json::Value o = rt::codec::Json::Value::object();
  o["passLevel"] = passLevel;
  return rt::codec::Json::write(o);
}

void GameSingleton::save() const { framework::vo::AppVO::save(progressText(passLevel)); }

rt::Ref<Dudu> GameSingleton::getDudu() { return framework::utils::GameObjectPool::getObject<Dudu>(); }

rt::Ref<Grid> GameSingleton::getGrid(int code) {
  // Code 32 gives colour 3 and direction 2, hence id "3_2". It must match Grid::poolId(), under
  // which dispose() returns the block.
  int color = code / 10, direction = code % 10;
  std::string id = std::to_string(color) + "_" + std::to_string(direction);
  return framework::utils::GameObjectPoor2::getObject<Grid>(
      rt::Value(id), framework::display::ui::Skin(Grid::skinOf(color, direction)), color, direction);
}

}  // namespace games::nubbick
