// The save file: its layers, the slot keys, the bad files that must never
// crash the app or lose a readable slot, and writes that fail or die midway.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "rt/codec/Base64.h"
#include "rt/codec/Json.h"
#include "rt/host/HeadlessHost.h"
#include "rt/io/Files.h"
#include "shell/com/manager/DelayClickManager.h"
#include "shell/com/manager/SaveLoadGameManager.h"
#include "shell/com/manager/SaveLoadManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "testkit/base/HostEnd.h"

namespace {

namespace fs = std::filesystem;
using rt::codec::Base64;
using shell::com::manager::DelayClickManager;
using shell::com::manager::SaveLoadGameManager;
using shell::com::manager::SaveLoadManager;
using shell::com::vo::GameVO;
using shell::qrm::myTools::debug::DebugText;

// Exercises the save managers against a real file in a temporary folder: Base64 text around a JSON
// object whose gameData list holds entries of the form type_id_data. A test either saves through
// the managers or plants raw bytes, then loads and looks at the slots, the bytes on disk and the
// debug lines. The managers are singletons, so clearState stands for a restart; without it, a
// check after load could be answered from memory. A load needs one host frame to finish, while a
// save is done when the call returns.
std::string b64(const std::string& s) { return Base64::encode(s); }

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<rt::host::HeadlessHost>();
    // The process id gives test processes running at the same time separate folders, and
    // remove_all clears what an earlier process with the same id may have left.
    dir = (fs::temp_directory_path() / ("kelvara-save-" + std::to_string(::getpid()))).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    rt::io::setRoot(rt::io::Root::Storage, dir);
    debugLayer = rt::make<rt::Sprite>();
    DebugText::I().create(debugLayer.get());
    clearState();
  }
  void TearDown() override {
    // First of all, lift the simulated crash: a test that ended early would otherwise leave it on
    // for the writes of the next one.
    rt::io::simulateCrashAfter(std::nullopt);
    clearState();
    DebugText::I().reset();
    host.reset();
    testkit::base::removeFolder(dir);
  }
  // Drops what the managers hold in memory and leaves the disk alone, as ending the app would. The
  // debug lines stay too, so a test sees the lines from before and after the restart together.
  static void clearState() {
    SaveLoadManager::reset();
    SaveLoadGameManager::reset();
    DelayClickManager::reset();
    GameVO::reset();
  }
  std::string path() const { return dir + "/kelvara.txt"; }
  // Goes round the managers to plant exact bytes. The temporary stream closes at the end of the
  // statement, so the file is complete before load looks at it.
  void writeRaw(const std::string& text) const { std::ofstream(path(), std::ios::binary) << text; }
  std::string readRaw() const {
    std::ifstream in(path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Reads the file as start-up does; true when the callback came.
  bool load() {
    bool done = false;
    SaveLoadManager::I().load([&] { done = true; });
    EXPECT_FALSE(done) << "the read completes on a later frame";
    // One frame must be enough to deliver the callback. A true result says only that it came,
    // which it also does for a missing or broken file, so tests check the contents separately.
    host->stepFrame();
    return done;
  }
  std::string slot(int type, int id) const {
    std::string out = "<none>";
    SaveLoadGameManager::I().load(
        type, id, [&](const rt::Value& v) { out = v.isNone() ? "<none>" : v.str(); },
        [&](const rt::Value&) { out = "<no table>"; });
    return out;
  }
  std::vector<std::string> debugLines() const { return {DebugText::I().lines().begin(), DebugText::I().lines().end()}; }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<rt::Sprite> debugLayer;
  std::string dir;
};

TEST_F(SaveFile, ThreeLayersRoundTrip) {
  auto& slots = SaveLoadGameManager::I();
  slots.save(2, 6, "{\"passLevel\":3}");
  // Underscores are also the separator, so 2_13_a__b_ must be split at the first two alone, giving
  // back a__b_.
  slots.save(2, 13, "a__b_");
  slots.save(2, 9, "");
  DelayClickManager::I().data = std::vector<int>{612, 845, 700};
  // The samples were set after the slot saves had written the file, so a further save is needed to
  // get them onto the disk.
  ASSERT_TRUE(SaveLoadManager::I().save());
  std::string raw = readRaw();
  ASSERT_FALSE(raw.empty());
  // The file must not begin with a UTF-8 byte order mark.
  EXPECT_NE(raw.substr(0, 3), "\xEF\xBB\xBF");
  auto json = rt::codec::Json::parse(*Base64::decodeToString(raw));
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["version"], nullptr);
  EXPECT_EQ((*json)["clickData"], (rt::codec::Json::Value{612, 845, 700}));
  EXPECT_EQ((*json)["gameData"].size(), 3u);

  clearState();
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "{\"passLevel\":3}");
  EXPECT_EQ(slot(2, 13), "a__b_");
  EXPECT_EQ(slot(2, 9), "");
  EXPECT_EQ(slot(2, 1), "<none>");
  EXPECT_EQ(*DelayClickManager::I().data, (std::vector<int>{612, 845, 700}));
  // The whole list is this one line (save read successfully), although clearState keeps earlier
  // lines: saves that succeed log nothing.
  EXPECT_EQ(debugLines(), (std::vector<std::string>{"读取存档成功"}));
}

