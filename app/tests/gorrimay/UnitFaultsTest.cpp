// Character units that are not five groups of one to four records, read by
// the cover from files: only their valid groups are played (fewer levels);
// a unit without a valid group cannot be read.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GorrimayTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneCover.h"
#include "games/gorrimay/SceneEnd.h"
#include "rt/io/Files.h"
#include "testkit/TempFolder.h"
#include "testkit/base/HostEnd.h"

namespace grmtest {
namespace {

namespace fs = std::filesystem;
using namespace framework;

// Records of one group, group number n, as the library writes them.
std::string group(int n, int records) {
  // The rows repeat from the seventh record on, so a group of four takes the first four and a
  // group of six takes each once.
  static const char* rows[] = {"b-à|爸|ba4.mp3",   "m-ā|妈|ma1.mp3", "d-ì|弟|di4.mp3",
                               "m-èi|妹|mei4.mp3", "g-ē|哥|ge1.mp3", "j-iě|姐|jie3.mp3"};
  std::string out;
  // Each record ends its own line, so one more "\r\n" added by the caller makes the empty line
  // that parts two groups.
  for (int i = 0; i < records; ++i) out += "[$]" + std::to_string(n) + "|" + rows[i % 6] + "\r\n";
  return out;
}

class UnitFaultsTest : public GorrimayTest {
 protected:
  void SetUp() override {
    GorrimayTest::SetUp();
    // The install root moves to this folder after the base set-up, so a launch later in the test
    // reads the units written here.
    dir = testkit::tempFolder("kelvara-gorrimay");
    fs::create_directories(dir / "que" / "cizu");
    rt::io::setRoot(rt::io::Root::Install, dir.string());
  }
  void TearDown() override {
    GorrimayTest::TearDown();
    // The folder is removed last, once the base has torn down what was using it.
    testkit::base::removeFolder(dir);
  }
  // Every unit the default book can draw holds text.
  void unit(const std::string& text) {
    for (int u = 1; u <= 5; ++u) {
      // Opening for output empties the file, so the text of one case replaces that of the case
      // before. Binary mode keeps the line ends as given.
      std::ofstream f(dir / "que" / "cizu" / ("g1u" + std::to_string(u) + "t1.txt"), std::ios::binary);
      // The three bytes are the UTF-8 byte order mark, so the reader has to get past it before the
      // first record.
      f << "\xEF\xBB\xBF" << text;
    }
  }
  // Null as soon as another scene is shown; the tests call through it unchecked, so it must be
  // used while the cover is still up.
  games::gorrimay::SceneCover* cover() {
    return dynamic_cast<games::gorrimay::SceneCover*>(manager::SceneManager::I()->scene());
  }
  fs::path dir;
};

TEST_F(UnitFaultsTest, OnlyTheValidGroupsArePlayed) {
  struct Case {
    const char* why;
    std::string text;
    // Groups expected to be played. Sizes 4 and 16 leave 1, sizes 4, 5 and 3 leave 2, and six
    // valid groups give 5, because no more than five are taken.
    int levels;
  } cases[] = {
      // Groups parted by "|.mp3" lines read as a group of 4 and one of 16.
      {"\"|.mp3\" lines",
       group(1, 4) + "\r\n" + group(2, 4) + "|.mp3\r\n" + group(3, 4) + "|.mp3\r\n" + group(4, 4) + "|.mp3\r\n" +
           group(5, 4),
       1},
      {"a group of five among groups of four", group(1, 4) + "\r\n" + group(2, 5) + "\r\n" + group(3, 3) + "\r\n", 2},
      {"six groups",
       group(1, 1) + "\r\n" + group(2, 2) + "\r\n" + group(3, 3) + "\r\n" + group(4, 4) + "\r\n" + group(5, 4) +
           "\r\n" + group(6, 4),
       5},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    unit(c.text);
    host->launch(rt::make<games::gorrimay::Kva_gorrimay>(), "que/");
    tapObject(cover()->start_btn->content.get());
    // The play scene may come some frames after the tap; ten frames are the limit.
    for (int i = 0; i < 10 && !playScene(); ++i) frames(1);
    ASSERT_NE(playScene(), nullptr);
    EXPECT_EQ(playScene()->totalStep, c.levels);
    EXPECT_EQ(playScene()->uiTargetLevel->score, c.levels);
    Player player(stage(), [this](int n) { frames(n); });
    player.playToEnd(false);
    EXPECT_TRUE(playScene()->isOver());
    EXPECT_EQ(count("grm.s_level"), c.levels);
    for (int i = 0; i < 24 * 3 && !dynamic_cast<games::gorrimay::SceneEnd*>(manager::SceneManager::I()->scene()); ++i)
      frames(1);
    EXPECT_NE(dynamic_cast<games::gorrimay::SceneEnd*>(manager::SceneManager::I()->scene()), nullptr);
    // The last request to the host carries the final score as its value.
    EXPECT_EQ(host->requests.back().second.toInt(), GameSingleton::I()->gameScore);
    host->end();
    // Requests and sounds are counted from nothing in each case; with the log kept, the second
    // case would count 1 + 2 level sounds instead of 2.
    host->requests.clear();
    audio.clearLog();
  }
}

TEST_F(UnitFaultsTest, AUnitWithoutAValidGroupCannotBeRead) {
  // Six records are over the limit of four; a "|.mp3" line does not part groups, so 4 + 4 read as
  // one of eight; the last text has empty lines alone.
  for (const std::string& text : {group(1, 6), group(1, 4) + "|.mp3\r\n" + group(2, 4), std::string("\r\n\r\n")}) {
    unit(text);
    host->launch(rt::make<games::gorrimay::Kva_gorrimay>(), "que/");
    tapObject(cover()->start_btn->content.get());
    frames(3);
    EXPECT_EQ(playScene(), nullptr);
    // One box exactly, which holds for each text because the requests are cleared at the end of
    // the round. It also guards the back() below against an empty list.
    ASSERT_EQ(host->count("弹出提示框"), 1);
    EXPECT_EQ(host->requests.back().second.str(), "加载题库失败，请退出游戏。");
    EXPECT_TRUE(cover()->dead());
    host->end();
    host->requests.clear();
  }
}

}  // namespace
}  // namespace grmtest
