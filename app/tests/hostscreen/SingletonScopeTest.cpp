// Every singleton ends with the scope that made it: the game's when the game
// ends, the app's when the app stops. No list names them.
#include "HostApp.h"

#include "fixture/FixSingleton.h"
#include "framework/manager/GameManager.h"
#include "rt/core/Singletons.h"

namespace hosttest {
namespace {

class SingletonScope : public HostApp {};

TEST_F(SingletonScope, AGameAndTheAppEndWhatTheyMade) {
  const int before = rt::live::total();
  const std::size_t appBefore = rt::singletons::count(0);
  startToMap();
  ASSERT_TRUE(tapName("setting_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("close_btn"));
  host->advance(500);

  walkTo(FIXTURE_ID);
  ASSERT_NE(game(), nullptr);
  rt::scope::Id gameScope = static_cast<framework::display::GameMain*>(game()->gameRoot())->teardownScope();
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(4000);
  ASSERT_TRUE(tapName("right_btn"));
  host->advance(1200);
  EXPECT_TRUE(fixture::FixSingleton::exists());
  EXPECT_GE(rt::singletons::count(gameScope), 8u) << "the framework's managers and the game's state";

  // Out through the exit confirmation: the game's scope ends its singletons.
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn"));
  host->stepFrame();
  ASSERT_NE(map(), nullptr);
  EXPECT_EQ(rt::singletons::count(gameScope), 0u);
  EXPECT_FALSE(fixture::FixSingleton::exists());
  EXPECT_EQ(rt::live::count<framework::manager::GameManager>(), 0);
  EXPECT_GE(rt::singletons::count(0), appBefore + 15) << "the shell's managers belong to the app";

  shell::stop();
  root.reset();
  host.reset();
  EXPECT_EQ(rt::singletons::count(0), 0u);
  EXPECT_EQ(rt::live::total(), before) << [] {
    std::string s;
    for (auto& [cls, n] : rt::live::snapshot()) s += cls + " " + std::to_string(n) + "\n";
    return s;
  }();
}

}  // namespace
}  // namespace hosttest
