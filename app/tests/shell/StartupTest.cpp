// The start-up chain: the configuration file, the catalogue, the order and
// delays of the steps, debug mode, and a catalogue that cannot be read.
#include <fstream>

#include "AppFixture.h"
#include "leaderboard/rankUI/RankManager.h"
#include "promotion/spread/SpreadManager.h"
#include "rt/codec/Xml.h"
#include "rt/crypto/Aes.h"
#include "rt/events/MouseEvent.h"
#include "rt/native/CallLog.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/AppStartMovie.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/game/utils/Process.h"
#include "shell/com/manager/EffectManager.h"
#include "shell/com/manager/LoadConfigManager.h"
#include "shell/com/util/LangUtil.h"
#include "shell/com/vo/GameVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;
using shell::com::GameConst;
using shell::com::vo::GameVO;

// Binary mode keeps each byte as it is, which matters for the exact comparisons below. A file that
// cannot be opened gives an empty string, not an error.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Uses the same key as the app, so the text passes the deciphering step and a test can reach the
// parsing behind it.
std::string encipher(const std::string& plain) {
  return *rt::crypto::Aes::encipherBase64(plain, GameConst::PRIVATE_KET());
}

TEST(Resources, ShippedFilesDecipherToTheirSources) {
  // Each shipped file must decipher to its source byte for byte. After an edit to a source, the
  // shipped file has to be enciphered again or this comparison fails.
  for (auto [shipped, plain] : {std::pair{"/lib2/c.config", "/tools/encipher/data/c.config.xml"},
                                std::pair{"/lib2/data/data.word", "/tools/encipher/data/data.word.xml"}}) {
    auto text = rt::crypto::Aes::decipherBase64(readAll(sourceRoot() + shipped), GameConst::PRIVATE_KET());
    ASSERT_TRUE(text) << shipped;
    EXPECT_EQ(*text, readAll(sourceRoot() + plain)) << shipped;
  }
  // 24 bytes is one of the three key lengths AES accepts and selects AES-192.
  EXPECT_EQ(GameConst::PRIVATE_KET().size(), 24u);
}

TEST(Resources, TheCatalogueHoldsThirteenGames) {
  auto text = rt::crypto::Aes::decipherBase64(readAll(sourceRoot() + "/lib2/data/data.word"), GameConst::PRIVATE_KET());
  pugi::xml_document doc;
  ASSERT_TRUE(rt::codec::Xml::parse(*text, doc));
  // GameVO is shared by the whole process, so it is emptied before the read and again at the end,
  // which keeps games from passing between tests.
  GameVO::reset();
  ASSERT_TRUE(GameVO::I().read(doc));
  // The list is keyed first by game type and then by game ID. The size and the loop together
  // require the IDs 1 to 13 without a gap.
  ASSERT_EQ(GameVO::I().playList[2].size(), 13u);
  for (int id = 1; id <= 13; ++id) EXPECT_FALSE(GameVO::I().playList[2][id]->name.empty()) << id;
  GameVO::reset();
}

TEST(Config, DebugModeFromTheFirstElement) {
  struct Case {
    const char* xml;
    bool on;
  };
  // The value is cut to a whole number, and anything but zero turns the mode on: "-3" is on, while
  // "0.9" becomes 0 and is off. Text that is no number, or a missing value, counts as 0, and
  // blanks around a number do no harm. With two elements the first decides, even when it says off.
  const Case cases[] = {
      {R"(<c><debugMode value="1"/></c>)", true},
      {R"(<c><debugMode value="-3"/></c>)", true},
      {R"(<c><debugMode value="0"/></c>)", false},
      {R"(<c><debugMode value="0.9"/></c>)", false},
      {R"(<c><debugMode value="abc"/></c>)", false},
      {R"(<c><debugMode/></c>)", false},
      {R"(<x><debugMode value="0"/><debugMode value="1"/></x>)", false},
      {R"(<c><other value="1"/></c>)", false},
      {R"(<c><debugMode value=" 2 "/></c>)", true},
  };
  for (const Case& c : cases) {
    pugi::xml_document doc;
    ASSERT_TRUE(rt::codec::Xml::parse(c.xml, doc));
    EXPECT_EQ(shell::com::manager::LoadConfigManager::debugModeOf(doc), c.on) << c.xml;
  }
}

