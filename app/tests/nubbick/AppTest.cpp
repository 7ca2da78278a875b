// The real app on a headless host: walk to building 6, play the block-grid
// puzzle through taps with the board model's solutions from level 1 to the end
// box and the share overlay, and back to the map; a level missed and played
// again with wrong answers; the level progress kept across a restart; a broken
// or out-of-range slot; and pictures of every screen.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "NubbickTest.h"
#include "Solve.h"
#include "framework/Framework.h"
#include "games/nubbick/BoxEnd.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/nubbick/SceneCover.h"
#include "games/nubbick/SceneGame.h"
#include "games/nubbick/SceneHelp.h"
#include "games/nubbick/SceneLevel.h"
#include "rt/assets/Library.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Json.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/ScriptRunner.h"
#include "rt/host/TreeDump.h"
#include "rt/io/Files.h"
#include "rt/native/Native.h"
#include "shell/Kelvara_Android.h"
#include "shell/Start.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/display/ui/game/UIGame.h"
#include "shell/com/manager/WindowManager.h"

namespace nbktest {
namespace {

namespace fs = std::filesystem;
using games::nubbick::BoxEnd;
using games::nubbick::GameSingleton;
using games::nubbick::MapVO;
using games::nubbick::SceneGame;
using shell::com::display::ui::game::UIGame;
constexpr int NUBBICK_ID = 6;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = (fs::temp_directory_path() / ("kelvara-nubbick-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name()))
               .string();
    fs::create_directories(base + "/storage");
    fs::create_directories(base + "/documents");
  }
  void TearDown() override {
    stopApp();
    std::error_code ec;
    fs::remove_all(base, ec);
  }
  void startApp() {
    host = std::make_unique<rt::host::HeadlessHost>(1024, 768);
    host->runtime().seed(6);
    rt::native::Device::setProfile(*rt::native::DeviceProfile::named("android"));
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    rt::io::setRoot(rt::io::Root::Storage, base + "/storage");
    rt::io::setRoot(rt::io::Root::Documents, base + "/documents");
    const std::string src = KELVARA_SOURCE_ROOT;
    for (auto [cls, dir] : {std::pair{"ui_map2", "/assets/shell"}, {"b_box", "/assets/framework"},
                            {"ui_game", "/assets/hostscreen"}, {"nbk.scene_game", "/assets/nubbick"}})
      if (!rt::assets::Library::hasClass(cls)) {
        ASSERT_TRUE(rt::assets::Library::loadAll(src + dir)) << rt::assets::Library::error();
      }
    root = shell::start(host->stage());
    host->advance(9000);
    ASSERT_NE(map(), nullptr);
  }
  // Ends the app as a restart would: what is in memory goes, the files stay.
  void stopApp() {
    if (!host) return;
    if (shell::com::manager::WindowManager::exists())
      if (auto* g = game()) g->destory();
    shell::stop();
    root.reset();
    host.reset();
  }
  // The save file with one slot for the block-grid puzzle.
  void writeSlot(const std::string& slot) {
    std::ofstream(base + "/storage/kelvara.txt", std::ios::binary)
        << rt::codec::Base64::encode(rt::codec::Json::write({{"gameData", {"2_6_" + slot}}, {"version", "1"}}));
  }
  std::string savedFile() const {
    std::ifstream in(base + "/storage/kelvara.txt", std::ios::binary);
    std::string b64((std::istreambuf_iterator<char>(in)), {});
    auto raw = rt::codec::Base64::decode(b64);
    return raw ? std::string(raw->begin(), raw->end()) : "";
  }

  shell::com::display::map::UIMap2* map() const {
    return dynamic_cast<shell::com::display::map::UIMap2*>(shell::com::manager::WindowManager::I().current());
  }
  UIGame* game() const { return dynamic_cast<UIGame*>(shell::com::manager::WindowManager::I().current()); }
  framework::display::ui::UISceneBase* scene() const { return framework::manager::SceneManager::I()->scene(); }
  SceneGame* play() const { return dynamic_cast<SceneGame*>(scene()); }
  BoxEnd* endBox() const { return dynamic_cast<BoxEnd*>(framework::manager::BoxManager::I()->box()); }

  bool tapName(const std::string& name) {
    rt::DisplayObject* o = rt::host::ScriptRunner::findVisible(host->stage(), name);
    if (!o) return false;
    tapAt(o);
    return true;
  }
  void tapAt(rt::DisplayObject* o) {
    rt::Rectangle r = o->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    host->stepFrame();
  }
  bool waitFor(const std::function<bool()>& ok, int frames = 24 * 10) {
    for (int i = 0; i < frames && !ok(); ++i) host->stepFrame();
    return ok();
  }
  // Map -> building 6 -> the cover.
  void toCover() {
    rt::Rectangle r = map()->building(NUBBICK_ID)->hot->getBounds(&host->stage());
    host->tap(r.x + r.width / 2, r.y + r.height / 2);
    for (int i = 0; i < 600 && map() && map()->robot && map()->robot->walking(); ++i) host->stepFrame();
    host->stepFrame();
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_NE(dynamic_cast<games::nubbick::Kva_nubbick*>(game()->gameRoot()), nullptr);
    ASSERT_NE(dynamic_cast<games::nubbick::SceneCover*>(scene()), nullptr) << rt::host::TreeDump::text(host->stage());
  }
  // Taps go to the board, no move is playing and no block is still falling (a tap
  // finds a block only where it stands).
  bool boardOpen() const {
    return play() && GameSingleton::I()->canClickGrid && framework::manager::GameManager::I()->canClick &&
           !play()->map->moving() && blocksStill(*play()->map);
  }
  // Taps a cell of the board where the child would: its centre on the screen.
  void tapCell(const CellPos& p) {
    rt::Point at = play()->map->index2position({static_cast<double>(p.row), static_cast<double>(p.col)});
    rt::Point s = play()->map->content->localToGlobal(at);
    host->tap(s.x, s.y);
    host->stepFrame();
  }
  // The choice button that is (or is not) the answer.
  void answer(bool right) {
    auto& box = *play()->queBox;
    ASSERT_TRUE(box.visible());
    for (std::size_t i = 0; i < box.txtList.size(); ++i)
      if ((box.txtList[i]->text() == std::to_string(box.queVO.answer)) == right) {
        tapAt(box.btnList[i]->content.get());
        return;
      }
    FAIL() << "no such choice";
  }
  // Plays the taps, answering every question right; returns the points they score.
  int playTaps(const std::vector<CellPos>& taps, int wrongFirst = 0) {
    int points = 0;
    BoardModel model = play()->map->model();
    for (const CellPos& p : taps) {
      EXPECT_TRUE(waitFor([this] { return boardOpen(); })) << "the board takes taps";
      model.tap(p.row, p.col);
      int n = static_cast<int>(model.group().size());
      points += 10 * n * n;
      model.killGrids();
      std::string before = play()->map->model().key();
      tapCell(p);
      if (p.row == BoardModel::BOTTOM) {
        EXPECT_TRUE(waitFor([this] { return play()->queBox->visible(); }));
        for (int i = 0; i < wrongFirst; ++i) answer(false);
        wrongFirst = 0;
        answer(true);
      }
      EXPECT_NE(play()->map->model().key(), before) << "the tap at " << p.row << "," << p.col << " took";
    }
    return points;
  }
  std::vector<CellPos> solution(int level, bool pass = true) {
    std::optional<Solution> s = solve(BoardModel(MapVO::createMap(level)), pass, 10);
    EXPECT_TRUE(s) << level;
    return s ? s->taps : std::vector<CellPos>{};
  }
  // From the cover: the level choice, its page turned to the level, the level's item.
  void chooseLevel(int level) {
    if (!dynamic_cast<games::nubbick::SceneLevel*>(scene())) {
      ASSERT_TRUE(tapName("level_btn"));
    }
    auto* lv = dynamic_cast<games::nubbick::SceneLevel*>(scene());
    ASSERT_NE(lv, nullptr);
    auto& box = *lv->levelBox;
    while (level > box.page * static_cast<int>(box.itemList.size())) tapAt(box.next_btn->content.get());
    tapAt(box.itemList[static_cast<std::size_t>((level - 1) % box.itemList.size())]->content.get());
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(GameSingleton::I()->curLevel, level);
  }
  // The open levels the level choice shows, page by page.
  std::vector<int> openLevels() {
    auto* lv = dynamic_cast<games::nubbick::SceneLevel*>(scene());
    EXPECT_NE(lv, nullptr);
    std::vector<int> open;
    if (!lv) return open;
    auto& box = *lv->levelBox;
    for (int p = 1; p <= box.pages(); ++p) {
      if (p > 1) tapAt(box.next_btn->content.get());
      for (auto& item : box.itemList)
        if (item->visible() && !item->lock()) open.push_back(item->id);
    }
    return open;
  }
  // The cover's way out: back button, yes.
  void leaveFromCover() {
    ASSERT_NE(dynamic_cast<games::nubbick::SceneCover*>(scene()), nullptr);
    ASSERT_TRUE(tapName("back_btn"));
    host->advance(500);
    ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
    host->stepFrame();
    ASSERT_NE(map(), nullptr) << "back on the map";
    EXPECT_FALSE(GameSingleton::exists()) << "the game was ended";
  }

  std::unique_ptr<rt::host::HeadlessHost> host;
  rt::Ref<shell::Kelvara_Android> root;
  std::string base;
};

TEST_F(AppTest, FromBuilding6ThroughAllTwentyLevelsToTheEndBoxTheShareOverlayAndBack) {
  startApp();
  toCover();
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_NE(play(), nullptr);
  int expect = 0;
  for (int level = 1; level <= 20; ++level) {
    ASSERT_TRUE(waitFor([&] { return boardOpen() && GameSingleton::I()->curLevel == level; }, 24 * 8))
        << "level " << level << " starts";
    ASSERT_EQ(play()->map->mapVO().map, MapVO::createMap(level).map);
    expect += playTaps(solution(level));
    EXPECT_TRUE(waitFor([&] { return GameSingleton::I()->passLevel == level; }, 24 * 6)) << "level " << level << " passed";
  }
  ASSERT_TRUE(waitFor([this] { return endBox() != nullptr; }, 24 * 8));
  auto& g = *GameSingleton::I();
  EXPECT_EQ(g.gameScore, expect);
  EXPECT_EQ(endBox()->uiScore->score, expect);
  RecordProperty("score", expect);
  EXPECT_NE(savedFile().find(R"(2_6_{\"passLevel\":20})"), std::string::npos) << savedFile();
  host->advance(500);
  ASSERT_NE(game()->share(), nullptr) << "the share overlay is on show";
  EXPECT_EQ(game()->share()->score(), expect);
  EXPECT_EQ(game()->share()->scoreText()->text(), "得分：" + std::to_string(expect));
  host->advance(1000);
  tapName("adClose");  // the finished game's advertisement, when one shows
  host->advance(200);
  ASSERT_TRUE(tapName("cover_btn"));
  host->advance(200);
  EXPECT_EQ(game()->share(), nullptr) << "the end box took its share overlay away";
  leaveFromCover();
}

TEST_F(AppTest, ALevelMissedIsPlayedAgainWithWrongAnswersForALowerScore) {
  writeSlot(R"({"passLevel":12})");
  startApp();
  toCover();
  chooseLevel(13);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  // Out beside the exit: the level comes back a second later with its starting score.
  playTaps(solution(13, false));
  ASSERT_TRUE(waitFor([this] { return play()->waiting(); }, 24));
  EXPECT_NE(play()->map->model().cat().col, 1);
  host->advance(1100);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }, 24));
  EXPECT_EQ(GameSingleton::I()->gameScore, 0);
  EXPECT_EQ(play()->map->model().key(), BoardModel(MapVO::createMap(13)).key());
  // Passed, with two wrong answers at the first question: 600 off, floored at 0.
  std::vector<CellPos> taps = solution(13);
  int clean = 0;
  {
    BoardModel m(MapVO::createMap(13));
    for (auto& p : taps) {
      m.tap(p.row, p.col);
      clean += 10 * static_cast<int>(m.group().size() * m.group().size());
      m.killGrids();
    }
  }
  playTaps(taps, 2);
  ASSERT_TRUE(waitFor([] { return GameSingleton::I()->passLevel == 13; }, 24 * 4));
  int score = GameSingleton::I()->gameScore;
  EXPECT_LT(score, clean);
  EXPECT_GE(score, clean - 600);
  ASSERT_TRUE(waitFor([this] { return boardOpen() && GameSingleton::I()->curLevel == 14; }, 24 * 4));
  EXPECT_EQ(game()->share(), nullptr) << "only the end box shares";
  ASSERT_TRUE(tapName("quit_btn"));
  host->stepFrame();
  leaveFromCover();
  EXPECT_NE(savedFile().find(R"(2_6_{\"passLevel\":13})"), std::string::npos);
}

