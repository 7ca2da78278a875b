#pragma once
// Cross-promotion as the shell reaches it: the promotion list from the online
// parameter "spread", a per-day show counter in the file "sprxx.sav", and one
// promotion at a time over the whole stage. Its events (SpreadEvent) are sent
// on this object.
//
// The counter file is {"showCount":n,"date":yyyymmdd}: a full local date, so a
// count never carries over to the same day of another month. A date of
// another form (a day of the month alone) counts as another day.
#include <cstdint>
#include <map>
#include <string>

#include "promotion/spread/SpreadVO.h"
#include "rt/display/Stage.h"
#include "rt/events/EventDispatcher.h"
#include "shell/mobileTool/file/MobileSaveLoad.h"

namespace promotion::spread {

class BoxSpread;
namespace ui {
class Black;
}

class SpreadManager : public rt::EventDispatcher {
 public:
  static constexpr const char* FILE_NAME = "sprxx.sav";
  static SpreadManager& I();
  static void reset();
  SpreadManager() = default;

  // The first call with a list that has an entry takes the stage and its
  // size, the limit (negative: none) and the list, and starts reading the
  // counter file; later calls do nothing.
  void init(rt::Stage* stage, rt::Stage* secondStage, const std::string& dataStr, int showCountPerDay = -1);
  // The entry with that id, or one chosen at random when none has it; must
  // shows it whatever the limit and without counting it.
  void show(int id = 0, bool must = false);
  // Takes the promotion down.
  void hide();
  // Whether an unforced show would go ahead now.
  bool allowShow() const;

  bool started() const { return hasInit; }
  bool ready() const { return hasInit && hasLoad; }
  bool showing() const { return isShow; }
  const std::map<int, SpreadVO>& gameDict() const { return gameDict_; }
  BoxSpread* box() const { return box_.get(); }
  void send(const std::string& type);

  // Today as the counter file keeps it, yyyymmdd in local time (from the
  // runtime's wall clock).
  static int today();

  int stageWidth = 0, stageHeight = 0;
  int showCount = 0;
  int totolCount = -1;
  int date = -1;  // the day showCount belongs to, yyyymmdd; -1 when none

 private:
  void onLoad(const std::string& text);
  void loaded();
  void save();

  rt::Weak<rt::Stage> stage_, secondStage_;
  bool hasInit = false, hasLoad = false, hasGetStageSize = false, isShow = false;
  std::map<int, SpreadVO> gameDict_;
  rt::Ref<BoxSpread> box_;
  rt::Ref<ui::Black> black_;
  shell::mobileTool::file::MobileSaveLoad file_{FILE_NAME};
};

}  // namespace promotion::spread
