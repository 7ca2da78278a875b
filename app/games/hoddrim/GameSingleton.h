#pragma once
// The dice board race's state for one launch: its event names, the pooled
// board views, tiles, pieces and caption panels, the event table, and the
// book and questions of the question cell.
#include <string>
#include <vector>

#include "framework/utils/ClassRef.h"
#include "framework/utils/Singleton.h"
#include "games/hoddrim/vo/MovieVO.h"
#include "games/hoddrim/vo/QueVO.h"
#include "games/wordkit/BookVO.h"

namespace games::hoddrim {

namespace display {
class Map;
class Grid;
class Player;
class MessageBox;
}  // namespace display

using BookVO = wordkit::BookVO;

class GameSingleton : public rt::Object, public framework::utils::Singleton<GameSingleton> {
 public:
  static inline const std::string NAME = "Hoddrim_";
  static inline const std::string CHANGE_PLAYER = "Hoddrim_轮到下一个玩家";
  static inline const std::string END_DICE = "Hoddrim_投掷完毕";
  static inline const std::string END_RUN = "Hoddrim_走完";

  rt::Ref<display::Map> getMap(int id);
  rt::Ref<display::Grid> getGrid(int type);
  rt::Ref<display::Player> getPlayer(int id);
  rt::Ref<display::MessageBox> getMessageBox();

  // The event of a cell or wheel type for the figure that landed there; an
  // empty one (kind 0) for any other type.
  static vo::MovieVO getMovieInfo(int playerID, int nodeType);
  // The cut-scene clip "hdm.movie" + name for the 83 names of the event
  // table; an empty class for any other name.
  static framework::utils::ClassRef getMovieClassByName(const std::string& name);
  // Every clip name of the event table, in table order, per figure.
  static std::vector<std::string> movieNames();
  // The skin of a cell type's tile ("" for a type without one).
  static std::string gridSkin(int type);

  BookVO bookVO{1, 1, 1, 1};
  std::vector<rt::Ref<vo::QueVO>> queList;
  // After the last question a new pass in a new shuffled order.
  void resetQuestions();
  // The next question; null when the list is empty.
  rt::Ref<vo::QueVO> getQuestion();
  // An empty list whose first draw starts at its beginning (a new load).
  void clearQuestions();
  int queStep() const { return queStep_; }

 private:
  int queStep_ = 0;
};

}  // namespace games::hoddrim
