#pragma once
// The real app on a headless host (1024×768 with the android profile unless a
// fixture sets width, height and profile before SetUp), its storage and documents in a temporary folder of this process
// and test, the install root at the source tree, started and on the map after its 9 s; and the child's ways through it:
// a building's game, the share overlay over a result, the way back to the map.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/display/box/BoxBase.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/host/HeadlessHost.h"
#include "shell/Kelvara_Android.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/display/ui/game/UIGame.h"

namespace testkit {

class AppFixture : public ::testing::Test {
 public:
  // An asset folder under assets/, loaded when its class is not known yet.
  struct Library {
    std::string cls, folder;
  };

 protected:
  // title names the temporary folder; the libraries are loaded after the
  // shell's, the framework's and the host screen's; gameExists tells whether
  // the game's state singleton is still there (checked once back on the map);
  // seed, when given, seeds the random source before the start.
  AppFixture(std::string title, std::vector<Library> libraries, bool (*gameExists)() = nullptr,
             std::optional<std::uint64_t> seed = std::nullopt);
  // The folders, then the app started to the map.
  void SetUp() override;
  void TearDown() override;

  // <temp>/kelvara-<title>-<pid>-<test>, with storage/ and documents/ in it.
  void makeFolders();
  void removeFolders();
  // Host, seed, profile, file roots, libraries; the app started and the 9 s to the map.
  void startApp();
  // Called once the host is made, before anything runs on it.
  virtual void hostMade() {}
  // The app stopped and the host gone; the files stay.
  virtual void stopApp();
  // A game still on show ends with its screen first, as when the app is closed over it.
  void endShownGame();

  shell::com::display::map::UIMap2* map() const;
  shell::com::display::ui::game::UIGame* game() const;
  framework::display::ui::UISceneBase* scene() const;
  framework::display::box::BoxBase* box() const;
  void frames(int n);
  // Frames until done() or the limit.
  void framesUntil(const std::function<bool()>& done, int limit);
  bool tapName(const std::string& name);
  void tapAt(rt::DisplayObject* o);

  // Map → the building tapped → the robot's walk → the host screen.
  void enterBuilding(int id);
  // enterBuilding, and the host screen's game has the root class Root.
  template <class Root>
  void enterGame(int id) {
    ASSERT_NO_FATAL_FAILURE(enterBuilding(id));
    ASSERT_NE(dynamic_cast<Root*>(game()->gameRoot()), nullptr);
  }
  // Frames until the end scene End stands, with the score shown on it.
  template <class End>
  void awaitEnd(int score) {
    framesUntil([this] { return dynamic_cast<End*>(scene()) != nullptr; }, 24 * 5);
    End* end = dynamic_cast<End*>(scene());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->uiScore->score, score);
  }
  // Over a result: the share overlay with the score; then, adWait ms on, the
  // finished game's advertisement closed when one shows.
  void checkShare(int score, int adWait = 1000);
  // The back button, then yes: back on the map, the game ended.
  virtual void leave();
  // The cover reached by toCover, its back button and yes: the map; then a
  // second launch reaches the cover again and leaves the same way.
  void leaveTheCoverTwice(const std::function<void()>& toCover);
  // End scene → the share overlay with the score → leave through the exit confirmation.
  template <class End>
  void endShareAndBack(int score, int adWait = 1000) {
    ASSERT_NO_FATAL_FAILURE(awaitEnd<End>(score));
    ASSERT_NO_FATAL_FAILURE(checkShare(score, adWait));
    leave();
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
  // The host's stage and the device profile; a fixture sets them before SetUp.
  int width = 1024, height = 768;
  std::string profile = "android";

 private:
  std::string title_;
  std::vector<Library> libraries_;
  bool (*gameExists_)();
  std::optional<std::uint64_t> seed_;
};

}  // namespace testkit
