#pragma once
// The level choice in pages of N items; levels above the highest passed plus
// one are locked; an open item starts its level.
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/nubbick/LevelItem.h"
#include "rt/events/MouseEvent.h"

namespace games::nubbick {

class LevelBox : public framework::display::ui::UIGameBase {
 public:
  explicit LevelBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> prev_btn, next_btn;
  std::vector<rt::Ref<LevelItem>> itemList;
  int page = 1;

  // 20 levels over N items a page, rounded up; a box without items has one page.
  static int pagesFor(int items);
  int pages() const { return pagesFor(static_cast<int>(itemList.size())); }
  void showPage(int p);

 private:
  void onPrev(rt::MouseEvent&);
  void onNext(rt::MouseEvent&);
  void onItem(rt::MouseEvent& e);
};

}  // namespace games::nubbick