TEST(Catalogue, OnlyGamesOfTypeTwoAreStored) {
  // The entries cover each way in or out of the list. Types 1 and 3 and a missing type are
  // skipped, while "2.7" is cut to 2 and accepted. The ID "5.9" becomes 5 and "abc" becomes 0. ID
  // 4 comes twice, to show which entry stays.
  const char* xml = R"(<root>
    <app appName="K"/>
    <play gameType="1" gameID="1" gameName="one" gameUrl="u1"/>
    <play gameID="2" gameName="none" gameUrl="u2"/>
    <play gameType="2" gameID="3" gameName="three" gameUrl="u3"/>
    <play gameType="2" gameID="4" gameName="four" subject="3" gameUrl="u4"/>
    <play gameType="2" gameID="4" gameName="four again" subject="1" gameUrl="u4b"/>
    <play gameType="2.7" gameID="5.9" gameName="five" subject="x" gameUrl="u5"/>
    <play gameType="2" gameID="abc" gameName="zero" gameUrl="u0"/>
    <play gameType="3" gameID="6" gameName="six" gameUrl="u6"/>
  </root>)";
  pugi::xml_document doc;
  ASSERT_TRUE(rt::codec::Xml::parse(xml, doc));
  GameVO::reset();
  auto& g = GameVO::I();
  ASSERT_TRUE(g.read(doc));
  EXPECT_EQ(g.appName, "K");
  ASSERT_EQ(g.playList.size(), 1u);
  auto& two = g.playList[2];
  std::vector<int> ids;
  for (auto& [id, p] : two) ids.push_back(id);
  // The stored IDs come out in rising order. For the repeated ID 4 the later entry replaces the
  // earlier one completely: name, subject and address.
  EXPECT_EQ(ids, (std::vector<int>{0, 3, 4, 5}));
  // A missing subject reads as 0, and so does the subject "x" of game 5 below.
  EXPECT_EQ(two[3]->subject, 0);
  EXPECT_EQ(two[4]->name, "four again");
  EXPECT_EQ(two[4]->subject, 1);
  EXPECT_EQ(two[4]->url, "u4b");
  EXPECT_EQ(two[5]->subject, 0);
  EXPECT_EQ(g.lastGameID, 1);
  EXPECT_EQ(g.curGameID, 0);
  // No game 9 was stored, so playVO() gives null. Callers have to check for that before using the
  // result.
  g.curGameID = 9;
  EXPECT_EQ(g.playVO(), nullptr);
  g.curGameID = 3;
  EXPECT_EQ(g.playVO()->name, "three");
  pugi::xml_document noApp;
  // The play entry is valid by itself, but without an app element read() fails and leaves the list
  // empty instead of half filled.
  ASSERT_TRUE(rt::codec::Xml::parse(R"(<root><play gameType="2" gameID="1"/></root>)", noApp));
  GameVO::reset();
  EXPECT_FALSE(GameVO::I().read(noApp));
  EXPECT_TRUE(GameVO::I().playList.empty());
  GameVO::reset();
}

// An install root of its own whose lib2 holds the given files.
class OwnResources : public AppTest {
 protected:
  // An empty string means that the file is not written, which is how a test asks for a missing
  // file. The process ID in the folder's name keeps tests that run side by side apart.
  void useFiles(const std::string& config, const std::string& catalogue) {
    own = (fs::temp_directory_path() / ("kelvara-shell-res-" + std::to_string(::getpid()))).string();
    fs::create_directories(own + "/lib2/data");
    if (!config.empty()) std::ofstream(own + "/lib2/c.config", std::ios::binary) << config;
    if (!catalogue.empty()) std::ofstream(own + "/lib2/data/data.word", std::ios::binary) << catalogue;
    rt::io::setRoot(rt::io::Root::Install, own);
  }
  // The base class closes the app before the folder it reads from is removed. The looping tests
  // call this by hand after each case and the framework calls it once more at the end, so it must
  // bear being run repeatedly.
  void TearDown() override {
    AppTest::TearDown();
    if (!own.empty()) testkit::base::removeFolder(own);
  }
  std::string own;
};

