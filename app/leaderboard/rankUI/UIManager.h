#pragma once
// The leaderboard's five stage layers, bottom to top: the dim rectangle, the
// box, the loading blocker, the loading indicator, the tip. One box, one
// loading indicator and one tip at a time, all scaled by fitScale().
//
// The loading indicator belongs to the request that put it up: showLoading
// returns a token, and hideLoading(token) hides it only for the latest one.
#include <functional>
#include <string>

#include "leaderboard/rankUI/ui/Black.h"
#include "leaderboard/rankUI/ui/UIBoxBase.h"
#include "leaderboard/rankUI/ui/UILoading.h"
#include "leaderboard/rankUI/ui/UITips.h"
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"
#include "rt/display/Stage.h"

namespace leaderboard::rankUI {

class UIManager {
 public:
  static UIManager& I();
  static bool exists();
  // min(stage width / 640, stage height / 640).
  static double fitScale();

  void init(rt::Stage* stage);
  // Replaces the box shown by a pooled box of class B, its data set by setData.
  template <class B>
  B* showBox(const std::function<void(B&)>& setData = nullptr) {
    hideBox();
    if (!boxLayer) return nullptr;
    putBlack(boxBlack, boxBlackLayer.get(), 0.6);
    rt::Ref<B> b = utils::poor::ObjectPool::getObject<B>();
    box = b;
    if (setData) setData(*b);
    placeCentre(b->content.get());
    boxLayer->addChild(b->content);
    return b.get();
  }
  void hideBox();
  void showTips(const std::string& msg);
  int showLoading(bool mouseEnabled = false);
  // token 0 hides whatever is shown.
  void hideLoading(int token = 0);

  // What is shown (for the front end and tests).
  std::string tipText() const { return tips ? tips->text() : ""; }

  rt::Ref<rt::Sprite> boxBlackLayer, boxLayer, loadingBlackLayer, loadingLayer, tipsLayer;
  rt::Ref<ui::Black> boxBlack, loadingBlack;
  rt::Ref<ui::UIBoxBase> box;
  rt::Ref<ui::UILoading> loading;
  rt::Ref<ui::UITips> tips;

 private:
  void putBlack(rt::Ref<ui::Black>& slot, rt::Sprite* layer, double alpha);
  void takeBlack(rt::Ref<ui::Black>& slot);
  void placeCentre(rt::DisplayObject* o) const;
  void releaseTips();
  int loadingToken_ = 0;
};

}  // namespace leaderboard::rankUI