TEST_F(SaveFile, WithoutSamplesThereIsNoClickDataAndAVersionComesBackUnchanged) {
  writeRaw(b64(R"({"gameData":[],"version":"3.1 beta"})"));
  ASSERT_TRUE(load());
  EXPECT_EQ(GameVO::I().version, "3.1 beta");
  // Any slot save rewrites the whole file, so the version just loaded has to be written back as it
  // stood, here with text that is no plain number.
  SaveLoadGameManager::I().save(2, 6, "x");
  auto json = *rt::codec::Json::parse(*Base64::decodeToString(readRaw()));
  EXPECT_FALSE(json.contains("clickData"));
  EXPECT_EQ(json["version"], "3.1 beta");
}

TEST_F(SaveFile, TwoSavesOfOneGameLeaveOneEntry) {
  SaveLoadGameManager::I().save(2, 6, "one");
  SaveLoadGameManager::I().save(2, 6, "two");
  auto json = *rt::codec::Json::parse(*Base64::decodeToString(readRaw()));
  // Compares the whole list: the second save replaced the entry 2_6_one and did not append to it.
  EXPECT_EQ(json["gameData"], (rt::codec::Json::Value{"2_6_two"}));
}

TEST_F(SaveFile, NoSlotIsOneNoValueWhetherTheTypeOrOnlyTheIdIsMissing) {
  EXPECT_EQ(slot(2, 6), "<no table>");
  SaveLoadGameManager::I().save(2, 7, "x");
  EXPECT_EQ(slot(2, 6), "<none>");
}

TEST_F(SaveFile, TheGamesCallbackRunsBeforeTheWrite) {
  // Starts as true so that a callback that never runs fails the test too.
  bool fileExistedAtCallback = true;
  SaveLoadGameManager::I().save(2, 6, "x", [&] { fileExistedAtCallback = fs::exists(path()); });
  EXPECT_FALSE(fileExistedAtCallback);
  EXPECT_TRUE(fs::exists(path()));
}

// Entries of gameData: which are slots, and under which key.
struct EntryCase {
  const char* entry;
  // The key to look under; not used when slot is null, where the rows put 0.
  int type, id;
  const char* slot;  // null: skipped
};

class SlotKeys : public SaveFile, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SlotKeys, EntryIsReadOrSkipped) {
  const EntryCase& c = GetParam();
  rt::codec::Json::Value o;
  // The good entry comes first and the case second, so a reader that gave up on the whole list at
  // a bad entry would lose "kept".
  o["gameData"] = {"2_13_kept", c.entry};
  writeRaw(b64(rt::codec::Json::write(o)));
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 13), "kept") << "a readable slot beside a bad entry survives";
  const auto& dict = *SaveLoadGameManager::I().dict;
  std::size_t n = 0;
  // Counts ids over all types: 2 when the case became a slot, 1 when it was skipped. A bad entry
  // filed under an unexpected key would show up here.
  for (auto& [t, ids] : dict) n += ids.size();
  if (c.slot) {
    EXPECT_EQ(slot(c.type, c.id), c.slot);
    EXPECT_EQ(n, 2u);
  } else {
    EXPECT_EQ(n, 1u);
  }
}

