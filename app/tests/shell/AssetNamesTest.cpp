// Every linked class, sound, part and frame label the shell asks for exists.
#include "AppFixture.h"
#include "rt/display/MovieClip.h"
#include "shell/com/display/map/Robot.h"
#include "shell/com/display/map/UIMap2.h"

namespace shelltest {
namespace {

// Works on clips built straight from the asset library, with no host and no app running. Each name
// is looked up on a freshly made clip, so a renamed or missing part shows up here as a null child
// and not later as a null pointer inside the shell.
TEST(ShellAssets, EveryNameTheCodeAsksForExists) {
  loadShellAssets();
  using rt::assets::Library;
  for (const char* s : {"sound_change_page", "sound_b_bg1", "sound_b_bg2"}) EXPECT_TRUE(Library::hasSound(s)) << s;
  // An ASSERT inside a lambda leaves just the lambda, so a class that fails here does not end the
  // test. The steps after a call therefore make their own clip.
  auto parts = [](const char* cls, std::vector<std::string> names) {
    auto c = Library::createClip(cls);
    ASSERT_TRUE(c) << cls;
    for (auto& n : names) EXPECT_NE(c->getChildByName(n), nullptr) << cls << ": " << n;
  };
  for (const char* map : {"ui_map2", "ui_map2_ip4", "ui_map2_ip5"}) {
    std::vector<std::string> top{"setting_btn", "containerObject", "arrow", "range", "doorHot"};
    for (int n = 1; n <= 13; ++n) top.push_back(std::string("c").append(std::to_string(n)));
    for (int n : {2, 3, 4, 6}) top.push_back(std::string("b").append(std::to_string(n)));
    parts(map, top);
    auto skin = Library::createClip(map);
    auto* objects = dynamic_cast<rt::DisplayObjectContainer*>(skin->getChildByName("containerObject"));
    ASSERT_NE(objects, nullptr);
    for (int n = 1; n <= 13; ++n) {
      // Buildings for which inMapSkin() is true are passed over. The others must lie in
      // containerObject with exactly two frames, because a chosen building is shown on frame 2.
      if (shell::com::display::map::UIMap2::inMapSkin(n)) continue;
      auto* b = dynamic_cast<rt::MovieClip*>(objects->getChildByName(std::string("b").append(std::to_string(n))));
      ASSERT_NE(b, nullptr) << map << " b" << n;
      EXPECT_EQ(b->totalFrames(), 2);
    }
    EXPECT_NE(objects->getChildByName("door"), nullptr);
    auto* arrow = dynamic_cast<rt::DisplayObjectContainer*>(skin->getChildByName("arrow"));
    EXPECT_NE(arrow->getChildByName("a1"), nullptr);
  }
  parts("box_setting", {"board_btn", "more_btn", "close_btn"});
  parts("effect_tips", {"word_txt"});
  auto tips = Library::createClip("effect_tips");
  auto* word = dynamic_cast<rt::DisplayObjectContainer*>(tips->getChildByName("word_txt"));
  EXPECT_NE(word->getChildByName("_txt"), nullptr);
  auto movie = Library::createClip("app_start_movie");
  ASSERT_TRUE(movie);
  // The movie starts on frame 1 and ends on the frame before its last. With 2 frames it would have
  // nothing to play.
  EXPECT_GT(movie->totalFrames(), 2);
  auto man = Library::createClip("man2");
  ASSERT_TRUE(man);
  using R = shell::com::display::map::Robot;
  for (const char* f : {R::DIR_DOWN, R::DIR_UP, R::DIR_LEFT, R::DIR_RIGHT, R::DIR_LEFT_UP, R::DIR_RIGHT_UP,
                        R::DIR_LEFT_DOWN, R::DIR_RIGHT_DOWN}) {
    ASSERT_GT(man->frameOfLabel(f), 0) << f;
    // The jump comes before the lookup because a clip's children can differ from frame to frame,
    // so st_mc is fetched again for each direction.
    man->gotoAndStop(f);
    auto* cycle = dynamic_cast<rt::MovieClip*>(man->getChildByName("st_mc"));
    ASSERT_NE(cycle, nullptr) << f;
    EXPECT_GT(cycle->totalFrames(), 1) << f;
  }
}

}  // namespace
}  // namespace shelltest