TEST_F(OwnResources, BadConfigurationsLeaveDebugModeOffAndCallBackOnce) {
  std::string catalogue = readAll(sourceRoot() + "/lib2/data/data.word");
  struct Case {
    std::string name, file;
    bool on;
  };
  // The "empty" case holds one blank because useFiles() takes an empty string as "no file". The
  // wrong key has the right length of 24 characters, so that case fails on the key's content and
  // not on its size. In the "entity" case the value is hidden behind a declared entity, which must
  // not be expanded to 1.
  const Case cases[] = {
      {"missing", "", false},
      {"empty", " ", false},
      {"not Base64", "@@@ not base64 @@@", false},
      {"wrong key", *rt::crypto::Aes::encipherBase64(R"(<c><debugMode value="1"/></c>)", "0123456789abcdefghijklmn"),
       false},
      {"not XML", encipher("debugMode value=1"), false},
      {"no element", encipher("<c/>"), false},
      {"entity", encipher(R"(<!DOCTYPE c [<!ENTITY one "1">]><c><debugMode value="&one;"/></c>)"), false},
      {"on", encipher(R"(<c><debugMode value="1"/></c>)"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeHost();
    useFiles(c.file, catalogue);
    // The flag is static and outlives each case, so it is cleared here. Otherwise an earlier case
    // that turned it on could decide the result of a later one.
    GameConst::DEBUG_MODE = false;
    int calls = 0;
    // The loader is a temporary that is gone at the end of this statement. The count is checked
    // after 200 ms, so it catches a missing callback as well as a second one.
    shell::com::manager::LoadConfigManager([&] { ++calls; });
    host->advance(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameConst::DEBUG_MODE, c.on);
    TearDown();
  }
}

// Configuration files that are no plain file, or far too big, are read as
// unreadable ones, at once: debug mode stays off and start-up goes on.
TEST_F(OwnResources, SpecialConfigurationFilesNeverBlock) {
  std::string catalogue = readAll(sourceRoot() + "/lib2/data/data.word");
  // Opening a FIFO to read normally waits for a writer, and /dev/zero never ends, so a plain read
  // of either would hang. The last case is 2,097,152 letters that are all valid Base64 characters.
  const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const std::string& p) { fs::create_directories(p); }},
      {"2 MB of Base64", [](const std::string& p) { std::ofstream(p) << std::string(2 << 20, 'A'); }},
  };
  for (const auto& [name, plant] : cases) {
    SCOPED_TRACE(name);
    makeHost();
    useFiles("", catalogue);
    // The path is free because useFiles() was given no configuration, and its folder exists by
    // now. Planting earlier would fail for want of that folder.
    plant(own + "/lib2/c.config");
    GameConst::DEBUG_MODE = false;
    int calls = 0;
    shell::com::manager::LoadConfigManager([&] { ++calls; });
    host->advance(200);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(GameConst::DEBUG_MODE);
    TearDown();
  }
}

// The map comes 3000 ms after the catalogue is stored, never earlier; until
// then the start movie stays, stopped at its end.
TEST_F(AppTest, TheMapComesThreeSecondsAfterTheCatalogue) {
  makeHost();
  startApp();
  // One guard serves both loops, so together they step about 400 frames at most. A start-up that
  // gets stuck then fails an assertion instead of looping for ever.
  int guard = 0;
  while (root->state() != "waiting" && guard++ < 400) host->stepFrame();
  ASSERT_EQ(root->state(), "waiting");
  // The clock is read on the first frame seen in the waiting state, and the delay is measured from
  // there.
  std::int64_t stored = rt::getTimer();
  auto* movie = root->movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->mc()->currentFrame(), movie->mc()->totalFrames() - 1);
  EXPECT_TRUE(shell::com::game::utils::Process::I().running());
  while (!map() && guard++ < 400) {
    EXPECT_NE(root->movie(), nullptr);
    host->stepFrame();
  }
  ASSERT_NE(map(), nullptr);
  std::int64_t shown = rt::getTimer() - stored;
  // The state is looked at once a frame, so the map may be seen slightly late but not early: 3000
  // to 3041 ms pass, 2999 and 3042 fail.
  EXPECT_GE(shown, 3000);
  EXPECT_LT(shown, 3000 + 42);
  EXPECT_EQ(root->movie(), nullptr);
  EXPECT_EQ(root->state(), "running");
  EXPECT_EQ(GameConst::DIR_QUE(), "lib2/que/");
  EXPECT_TRUE(leaderboard::rankUI::RankManager::I().started());
  EXPECT_EQ(leaderboard::rankUI::RankManager::I().boards().size(), 13u);
  EXPECT_FALSE(promotion::spread::SpreadManager::I().started()) << "spread is \"null\" by default";
}

