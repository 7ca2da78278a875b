#pragma once
// The kinetic list's fixture: lists of 200 x 48 cells on a headless stage.
#include "LeaderboardTest.h"
#include "leaderboard/rankUI/ui/UIClass.h"
#include "leaderboard/rankUI/ui/list/ListRegulation.h"
#include "rt/events/MouseEvent.h"
#include "rt/time/Runtime.h"

namespace ranktest {

// A 200 x 48 cell that counts its clicks.
class Cell : public leaderboard::rankUI::ui::UIBase {
 public:
  Cell() {
    content->graphics().beginFill(0x4CB5F5, 1);
    content->graphics().drawRect(0, 0, 200, 48);
    content->graphics().endFill();
    addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++clicks; });
  }
  int clicks = 0;
};

class List : public StageTest {
 protected:
  using ListRegulation = leaderboard::rankUI::ui::list::ListRegulation;
  // Built at (100, 100) on the stage, one frame run; configure runs before the build.
  rt::Ref<ListRegulation> make(unsigned total, unsigned show = 3, double d = 50,
                               const std::function<void(ListRegulation&)>& configure = {}) {
    auto l = rt::make<ListRegulation>();
    l->itemClass = leaderboard::rankUI::ui::UIClass::of<Cell>();
    l->stage2 = &host->stage();
    l->totalItemCount = total;
    l->showItemCount = show;
    l->itemDistance = d;
    l->content->setX(100);
    l->content->setY(100);
    if (configure) configure(*l);
    host->stage().addChild(l->content);
    l->initItem();
    host->stepFrame();
    return l;
  }
  Cell* cell(ListRegulation& l, int i) { return static_cast<Cell*>(l.itemList.at(i).get()); }
  // Presses at stage y, moves by dy in steps, waits restMs, releases.
  void drag(double y, double dy, int steps = 4, int restMs = 0) {
    host->press(150, y);
    for (int i = 1; i <= steps; ++i) host->move(150, y + dy * i / steps);
    if (restMs) host->advance(restMs);
    host->release(150, y + dy);
  }
};

}  // namespace ranktest
