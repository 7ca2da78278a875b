// The screen stack: requests, the cache, the page sound, the banner rule, and
// a class that cannot be bound.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "TestLib.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/native/CallLog.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowUIEventVO.h"
#include "shell/com/manager/LoadUIManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shelltest {
namespace {

using shell::com::display::ui::UISubLevel;
using shell::com::event::MyEvent;
using shell::com::event::MyEventDispatcher;
using shell::com::event::vo::ShowUIEventVO;
using shell::com::manager::LoadUIManager;
using shell::com::manager::WindowManager;
using shell::qrm::myTools::pools::Class;

// A screen that remembers the data it got.
class TestScreen : public UISubLevel {
 public:
  SHELL_CLASS(TestScreen)
  explicit TestScreen(rt::Ref<rt::DisplayObject> skin = nullptr) : UISubLevel(std::move(skin)) {}
  // The base call stores the data, and the counter shows whether the setter ran at all. The stored
  // value alone could not tell a skipped call from one that brought the same data again.
  void setData(const rt::Value& v) override {
    UISubLevel::setData(v);
    ++dataSets;
  }
  int dataSets = 0;
};
// A screen whose show completes only when told.
class SlowScreen : public UISubLevel {
 public:
  SHELL_CLASS(SlowScreen)
  explicit SlowScreen(rt::Ref<rt::DisplayObject> skin = nullptr) : UISubLevel(std::move(skin)) {}
  // The callback is stored instead of run, so the window manager's change stays open until
  // finish() is called.
  void show(int, CallBack cb) override { pending = std::move(cb); }
  void finish() {
    // The callback is moved to a local before it runs, so a call that reaches show() from inside
    // it can set pending without replacing the function being run.
    CallBack cb = std::move(pending);
    if (cb) cb();
  }
  CallBack pending;
};
// SetUp() binds the other two screens to a skin but leaves this one out on purpose. A request for
// it must therefore fail at the lookup of the binding.
class UnboundScreen : public UISubLevel {
 public:
  SHELL_CLASS(UnboundScreen)
  explicit UnboundScreen(rt::Ref<rt::DisplayObject> skin = nullptr) : UISubLevel(std::move(skin)) {}
};

class Stack : public AppTest {
 protected:
  // The order matters: the app first runs up to the map, and only then are the listener added, the
  // sound count taken and the call log cleared. What start-up itself played, sent or logged thus
  // stays out of the tests' counts.
  void SetUp() override {
    startToMap();
    loadTestLib();
    // Both classes share the skin test.screen, which loadTestLib() has just loaded. Screens are
    // cached by class, so the shared skin does not mix them up.
    LoadUIManager::I().bind(Class::of<TestScreen>(), {"test.screen", "ui"});
    LoadUIManager::I().bind(Class::of<SlowScreen>(), {"test.screen", "ui"});
    auto& bus = MyEventDispatcher::I();
    bus.addEventListener(MyEvent::UPDATE_TOOL_BAR,
                         [this](rt::Event& e) { toolBar.push_back(static_cast<MyEvent&>(e).data.as<Class>()); });
    // The sounds played so far are the baseline: pageSounds() starts counting at this index.
    soundsBefore = host->audio().plays().size();
    rt::native::CallLog::clear();
  }
  // Without a class the event carries an empty value, as PREV_UI needs none. With a class it
  // carries a ShowUIEventVO, whose data stays empty unless the caller gives some.
  static void send(const char* type, const Class* c = nullptr, rt::Value data = {}) {
    MyEventDispatcher::I().send(type, c ? rt::Value(rt::make<ShowUIEventVO>(c, data)) : rt::Value());
  }
  // Counts the page sounds from soundsBefore to the end of the list; each comparison adds 0 or 1.
  // The result is a running total for the test, so one step forward and one back give 2.
  int pageSounds() const {
    int n = 0;
    auto& plays = host->audio().plays();
    for (std::size_t i = soundsBefore; i < plays.size(); ++i) n += plays[i].name == "sound_change_page";
    return n;
  }
  std::vector<const Class*> toolBar;
  std::size_t soundsBefore = 0;
};

TEST_F(Stack, ForwardAndBackPlayThePageSoundAndKeepTheMap) {
  auto* first = map();
  ASSERT_NE(first, nullptr);
  // The raw pointer is kept to compare identity later: an equal but newly built grid would not
  // pass.
  auto grid = first->mapRange.get();
  send(MyEvent::SHOW_MUST_UI, &Class::of<shell::com::display::map::UIMap2>());
  EXPECT_EQ(map(), first) << "the current class again: nothing";
  EXPECT_EQ(pageSounds(), 0);
  EXPECT_TRUE(toolBar.empty());

  send(MyEvent::NEXT_UI, &Class::of<TestScreen>(), "hello");
  auto* screen = dynamic_cast<TestScreen*>(WindowManager::I().current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->data().toText(), "hello");
  // The stack holds the screens to go back to, not the one on show. One step forward therefore
  // gives size 1, and going back empties it.
  EXPECT_EQ(WindowManager::I().stack().size(), 1u);
  EXPECT_EQ(first->parent(), nullptr) << "the map went into the cache";
  EXPECT_EQ(pageSounds(), 1);
  ASSERT_EQ(toolBar.size(), 1u);
  EXPECT_EQ(toolBar[0], &Class::of<TestScreen>());
  EXPECT_FALSE(WindowManager::I().changing());

  send(MyEvent::PREV_UI);
  EXPECT_EQ(map(), first) << "the same map object comes back";
  EXPECT_EQ(map()->mapRange.get(), grid) << "its walk grid is not sampled again";
  EXPECT_TRUE(WindowManager::I().stack().empty());
  EXPECT_EQ(pageSounds(), 2);
  send(MyEvent::PREV_UI);  // empty stack: nothing
  EXPECT_EQ(map(), first);
  EXPECT_EQ(pageSounds(), 2);

  send(MyEvent::NEXT_UI, &Class::of<TestScreen>());
  // The pointer taken on the first visit can still be compared here, because going back put the
  // screen into the cache instead of ending it.
  auto* again = dynamic_cast<TestScreen*>(WindowManager::I().current());
  EXPECT_EQ(again, screen) << "reused from the cache";
  EXPECT_EQ(again->dataSets, 1) << "no data this time: the setter is not called";
}

// Back from another screen the figure stands on the last game's building,
// and the map's music stops while it is away.
TEST_F(Stack, TheMapComesBackWithTheFigureOnTheLastBuilding) {
  auto& plays = host->audio().plays();
  // The list keeps sounds that are over, so a matching name is not enough: one entry must be
  // neither stopped nor completed. The list is captured by reference, so each call sees the state
  // at that moment.
  auto musicPlaying = [&] {
    for (auto& p : plays)
      if (p.name == "sound_b_bg2" && !p.stopped && !p.completed) return true;
    return false;
  };
  EXPECT_TRUE(musicPlaying());
  // The game ID is set before leaving, since the map reads it on its return to place the figure.
  // For game 7 that is cell (21, 28), facing down and standing still.
  shell::com::vo::GameVO::I().curGameID = 7;
  send(MyEvent::NEXT_UI, &Class::of<TestScreen>());
  EXPECT_FALSE(musicPlaying());
  EXPECT_FALSE(map());
  send(MyEvent::PREV_UI);
  ASSERT_NE(map(), nullptr);
  EXPECT_TRUE(musicPlaying());
  EXPECT_EQ(map()->robot->curIndex(), shell::com::vo::MapVO(21, 28));
  EXPECT_EQ(map()->robot->facing(), "down");
  EXPECT_FALSE(map()->robot->walking());
}

TEST_F(Stack, TheBannerShowsOnlyOverTheMap) {
  send(MyEvent::NEXT_UI, &Class::of<TestScreen>());
  send(MyEvent::PREV_UI);
  auto lines = rt::native::CallLog::linesStartingWith("ads.");
  std::vector<std::string> banner;
  // Only the call's name is kept, up to the first blank, so arguments do not affect the
  // comparison. A line without a blank is kept whole, because substr() then gets npos as its
  // length.
  for (auto& l : lines)
    if (l.find("Banner") != std::string::npos) banner.push_back(l.substr(0, l.find(' ')));
  // The order counts too: leaving the map hides the banner and coming back shows it. The banner
  // calls of start-up are absent because SetUp() cleared the log.
  EXPECT_EQ(banner, (std::vector<std::string>{"ads.hideBanner", "ads.showBanner"}));
}

// A class without a skin binding leaves the screen as it was and the stack
// usable: the change flag is cleared and the problem logged.
TEST_F(Stack, AnUnboundClassDoesNotBlockLaterRequests) {
  // The log takes lines only after create(), so it must exist before the request that is meant to
  // write to it.
  shell::qrm::myTools::debug::DebugText::I().create(root.get());
  auto* first = map();
  send(MyEvent::NEXT_UI, &Class::of<UnboundScreen>());
  EXPECT_FALSE(WindowManager::I().changing());
  EXPECT_EQ(map(), first);
  EXPECT_TRUE(first->mouseChildren()) << "the map takes taps again";
  EXPECT_TRUE(WindowManager::I().stack().empty());
  auto& lines = shell::qrm::myTools::debug::DebugText::I().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "没有绑定界面： UnboundScreen"), lines.end());
  send(MyEvent::NEXT_UI, &Class::of<TestScreen>());
  EXPECT_NE(dynamic_cast<TestScreen*>(WindowManager::I().current()), nullptr);
}