TEST_F(OwnResources, DebugModeShowsTheLogAndSkipsTheMovie) {
  makeHost();
  useFiles(encipher(R"(<c><debugMode value="1"/></c>)"), readAll(sourceRoot() + "/lib2/data/data.word"));
  startApp();
  host->advance(1100);
  EXPECT_TRUE(GameConst::DEBUG_MODE);
  ASSERT_NE(root->debugLayer(), nullptr);
  EXPECT_EQ(root->debugLayer()->scaleX(), 1.5);
  EXPECT_EQ(root->movie(), nullptr);
  // Together with the 1100 ms above, this leaves ample room for the 3000 ms wait before the map.
  host->advance(4000);
  ASSERT_NE(map(), nullptr);
  auto& lines = shell::qrm::myTools::debug::DebugText::I().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "激活窗口"), lines.end());
  EXPECT_TRUE(shell::qrm::myTools::debug::DebugText::I().backdrop()->visible());
  // The last child is drawn over the others, so the log must still be last after the map has been
  // added.
  EXPECT_EQ(root->getChildAt(root->numChildren() - 1), root->debugLayer()) << "on top";
}

// Start-up stops, the child is told, the back key still ends the app.
TEST_F(OwnResources, AnUnreadableCatalogueStopsStartUpWithATip) {
  // Four ways to fail: no file, text that does not decipher, well-formed XML without an app
  // element, and text that deciphers but is not well-formed. The missing configuration file is not
  // the cause, since start-up goes on without one.
  for (std::string bad :
       {std::string(), std::string("garbage"), encipher("<root><play/></root>"), encipher("<not xml")}) {
    SCOPED_TRACE(bad.size());
    makeHost();
    useFiles("", bad);
    startApp();
    host->advance(5500);
    EXPECT_EQ(root->state(), "stopped");
    bool tip = false;
    // The container can hold other effects, so each child is tested for its type. If there are
    // several tips, the last one decides the result.
    for (auto& c : shell::com::manager::EffectManager::I().container->children())
      if (auto* t = dynamic_cast<shell::com::display::effect::EffectTips*>(c.get()))
        tip = t->word() == shell::com::util::LangUtil::TIPS_LOAD_DATA_FAIL;
    EXPECT_TRUE(tip);
    // Another 6000 ms is twice the normal wait for the map, so a map that was merely late would
    // show up here.
    host->advance(6000);
    EXPECT_EQ(map(), nullptr);
    EXPECT_FALSE(shell::com::game::utils::Process::I().running());
    EXPECT_FALSE(leaderboard::rankUI::RankManager::I().started());
    ASSERT_NE(root->movie(), nullptr) << "the movie stays, stopped at its end";
    EXPECT_EQ(root->movie()->mc()->currentFrame(), root->movie()->mc()->totalFrames() - 1);
    // The first press only brings the notice that a second one will quit, so it takes two to end
    // the app.
    host->key(rt::Keyboard::BACK);
    host->key(rt::Keyboard::BACK);
    EXPECT_TRUE(host->exitRequested());
    TearDown();
  }
}

TEST_F(AppTest, OnlinePartsFollowTheParameters) {
  struct Case {
    std::map<std::string, std::string> params;
    bool spread, rank;
  };
  // Spread needs a real value: absent, empty and "null" all leave it off. Rank is on when its
  // parameter is absent, and both "false" and "True" turn it off.
  const Case cases[] = {
      {{}, false, true},
      {{{"spread", ""}}, false, true},
      {{{"spread", "null"}}, false, true},
      {{{"spread", "1|x|http://a"}}, true, true},
      {{{"useRank", "false"}}, false, false},
      {{{"useRank", "True"}}, false, false},
  };
  for (const Case& c : cases) {
    makeHost();
    // The parameters are set on the new host before the app starts, because they decide which
    // online parts start-up launches.
    rt::native::Analytics::instance().setParams(c.params);
    startApp();
    host->advance(9000);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(promotion::spread::SpreadManager::I().started(), c.spread);
    EXPECT_EQ(leaderboard::rankUI::RankManager::I().started(), c.rank);
    // The boards are created when rank starts, one for each of the 13 games; without it the list
    // stays empty.
    EXPECT_EQ(leaderboard::rankUI::RankManager::I().boards().size(), c.rank ? 13u : 0u);
    TearDown();
  }
}

}  // namespace
}  // namespace shelltest
