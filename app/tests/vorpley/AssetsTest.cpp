// Every piece of art and sound the spelling machine asks for exists, and the
// play scene's skin has the parts the play finds by name.
#include <fstream>
#include <set>

#include "VorpleyTest.h"
#include "framework/Framework.h"
#include "games/vorpley/Group.h"
#include "games/vorpley/ImportLib.h"
#include "rt/assets/Library.h"

namespace vrptest {
namespace {

using rt::assets::Library;

class AssetsTest : public VorpleyTest {};

TEST_F(AssetsTest, EveryLetterHasATileAnIconAndASpokenSound) {
  const auto& names = games::vorpley::ImportLib::names();
  // 26 letters times three entries each, a tile, an icon and a sound: 78.
  EXPECT_EQ(names.size(), 78u);
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    // Names of sounds start with "vrp.s_"; the others are looked up as classes.
    if (n.rfind("vrp.s_", 0) == 0) {
      EXPECT_TRUE(Library::hasSound(n));
    } else {
      EXPECT_TRUE(Library::hasClass(n));
    }
  }
  for (const char* n : {"vrp.scene_game", "vrp.line", "vrp.word_mark", "b_num1"})
    EXPECT_TRUE(Library::hasClass(n)) << n;
  for (const char* n : {"vrp.s_bg", "vrp.s_right", "vrp.s_wrong", "vrp.s_level"})
    EXPECT_TRUE(Library::hasSound(n)) << n;
  // The list that libcheck checks holds at least every name above.
  std::ifstream in(KELVARA_SOURCE_ROOT "/assets/vorpley/vorpley_play.names");
  // One name a line, with blank lines and # lines left out. If the file cannot be opened the set
  // stays empty, and every name below is reported.
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') listed.insert(line);
  for (const std::string& n : names) EXPECT_TRUE(listed.count(n)) << n;
}

TEST_F(AssetsTest, ThePlaySceneHasItsPartsAndItsColumnsStartBetweenTheirStops) {
  auto scene = Library::createClip("vrp.scene_game");
  stage().addChild(scene);
  for (const char* n : {"score_mc", "level_mc", "wordBox", "machine"})
    EXPECT_NE(scene->getChildByName(n), nullptr) << n;
  auto* level = dynamic_cast<rt::DisplayObjectContainer*>(scene->getChildByName("level_mc"));
  EXPECT_NE(dynamic_cast<rt::TextField*>(level->getChildByName("_txt")), nullptr);
  auto* box = dynamic_cast<rt::DisplayObjectContainer*>(scene->getChildByName("wordBox"));
  auto* cn = dynamic_cast<rt::DisplayObjectContainer*>(box->getChildByName("cn_txt"));
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(cn, nullptr);
  EXPECT_NE(dynamic_cast<rt::TextField*>(cn->getChildByName("_txt")), nullptr);
  auto* machine = dynamic_cast<rt::DisplayObjectContainer*>(scene->getChildByName("machine"));
  EXPECT_NE(dynamic_cast<rt::MovieClip*>(machine->getChildByName("containerIcon")), nullptr);
  auto* st = dynamic_cast<rt::MovieClip*>(machine->getChildByName("st_mc"));
  ASSERT_NE(st, nullptr);
  // The run ends two frames before the last, so a clip of three frames or fewer would be over as
  // soon as it began.
  EXPECT_GT(st->totalFrames(), 3) << "watched until its total - 2";
  auto list = framework::utils::MyMaths::buildList(scene.get(), "group");
  ASSERT_EQ(list.size(), 3u);
  for (auto* o : list) {
    SCOPED_TRACE(o->name());
    double h = o->height();
    // The two limits are the stops that Group works out for itself. A column 700 high may stand
    // from 768 - 700 - 170 = -102 to 100; one that started outside would begin its run beyond a
    // stop.
    EXPECT_GE(o->y(), 768 - h - 170);
    EXPECT_LE(o->y(), 100);
    EXPECT_NE(o->mask(), nullptr) << "seen through its window";
  }
}

}  // namespace
}  // namespace vrptest