TEST_F(Stack, RequestsDuringAChangeAreDropped) {
  auto* first = map();
  send(MyEvent::NEXT_UI, &Class::of<SlowScreen>());
  EXPECT_TRUE(WindowManager::I().changing());
  // While the change is open both screens are in the container: the map at index 0 and the new
  // screen above it at index 1.
  auto* slow = dynamic_cast<SlowScreen*>(WindowManager::I().content->getChildAt(1));
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(first->parent(), WindowManager::I().content.get()) << "the previous screen leaves when the show completes";
  // Neither request is queued for later. Once finish() ends the change, the slow screen is still
  // current and the stack still has one entry.
  send(MyEvent::NEXT_UI, &Class::of<TestScreen>());
  send(MyEvent::PREV_UI);
  slow->finish();
  EXPECT_FALSE(WindowManager::I().changing());
  EXPECT_EQ(WindowManager::I().current(), slow);
  EXPECT_EQ(WindowManager::I().stack().size(), 1u);
  EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(Stack, ClearingTheCacheEndsOnlyThePooledScreens) {
  send(MyEvent::NEXT_UI, &Class::of<TestScreen>());
  // The reference keeps the map alive through clear(), so that destroyed() can still be read from
  // it. The map is handed back to the cache first, since clear() is to end what the cache holds.
  rt::Ref<shell::com::display::map::UIMap2> cachedMap(static_cast<shell::com::display::map::UIMap2*>(
      WindowManager::I().oc.getObject(Class::of<shell::com::display::map::UIMap2>()).get()));
  WindowManager::I().oc.disposeObject(cachedMap.get());
  WindowManager::I().oc.clear();
  EXPECT_TRUE(cachedMap->destroyed());
  auto* shown = dynamic_cast<TestScreen*>(WindowManager::I().current());
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->destroyed());
}

}  // namespace
}  // namespace shelltest
