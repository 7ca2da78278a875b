/*
 * Turns presses on the island map into walks. A press on the walk area or on a building's hot spot
 * becomes a goal point, walkTo searches the grid for a path, and the figure runs along the cells
 * found. The arrival comes back as REACH_POINT over the shared event bus, where onReach passes the
 * building aimed at to checkBuilding. buildingID carries that target from one end to the other,
 * with 0 for plain ground. show must run before a walk can start, because it creates the grid and
 * fetches the figure; dispose lets go of the figure, and the next show fetches one again.
 */
#include "shell/com/display/map/UIMapBase.h"

#include "rt/events/MouseEvent.h"
#include "rt/path/AStar.h"
#include "shell/com/display/ui/box/setting/BoxSetting.h"
#include "shell/com/event/vo/ShowBoxEventVO.h"
#include "shell/com/manager/VolumeManager.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace shell::com::display::map {

using event::MyEvent;
using qrm::myTools::pools::Class;
using qrm::myTools::pools::ObjectPool;

UIMapBase::UIMapBase(rt::Ref<rt::DisplayObject> skin, int mapID, int row, int col)
    : UISubLevel(std::move(skin)), mapID(mapID), rows(row), cols(col) {
  setting_btn = wrap<qrm::myTools::ui::TouchScreenButton>("setting_btn");
  // The cast gives null when the part is missing or is no container, so users of this pointer test
  // it first.
  containerObject = dynamic_cast<rt::DisplayObjectContainer*>(part("containerObject"));
  arrow = wrap<Arrow>("arrow");
  range = part("range");
  if (setting_btn) setting_btn->addEventListener(rt::MouseEvent::CLICK, this, &UIMapBase::onSetting);
}

rt::DisplayObjectContainer* UIMapBase::skinRoot() const { return dynamic_cast<rt::DisplayObjectContainer*>(skin()); }

// Id 3 looks for a skin named "b3" and a hot spot named "c3". Without the skin no building is
// registered and building(3) returns null; without the hot spot it is registered but takes no
// presses.
void UIMapBase::setBuilding(int id, rt::DisplayObjectContainer* buildingCon, rt::DisplayObjectContainer* hotCon,
                            int row, int col) {
  std::string n = std::to_string(id);
  rt::DisplayObject* s = buildingCon ? buildingCon->getChildByName("b" + n) : nullptr;
  rt::DisplayObject* h = hotCon ? hotCon->getChildByName("c" + n) : nullptr;
  if (!s) return;
  auto b = qrm::myTools::pools::create<Building>(rt::Ref<rt::DisplayObject>(s), rt::Ref<rt::DisplayObject>(h), id);
  b->mapVO = vo::MapVO(row, col);
  buildings.push_back(b);
}

void UIMapBase::setDoor(rt::DisplayObjectContainer* doorCon, rt::DisplayObjectContainer* hotCon, int row, int col) {
  rt::DisplayObject* s = doorCon ? doorCon->getChildByName("door") : nullptr;
  rt::DisplayObject* h = hotCon ? hotCon->getChildByName("doorHot") : nullptr;
  if (!s) return;
  door = qrm::myTools::pools::create<Door>(rt::Ref<rt::DisplayObject>(s), rt::Ref<rt::DisplayObject>(h));
  door->mapVO = vo::MapVO(row, col);
}

Building* UIMapBase::building(int id) const {
  for (auto& b : buildings)
    if (b->id == id) return b.get();
  return nullptr;
}

// The figure starts at building 1 unless a subclass overrides this; without that building it gets
// a default MapVO.
vo::MapVO UIMapBase::startIndex() const {
  Building* b = building(1);
  return b ? b->mapVO : vo::MapVO();
}

void UIMapBase::show(int showType, CallBack callBack) {
  UISubLevel::show(showType, std::move(callBack));
  manager::VolumeManager::I().play("bg" + std::to_string(mapID), -1);
  // The walk area is wrapped on the first show and kept for later ones. This has to come before
  // listenPresses and robot->init, which both use mapRange.
  if (!shown_ && range) {
    shown_ = true;
    mapRange = qrm::myTools::pools::create<MapRange>(rt::Ref<rt::DisplayObject>(range), rows, cols);
    range = nullptr;
    grid = rt::path::Grid::fromRows(mapRange->map);
  }
  listenPresses(true);
  for (auto& b : buildings) b->setStatus(1);
  if (!robot) {
    robot = ObjectPool::get<Robot>();
    if (robot && containerObject) containerObject->addChild(robot);
  }
  if (robot) robot->init(containerObject, mapRange.get(), startIndex());
  event::MyEventDispatcher::I().addEventListener(MyEvent::REACH_POINT, this, &UIMapBase::onReach);
}

