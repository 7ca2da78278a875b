/*
 * Supplies the board race with pooled display objects, cell and wheel events, and questions. The
 * static event table is the one source for both getMovieInfo, which builds an event for a figure,
 * and movieNames, which lists the clips that getMovieClassByName accepts. Questions are drawn in
 * order from queList through a cursor, and the list is reshuffled when a pass is used up.
 */
#include "games/hoddrim/GameSingleton.h"

#include <map>

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/hoddrim/display/Grid.h"
#include "games/hoddrim/display/Map.h"
#include "games/hoddrim/display/MessageBox.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/vo/NodeVO.h"
#include "rt/assets/Library.h"

namespace games::hoddrim {

using framework::utils::GameObjectPool;
using framework::utils::GameObjectPoor2;
using vo::MovieVO;
using vo::NodeVO;

namespace {
// One row of the event table: the kind of move, its number of steps or rounds, the caption and the
// clip.
struct Event {
  int kind;
  int count;
  const char* msg;
  const char* clip;  // the whole name, or the prefix before the figure's id
  bool perFigure;
};

// Built on the first call and kept. Rows are ordered by type value, which also sets the order of
// movieNames.
const std::map<int, Event>& table() {
  static const std::map<int, Event> t = {
      {NodeVO::TYPE_GO, {MovieVO::TYPE_GO, 3, "踩到香蕉皮，向前滑动3步。", "91", true}},
      {NodeVO::TYPE_BACK, {MovieVO::TYPE_BACK, 2, "前方有地雷，后退2步。", "92", true}},
      {NodeVO::TYPE_STOP, {MovieVO::TYPE_STOP, 1, "被雷电击中，暂停1个回合。", "93", true}},
      {NodeVO::TYPE_GO2, {MovieVO::TYPE_GO, 2, "轻装上阵，前进2步。", "1", false}},
      {NodeVO::TYPE_BACK3, {MovieVO::TYPE_BACK, 3, "遭遇暴风雨，退避，退后3步。", "2", false}},
      {NodeVO::TYPE_GO3, {MovieVO::TYPE_GO, 3, "得到能量药水，前进3步。", "3", true}},
      {NodeVO::TYPE_GO4, {MovieVO::TYPE_GO, 4, "得到幸运星，前进4步。", "4", false}},
      {NodeVO::TYPE_GO5, {MovieVO::TYPE_GO, 5, "乘坐热球，前进5步。", "5", true}},
      {NodeVO::TYPE_STOP3, {MovieVO::TYPE_STOP, 3, "丢失行囊，等待救援，暂停3回合。", "6", true}},
      {NodeVO::TYPE_GO3_2, {MovieVO::TYPE_GO, 3, "获得弹簧鞋，跳过障碍，前进3步。", "7", false}},
      {NodeVO::TYPE_BACK6, {MovieVO::TYPE_BACK, 6, "迷失方向，后退6步。", "8", true}},
      {NodeVO::TYPE_GO3_3, {MovieVO::TYPE_GO, 3, "遇到好心人，顺风搭车，前进3步。", "9", false}},
      {NodeVO::TYPE_STOP1, {MovieVO::TYPE_STOP, 1, "丢失指南针，走错方向，暂停1回合。", "10", true}},
      {NodeVO::TYPE_GO6, {MovieVO::TYPE_GO, 6, "得到木车，快速前进，前进6格。", "11", true}},
      {NodeVO::TYPE_BACK5, {MovieVO::TYPE_BACK, 5, "遭遇泥石流，后退5步。", "12", false}},
      {NodeVO::TYPE_STOP2, {MovieVO::TYPE_STOP, 2, "冒险闯关，跌落山谷，暂停2回合。", "13", true}},
      {NodeVO::TYPE_BACK4, {MovieVO::TYPE_BACK, 4, "遭遇毒蛇，被迫绕道，后退4步。", "14", true}},
  };
  return t;
}

// Figure ids run from 1 to this number. It fixes which per-figure clip names are accepted, so a
// further figure needs its clips as well as a higher count.
constexpr int FIGURES = 7;
}  // namespace

rt::Ref<display::Map> GameSingleton::getMap(int id) {
  return GameObjectPoor2::getObject<display::Map>(rt::Value(id), "hdm.map" + std::to_string(id), id);
}

std::string GameSingleton::gridSkin(int type) {
  // Event and question cells use their type number directly; plain cells count from PLAIN_BASE, so
  // PLAIN_BASE + 2 gives "hdm.grid1_2" and PLAIN_BASE itself has no skin.
  if (type >= NodeVO::TYPE_GO && type <= NodeVO::TYPE_QUESTION) return "hdm.grid" + std::to_string(type);
  if (type > NodeVO::PLAIN_BASE && type <= NodeVO::PLAIN_BASE + 4)
    return "hdm.grid1_" + std::to_string(type - NodeVO::PLAIN_BASE);
  return "";
}

rt::Ref<display::Grid> GameSingleton::getGrid(int type) {
  return GameObjectPoor2::getObject<display::Grid>(rt::Value(type), gridSkin(type), type);
}

rt::Ref<display::Player> GameSingleton::getPlayer(int id) {
  return GameObjectPoor2::getObject<display::Player>(rt::Value(id), "hdm.player" + std::to_string(id), id);
}

rt::Ref<display::MessageBox> GameSingleton::getMessageBox() { return GameObjectPool::getObject<display::MessageBox>(); }

MovieVO GameSingleton::getMovieInfo(int playerID, int nodeType) {
  auto it = table().find(nodeType);
  if (it == table().end()) return MovieVO();
  const Event& e = it->second;
  std::string url = e.clip;
  // Figure 4 on a TYPE_GO cell gets "91" + "4", so "914"; a row shared by all figures keeps its
  // clip name as it is.
  if (e.perFigure) url += std::to_string(playerID);
  return MovieVO(url, e.msg, e.kind, e.count);
}

// Eleven rows have a clip for each of the seven figures and six share one, which gives 77 + 6 = 83
// names.
std::vector<std::string> GameSingleton::movieNames() {
  std::vector<std::string> out;
  for (auto& [type, e] : table()) {
    if (!e.perFigure) {
      out.push_back(e.clip);
      continue;
    }
    for (int id = 1; id <= FIGURES; ++id) out.push_back(e.clip + std::to_string(id));
  }
  return out;
}

framework::utils::ClassRef GameSingleton::getMovieClassByName(const std::string& name) {
  // The names are collected once. Checking against them means an unknown name yields an empty
  // class instead of a reference to an asset outside the table.
  static const std::vector<std::string> names = movieNames();
  for (const std::string& n : names)
    if (n == name) return framework::utils::ClassRef::asset("hdm.movie" + name);
  return framework::utils::ClassRef();
}

void GameSingleton::resetQuestions() {
  queStep_ = 0;
  queList = framework::utils::MyMaths::randomAry(queList);
}

rt::Ref<vo::QueVO> GameSingleton::getQuestion() {
  if (queList.empty()) return nullptr;
  // With three questions, the fourth draw finds the cursor at 3, reshuffles and returns the first
  // of the new order. The last question of one pass may therefore open the next.
  if (queStep_ >= static_cast<int>(queList.size())) resetQuestions();
  return queList[static_cast<std::size_t>(queStep_++)];
}

void GameSingleton::clearQuestions() {
  queList.clear();
  // Without this, a list refilled after four draws would start at its fifth question.
  queStep_ = 0;
}

}  // namespace games::hoddrim