// Data is whatever follows the second underscore: 2_6_ is an empty slot, while 2_6 has no second
// underscore and is skipped. Type and id must be plain 32-bit whole numbers. A minus is allowed,
// but not a plus, a leading space, a decimal point or trailing letters. At the edges, 2147483647
// and -2147483648 are read and 2147483648 is skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotKeys,
    ::testing::Values(EntryCase{"2_6_{\"passLevel\":3}", 2, 6, "{\"passLevel\":3}"},
                      EntryCase{"2_6_a__b_", 2, 6, "a__b_"}, EntryCase{"2_6_", 2, 6, ""},
                      EntryCase{"3_6_other type", 3, 6, "other type"}, EntryCase{"-1_4_z", -1, 4, "z"},
                      EntryCase{"2_6", 0, 0, nullptr}, EntryCase{"2", 0, 0, nullptr}, EntryCase{"", 0, 0, nullptr},
                      EntryCase{"x_y_z", 0, 0, nullptr}, EntryCase{"2.0_6_1", 0, 0, nullptr},
                      EntryCase{" 2_6_1", 0, 0, nullptr}, EntryCase{"2_6x_1", 0, 0, nullptr},
                      EntryCase{"99999999999_6_1", 0, 0, nullptr}, EntryCase{"2_2147483647_max", 2, 2147483647, "max"},
                      EntryCase{"-2147483648_6_min", -2147483648, 6, "min"}, EntryCase{"2147483648_6_1", 0, 0, nullptr},
                      EntryCase{"+2_6_1", 0, 0, nullptr}),
    [](const auto& info) { return "entry" + std::to_string(info.index); });

TEST_F(SaveFile, EveryIdTheFileCanHoldIsReadBack) {
  // The lowest int is written as a subtraction because 2147483648 alone does not fit an int. Each
  // text names its id, so two slots that changed places would be noticed.
  for (int id : {2147483647, -2147483647 - 1, 0}) SaveLoadGameManager::I().save(2, id, "at " + std::to_string(id));
  clearState();
  ASSERT_TRUE(load());
  for (int id : {2147483647, -2147483647 - 1, 0}) EXPECT_EQ(slot(2, id), "at " + std::to_string(id));
}

TEST_F(SaveFile, ALaterEntryForTheSameSlotWins) {
  writeRaw(b64(R"({"gameData":["2_6_old","2_6_new"]})"));
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "new");
}

TEST_F(SaveFile, NonTextEntriesAreSkipped) {
  // The good entry stands last, so reading has to carry on past a number, a null, an object and a
  // nested list.
  writeRaw(b64(R"({"gameData":[7,null,{"a":1},["2_6_x"],"2_6_ok"]})"));
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "ok");
}

// Reaction times from the file: whole numbers of 50 to 5000 ms only; the list keeps its length.
struct ClickCase {
  // Pasted unquoted as the value of clickData, so a row can also be a text, an object or null in
  // place of a list.
  const char* json;
  // No value means that no list was taken at all; an empty vector means that a list was there with
  // nothing in it.
  std::optional<std::vector<int>> data;
};

class ClickData : public SaveFile, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickData, OnlyPlausibleSamplesAreUsed) {
  writeRaw(b64(std::string(R"({"gameData":["2_6_s"],"clickData":)") + GetParam().json + "}"));
  ASSERT_TRUE(load());
  EXPECT_EQ(DelayClickManager::I().data, GetParam().data);
  // Bad samples must not cost the child a slot from the same file.
  EXPECT_EQ(slot(2, 6), "s");
}

