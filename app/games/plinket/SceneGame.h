#pragma once
// The sentence bridge's play: the words of a sentence lie in random order on
// clouds; dragged onto the bridge pieces left to right, they make the
// sentence, whose recording plays before Dudu walks over. He falls at a wrong
// word and the sentence comes again; ten sentences (or all of a smaller unit)
// are crossed, each the other way.
#include <string>
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/ui/HP.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/plinket/Bridge.h"
#include "games/plinket/Cloud.h"
#include "games/plinket/Dudu.h"
#include "games/wordkit/sentence/WordVO.h"

namespace games::plinket {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr int MAX_SENTENCES = 10;
  static constexpr double NEAR = 1000;  // a drop counts only bridges nearer than this

  SceneGame() : UISceneBase("plk.scene_game") {}
  void build() override;
  void destory() override;

  // The index a walk falls at: the first word in the walking direction that
  // differs from the sentence (exact texts), or -1 when all are right.
  static int wrongIndex(const std::vector<std::string>& placed, const std::vector<std::string>& sentence,
                        bool isLeft2Right);

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::HP> hp, radishs1, radishs2;
  rt::Ref<Dudu> dudu;
  framework::data::Bounds rangeCloud, rangeBridge;
  int step = 1;       // the sentence being played, from 1
  int sentences = 0;  // how many are played
  std::vector<rt::Ref<Cloud>> cloudList;
  std::vector<rt::Ref<Bridge>> bridgeList;  // in the order of the sentence's words

  rt::Ref<wordkit::sentence::WordVO> sentence() const;
  // Sentence step walked from left to right (odd steps).
  bool isLeft2Right() const { return step % 2 == 1; }
  // The words on the bridges, in order ("" for an empty one).
  std::vector<std::string> placedWords() const;
  bool allFilled() const;
  rt::DisplayObjectContainer* containerCloud() const;
  rt::DisplayObjectContainer* containerBridge() const;
  // Lays sentence step out: clouds in a fresh order, empty bridges, Dudu on
  // the side it is walked from; input opens, except on the scene's first.
  void layout();

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void clearPieces();
  void drop(const rt::Ref<Cloud>& cloud);
  void startWalk();
  void addScore(int d);
  void onStartDrag(framework::event::GameEvent& e);
  void onStopDrag(framework::event::GameEvent& e);
  void onEndRun(framework::event::GameEvent& e);
  void onEndDrop(framework::event::GameEvent& e);

  bool first_ = true;
};

}  // namespace games::plinket
