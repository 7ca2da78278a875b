#pragma once
// Shows the shell's boxes one at a time, in the order of the requests, over
// a half-dark shade.
#include <deque>
#include <memory>

#include "shell/com/event/MyEvent.h"
#include "shell/com/event/vo/ShowBoxEventVO.h"
#include "shell/com/util/ObjectCache.h"

namespace shell::com::display::ui::box {
class BoxBase;
}

namespace shell::com::manager {

class BoxManager {
 public:
  static BoxManager& I();
  static bool exists();
  static void destory();
  ~BoxManager();

  rt::Weak<rt::DisplayObjectContainer> container;   // the shell box layer
  rt::Weak<rt::DisplayObjectContainer> blackLayer;  // the box shade layer
  util::ObjectCache oc;

  display::ui::box::BoxBase* openBox() const { return open_.get(); }
  std::size_t queued() const { return queue_.size(); }

 private:
  BoxManager();
  void onShowBox(event::MyEvent& e);
  void onHideBox(event::MyEvent& e);
  void onBoxClosed(rt::Event& e);
  void tryShow();
  rt::Ref<display::ui::box::BoxBase> open_;
  std::deque<rt::Ref<event::vo::ShowBoxEventVO>> queue_;
};

}  // namespace shell::com::manager