TEST_F(AppTest, ALevelWonStaysWonAfterARestart) {
  startApp();
  toCover();
  ASSERT_TRUE(tapName("level_btn"));
  EXPECT_EQ(openLevels(), std::vector<int>{1}) << "nothing stored: only level 1";
  ASSERT_TRUE(tapName("start_btn"));
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  playTaps(solution(1));
  ASSERT_TRUE(waitFor([this] { return boardOpen() && GameSingleton::I()->curLevel == 2; }, 24 * 4));
  ASSERT_TRUE(tapName("quit_btn"));
  host->stepFrame();
  leaveFromCover();
  stopApp();

  startApp();
  toCover();
  ASSERT_TRUE(tapName("level_btn"));
  EXPECT_EQ(openLevels(), (std::vector<int>{1, 2}));
}

TEST_F(AppTest, ABrokenOrOutOfRangeSlotOpensWhatItCan) {
  struct Case {
    const char* slot;
    std::vector<int> open;
  } cases[] = {
      {R"({"passLevel":)", {1}},
      {"not json at all", {1}},
      {R"({"passLevel":-3})", {1}},
      {R"({"passLevel":"5"})", {1, 2, 3, 4, 5, 6}},
      {R"({"passLevel":99})", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
  };
  for (const Case& c : cases) {
    writeSlot(c.slot);
    startApp();
    toCover();
    ASSERT_TRUE(tapName("level_btn"));
    EXPECT_EQ(openLevels(), c.open) << c.slot;
    ASSERT_TRUE(tapName("help_btn"));
    ASSERT_NE(dynamic_cast<games::nubbick::SceneHelp*>(scene()), nullptr);
    ASSERT_TRUE(tapName("start_btn"));
    EXPECT_EQ(GameSingleton::I()->curLevel, 1) << "the start buttons always start level 1";
    stopApp();
  }
}

// Pictures for a look by eye: the cover, the help, the level choice, the play at
// its busiest (blocks falling, the cat on its way) and with a question, the end box.
TEST_F(AppTest, LooksOfEveryScreen) {
  writeSlot(R"({"passLevel":11})");
  startApp();
  toCover();
  const std::string out = NUBBICK_OUT;
  host->advance(500);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_cover.png"));
  ASSERT_TRUE(tapName("help_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_help.png"));
  for (int page = 2; page <= 4 && tapName("next_btn"); ++page)
    ASSERT_TRUE(host->screenshot(out + "/nubbick_help" + std::to_string(page) + ".png"));
  ASSERT_TRUE(tapName("level_btn"));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_level.png"));
  chooseLevel(12);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  // The clearing that sets the most in motion, caught while its blocks fall and the cat moves.
  CellPos busiest{};
  std::size_t most = 0;
  for (const CellPos& p : play()->map->model().clearable()) {
    BoardModel b = play()->map->model();
    b.tap(p.row, p.col);
    games::nubbick::Move m = b.killGrids();
    if (!m.exited && m.falls.size() + m.steps.size() > most) {
      most = m.falls.size() + m.steps.size();
      busiest = p;
    }
  }
  tapCell(busiest);
  if (busiest.row == BoardModel::BOTTOM) answer(true);
  host->stepFrames(3);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_play.png"));
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  for (int c = 0; c < 9; ++c)
    if (play()->map->model().hasBlock(8, c)) {
      tapCell({8, c});
      break;
    }
  ASSERT_TRUE(waitFor([this] { return play()->queBox->visible(); }));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_question.png"));
  answer(false);
  host->stepFrames(4);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_wrong.png"));
  ASSERT_TRUE(tapName("quit_btn"));
  host->stepFrame();
  // The end box over the last level.
  GameSingleton::I()->passLevel = 19;
  chooseLevel(20);
  ASSERT_TRUE(waitFor([this] { return boardOpen(); }));
  playTaps(solution(20));
  ASSERT_TRUE(waitFor([this] { return endBox() != nullptr; }, 24 * 8));
  host->advance(300);
  ASSERT_TRUE(host->screenshot(out + "/nubbick_end.png"));
}

}  // namespace
}  // namespace nbktest