INSTANTIATE_TEST_SUITE_P(Table, ClickData,
                         ::testing::Values(ClickCase{"[612,845]", std::vector<int>{612, 845}},
                                           ClickCase{"[50,5000,49,5001,-3,1e9]", std::vector<int>{50, 5000}},
                                           ClickCase{"[700.0,700.5,\"800\",null,true]", std::vector<int>{700}},
                                           ClickCase{
                                               "[100,200,300,400,500,600,700,800,900,1000,1100,1200,1300,1400,1500]",
                                               std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100,
                                                                1200, 1300, 1400, 1500}},
                                           ClickCase{"[]", std::vector<int>{}}, ClickCase{"\"600\"", std::nullopt},
                                           ClickCase{"{\"a\":600}", std::nullopt}, ClickCase{"null", std::nullopt},
                                           ClickCase{"[600,1e400,-1e400,700,1e-400]", std::vector<int>{600, 700}}),
                         [](const auto& info) { return "list" + std::to_string(info.index); });

// Files that are no save file: logged, nothing applied, start-up goes on.
struct BadCase {
  const char* what;
  std::string text;
};

class BadFiles : public SaveFile, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFiles, StartEmptyAndGoOn) {
  writeRaw(GetParam().text);
  ASSERT_TRUE(load()) << GetParam().what;
  EXPECT_FALSE(SaveLoadGameManager::I().dict) << GetParam().what;
  EXPECT_FALSE(DelayClickManager::I().data);
  EXPECT_EQ(GameVO::I().version, "");
  std::vector<std::string> lines = debugLines();
  ASSERT_FALSE(lines.empty());
  // Either line will do as the last one: parsing the save failed, or loading it failed.
  EXPECT_TRUE(lines.back() == "存档解析xml失败" || lines.back() == "载入存档失败") << lines.back();
  // Play goes on: the next save writes a whole, readable file.
  SaveLoadGameManager::I().save(2, 6, "after");
  clearState();
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "after");
}

// The truncated row keeps 20 Base64 characters, which decode without trouble to the 15 bytes
// {"gameData":["2, so it is the JSON that breaks. The binary row gives its length of 12 because a
// zero byte at the start would otherwise end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(BadCase{"empty", ""}, BadCase{"not Base64", "this is not base64 at all!"},
                      BadCase{"Base64 of no JSON", b64("<xml>no</xml>")},
                      BadCase{"truncated", b64(R"({"gameData":["2_6_x"],"clickData":[600]})").substr(0, 20)},
                      BadCase{"JSON array", b64(R"(["2_6_x"])")}, BadCase{"JSON text", b64(R"("2_6_x")")},
                      BadCase{"gameData of another shape", b64(R"({"gameData":"2_6_x"})")},
                      BadCase{"gameData an object", b64(R"({"gameData":{"2":"6_x"}})")},
                      BadCase{"binary", std::string("\x00\xff\xfe\x01garbage\x80", 12)}),
    [](const auto& info) { return "file" + std::to_string(info.index); });

// A save that is there but cannot be read is the child's progress: nothing is
// applied, and nothing in this run replaces it.
struct UnreadableCase {
  const char* what;
  // Puts the obstacle at the save path. It is a function because a folder, FIFO or link cannot be
  // given as file contents.
  std::function<void(const std::string& path)> plant;
};

class UnreadableSaves : public SaveFile, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSaves, AreNeverOverwritten) {
  GetParam().plant(path());
  // symlink_status does not follow links, so the link row is seen as a link and not as the device
  // behind it. The same call afterwards shows whether the obstacle was replaced.
  fs::file_status before = fs::symlink_status(path());
  // Only a regular file is read: opening the FIFO would wait for a writer, and /dev/zero has no
  // end.
  std::string bytes = fs::is_regular_file(before) ? readRaw() : "";
  ASSERT_TRUE(load()) << GetParam().what;
  EXPECT_FALSE(SaveLoadGameManager::I().dict);
  // After such a load the manager refuses to write for the rest of the run; the save below
  // therefore changes memory, calls back and logs a failed save.
  EXPECT_FALSE(SaveLoadManager::I().writable());
  bool called = false;
  SaveLoadGameManager::I().save(2, 6, "after", [&] { called = true; });
  EXPECT_TRUE(called) << "the game goes on";
  EXPECT_EQ(slot(2, 6), "after") << "in memory for this run";
  EXPECT_EQ(debugLines().back(), "保存失败");
  EXPECT_EQ(fs::symlink_status(path()).type(), before.type());
  if (fs::is_regular_file(before)) {
    EXPECT_EQ(readRaw(), bytes);
  }
}

