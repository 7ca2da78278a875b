#pragma once
// The island map's behaviour: buildings, the hidden door, the goal arrow, the
// walk grid with its path search, the walking figure and the settings button.
#include <vector>

#include "rt/path/Grid.h"
#include "shell/com/display/map/Arrow.h"
#include "shell/com/display/map/Building.h"
#include "shell/com/display/map/Door.h"
#include "shell/com/display/map/MapRange.h"
#include "shell/com/display/map/Robot.h"
#include "shell/com/display/ui/UISubLevel.h"
#include "shell/com/event/MyEvent.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

namespace shell::com::display::map {

class UIMapBase : public ui::UISubLevel {
 public:
  SHELL_CLASS(UIMapBase)
  UIMapBase(rt::Ref<rt::DisplayObject> skin, int mapID, int row, int col);

  rt::Ref<qrm::myTools::ui::TouchScreenButton> setting_btn;
  rt::DisplayObjectContainer* containerObject = nullptr;
  rt::Ref<Arrow> arrow;
  rt::DisplayObject* range = nullptr;  // the walk area, until it is wrapped

  int mapID;
  int rows, cols;
  rt::Ref<Door> door;
  rt::Ref<Robot> robot;
  std::vector<rt::Ref<Building>> buildings;
  int buildingID = 0;
  rt::Ref<MapRange> mapRange;
  rt::path::Grid grid;

  void show(int showType = 0, CallBack callBack = nullptr) override;
  void dispose() override;
  void destory() override;
  Building* building(int id) const;
  // Sends the figure towards a map point; id: the building aimed at, or 0.
  // Nothing changes when no path is found. True when a walk started.
  bool walkTo(rt::Point goal, int id);

 protected:
  // Subclasses call this from their constructor (a base constructor cannot).
  virtual void initBuildings() {}
  void setBuilding(int id, rt::DisplayObjectContainer* buildingCon, rt::DisplayObjectContainer* hotCon, int row,
                   int col);
  void setDoor(rt::DisplayObjectContainer* doorCon, rt::DisplayObjectContainer* hotCon, int row, int col);
  virtual void checkBuilding(int) {}
  virtual vo::MapVO startIndex() const;
  rt::DisplayObjectContainer* skinRoot() const;

 private:
  void onSetting(rt::Event&);
  void onRangeDown(rt::Event&);
  void onHotDown(rt::Event&);
  void onReach(event::MyEvent&);
  void listenPresses(bool on);
  void resetBuildings(Building* except = nullptr);
  bool shown_ = false;
};

}  // namespace shell::com::display::map
