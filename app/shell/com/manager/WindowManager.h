#pragma once
// The screen stack: the classes of the screens below the current one, a view
// cache of screens, the page sound, and the banner only while a map screen
// is on top. Requests arrive on the shell event bus; those that come during
// a change are dropped.
#include <memory>
#include <vector>

#include "rt/display/DisplayObjectContainer.h"
#include "shell/com/event/MyEvent.h"
#include "shell/com/util/ObjectCache.h"

namespace shell::com::display::ui {
class UISubLevel;
}

namespace shell::com::manager {

class WindowManager {
 public:
  using Class = qrm::myTools::pools::Class;
  static WindowManager& I();
  static bool exists();
  // Stops listening and forgets the instance (tests, app end).
  static void destory();
  ~WindowManager();

  // The screen layer.
  rt::Weak<rt::DisplayObjectContainer> content;
  void setContent(rt::DisplayObjectContainer* c) { content = c; }
  bool useBackKey = true;
  util::ObjectCache oc;

  // A change to a screen of class cls: 1 forward, 0 immediate, -1 back.
  void showUI(const Class& cls, int showType = 0, const rt::Value& data = {});

  // The lowest child of the screen layer when it is a screen.
  display::ui::UISubLevel* current() const;
  bool changing() const { return changing_; }
  const std::vector<const Class*>& stack() const { return stack_; }
  // Hides the banner with no screen or a screen that is no map; asks for it on a map.
  void bannerRule();

 private:
  WindowManager();
  void onShowMust(event::MyEvent& e);
  void onNext(event::MyEvent& e);
  void onPrev(event::MyEvent& e);
  void onAdsInited(event::MyEvent& e);
  void onGamePause(rt::Event& e);
  void onGameClose(rt::Event& e);
  void request(const rt::Value& data, int showType);
  void leaveCurrent();
  void done();
  void failed(const Class& cls);

  rt::Ref<display::ui::UISubLevel> previous_;
  bool changing_ = false;
  std::vector<const Class*> stack_;
  std::vector<const Class*> stackBefore_;
  rt::Weak<rt::Stage> stage_;
};

}  // namespace shell::com::manager