// The big file consists of valid Base64 letters, 16 bytes over the limit, so size is the sole
// reason to refuse it. The FIFO and the device link would hang or never finish a reader that
// simply opened the path and read to the end.
INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableSaves,
    ::testing::Values(UnreadableCase{"too big",
                                     [](const std::string& p) {
                                       std::ofstream(p, std::ios::binary)
                                           << std::string(SaveLoadManager::MAX_FILE_BYTES + 16, 'A');
                                     }},
                      UnreadableCase{"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }},
                      UnreadableCase{"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
                      UnreadableCase{"a link to a device",
                                     [](const std::string& p) { fs::create_symlink("/dev/zero", p); }}),
    [](const auto& info) { return "kind" + std::to_string(info.index); });

TEST_F(SaveFile, NoFileAtFirstStart) {
  ASSERT_TRUE(load());
  EXPECT_FALSE(SaveLoadGameManager::I().dict);
  // A first start logs the same failed-load line as a broken file, and the callback still comes so
  // that start-up can go on.
  EXPECT_EQ(debugLines(), (std::vector<std::string>{"载入存档失败"}));
}

TEST_F(SaveFile, AWriteThatDiesMidwayLeavesTheOldFileWhole) {
  SaveLoadGameManager::I().save(2, 6, "first");
  std::string before = readRaw();
  rt::io::simulateCrashAfter(5);
  SaveLoadGameManager::I().save(2, 6, "second");
  // Lifted before the file is read and loaded again, so that just the one save is cut short.
  rt::io::simulateCrashAfter(std::nullopt);
  // Byte for byte the old file: a save that wrote straight into it would have damaged it before
  // the crash.
  EXPECT_EQ(readRaw(), before);
  clearState();
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "first");
}

TEST_F(SaveFile, AFileTooBigToReadBackIsNotWritten) {
  SaveLoadGameManager::I().save(2, 6, "small");
  std::string before = readRaw();
  // The data alone is as long as the limit, and the JSON around it and the Base64 coding, four
  // characters for three bytes, add more, so the finished file must exceed it.
  SaveLoadGameManager::I().save(2, 7, std::string(SaveLoadManager::MAX_FILE_BYTES, 'x'));
  EXPECT_EQ(debugLines().back(), "保存失败");
  EXPECT_EQ(readRaw(), before) << "the readable file stays";
  // The small text takes the place of the huge one in memory, so the next file fits again. A save
  // refused for its size does not stop later saves, as an unreadable file does.
  SaveLoadGameManager::I().save(2, 7, "small again");
  clearState();
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "small");
  EXPECT_EQ(slot(2, 7), "small again");
}

TEST_F(SaveFile, AFailedWriteKeepsTheSlotsAndTheNextSaveWritesThemAll) {
  // The storage root is a file, so nothing can be written under it.
  std::string blocked = dir + "/blocked";
  std::ofstream(blocked) << "x";
  rt::io::setRoot(rt::io::Root::Storage, blocked);
  bool called = false;
  // Slot 6 now exists in memory alone; the failed write must neither drop it nor keep the game's
  // callback from running.
  SaveLoadGameManager::I().save(2, 6, "kept", [&] { called = true; });
  EXPECT_TRUE(called) << "the game goes on";
  EXPECT_EQ(debugLines().back(), "保存失败");
  EXPECT_EQ(slot(2, 6), "kept");
  rt::io::setRoot(rt::io::Root::Storage, dir);
  // Saving slot 7 writes the whole table, which carries slot 6 to the disk as well. The root has
  // to be put back first.
  SaveLoadGameManager::I().save(2, 7, "later");
  clearState();
  ASSERT_TRUE(load());
  EXPECT_EQ(slot(2, 6), "kept");
  EXPECT_EQ(slot(2, 7), "later");
}

}  // namespace