// Adding and removing go through one list of targets, so what show attaches dispose and destory
// detach. Null targets are skipped, which covers a map that was never shown and buildings without
// a hot spot.
void UIMapBase::listenPresses(bool on) {
  auto apply = [&](rt::DisplayObject* d, void (UIMapBase::*m)(rt::Event&)) {
    if (!d) return;
    if (on) d->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, m);
    else d->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, m);
  };
  apply(mapRange.get(), &UIMapBase::onRangeDown);
  for (auto& b : buildings) apply(b->hot.get(), &UIMapBase::onHotDown);
}

void UIMapBase::resetBuildings(Building* except) {
  for (auto& b : buildings)
    if (b.get() != except) b->setStatus(1);
}

bool UIMapBase::walkTo(rt::Point goal, int id) {
  if (!robot || !mapRange) return false;
  vo::MapVO from = robot->curIndex(), to = mapRange->position2Index(goal);
  // The path search works in x, y while MapVO is built from row, col, so the pair is swapped on
  // the way in and back again below. Row 2, column 5 goes in as {5, 2} and returns as x 5, y 2,
  // giving MapVO(2, 5).
  auto cells = rt::path::AStar::findPath(grid, {from.col, from.row}, {to.col, to.row});
  if (cells.empty()) return false;  // the walk under way and the selection stay as they were
  buildingID = id;
  Building* target = building(id);
  resetBuildings(target);
  if (target) target->setStatus(2);
  std::vector<vo::MapVO> path;
  for (auto& c : cells) path.emplace_back(c.y, c.x);
  if (arrow) arrow->show(goal);
  // A reference of its own keeps the figure alive through run, even if something called from there
  // clears the member.
  rt::Ref<Robot> r = robot;
  r->run(path);
  return true;
}

void UIMapBase::onRangeDown(rt::Event& e) {
  auto* m = dynamic_cast<rt::MouseEvent*>(&e);
  if (!m) return;
  // Id 0 marks a walk to plain ground: no building is highlighted and onReach checks none.
  walkTo(globalToLocal({m->stageX(), m->stageY()}), 0);
}

void UIMapBase::onHotDown(rt::Event& e) {
  auto* d = dynamic_cast<rt::DisplayObject*>(e.currentTarget());
  auto* b = d ? dynamic_cast<Building*>(d->userData.get()) : nullptr;
  if (!b || !mapRange) return;
  // The goal is the building's own cell, wherever on the hot spot the press landed.
  walkTo(mapRange->index2Point(b->mapVO), b->id);
}

void UIMapBase::onReach(MyEvent&) {
  if (arrow) arrow->hide();
  if (buildingID != 0) checkBuilding(buildingID);
}

void UIMapBase::onSetting(rt::Event&) {
  // The target is cleared before the figure is stopped, so an arrival reported after this point
  // checks no building.
  buildingID = 0;
  if (robot) rt::Ref<Robot>(robot)->stopRun();
  resetBuildings();
  dispatch(MyEvent::SHOW_BOX, rt::make<event::vo::ShowBoxEventVO>(&Class::of<ui::box::setting::BoxSetting>()));
}

void UIMapBase::dispose() {
  rt::Ref<UIMapBase> self(this);
  manager::VolumeManager::I().stop("bg" + std::to_string(mapID));
  event::MyEventDispatcher::I().removeEventListener(MyEvent::REACH_POINT, this, &UIMapBase::onReach);
  listenPresses(false);
  if (arrow) arrow->hide();
  if (robot) {
    // The member is emptied before the figure is disposed, so code reached from that call finds no
    // figure here, and the next show takes a new one.
    rt::Ref<Robot> r = std::move(robot);
    robot.reset();
    r->dispose();
  }
  resetBuildings();
  UISubLevel::dispose();
}

void UIMapBase::destory() {
  if (destroyed()) return;
  if (setting_btn) setting_btn->removeEventListener(rt::MouseEvent::CLICK, this, &UIMapBase::onSetting);
  event::MyEventDispatcher::I().removeEventListener(MyEvent::REACH_POINT, this, &UIMapBase::onReach);
  listenPresses(false);
  UISubLevel::destory();
}

}  // namespace shell::com::display::map
