// The real app end to end: walk to the building hosting the fixture game,
// play it to its result, share, leave through the exit confirmation, and
// find the save slot and reaction times again after a restart.
#include "HostApp.h"

#include "fixture/FixSingleton.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "leaderboard/rankUI/RankManager.h"
#include "rt/codec/Base64.h"
#include "rt/codec/Jpeg.h"
#include "rt/codec/Json.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace hosttest {
namespace {

using shell::com::display::ui::game::UIGame;
using shell::com::display::ui::game::UIShare;
using shell::com::manager::DelayClickManager;
using shell::com::manager::SaveLoadGameManager;
using shell::com::vo::GameVO;

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);)
    if (!l.empty()) out.push_back(l);
  return out;
}

std::vector<fs::path> images(const std::string& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".jpg") out.push_back(e.path());
  return out;
}

class EndToEnd : public HostApp {
 protected:
  // From the map into the fixture's play, through its cover and count-in.
  void launchAndPlay() {
    walkTo(FIXTURE_ID);
    ASSERT_NE(game(), nullptr) << "the host screen replaced the map";
    ASSERT_TRUE(tapName("start_btn")) << rt::host::TreeDump::text(host->stage());
    host->advance(4000);  // the count-in
  }
};

TEST_F(EndToEnd, FromTheMapThroughTheResultAndTheShareBackToTheMap) {
  deferUploads();
  startToMap();
  launchAndPlay();
  UIGame* g = game();
  ASSERT_NE(g, nullptr);
  EXPECT_NE(dynamic_cast<fixture::Kva_fixture*>(g->gameRoot()), nullptr);
  EXPECT_EQ(g->gameRoot()->parent(), g->containerGame.get());
  EXPECT_EQ(g->gameRoot()->mask(), g->maskShape.get());
  EXPECT_EQ(GameVO::I().lastGameID, FIXTURE_ID);

  // Two right answers, then the clock runs out and the game asks for the overlay.
  ASSERT_TRUE(tapName("right_btn"));
  host->advance(1200);
  ASSERT_TRUE(tapName("right_btn"));
  host->advance(10000);
  ASSERT_NE(g->share(), nullptr) << "the share overlay is on show";
  UIShare* overlay = g->share();
  EXPECT_EQ(overlay->parent(), g);
  EXPECT_EQ(overlay->score(), 20);
  ASSERT_NE(overlay->scoreText(), nullptr);
  EXPECT_EQ(overlay->scoreText()->text(), "得分：20");
  ASSERT_NE(overlay->picture(), nullptr);
  EXPECT_EQ(overlay->picture()->width(), 1024);
  EXPECT_EQ(overlay->picture()->height(), 768);
  EXPECT_EQ(overlay->share_btn->x(), 1024 - 30);
  EXPECT_EQ(overlay->share_btn->y(), 768 - 30);
  EXPECT_TRUE(uploadDeferred(FIXTURE_ID, 20));

  // The back button was hidden for the picture only.
  rt::DisplayObject* back = rt::host::ScriptRunner::findVisible(host->stage(), "back_btn");
  ASSERT_NE(back, nullptr);
  rt::Rectangle b = back->getBounds(g);
  rt::BitmapData now(1024, 768, false, 0xFFFFFFFF);
  now.draw(*g, nullptr, true);
  int cx = static_cast<int>(b.x + b.width / 2), cy = static_cast<int>(b.y + b.height / 2);
  EXPECT_NE(overlay->picture()->getPixel(cx, cy), now.getPixel(cx, cy));

  // The finished game's advertisement comes after the reaction delay; the child closes it.
  host->advance(1000);
  ASSERT_TRUE(tapName("adClose"));
  host->advance(200);
  ASSERT_TRUE(tapName("share_btn"));
  ASSERT_TRUE(DelayClickManager::I().data) << "the press after the result is a reaction sample";
  EXPECT_EQ(DelayClickManager::I().data->size(), 1u);
  auto jpgs = images(documents);
  ASSERT_EQ(jpgs.size(), 1u) << rt::native::CallLog::text() << rt::native::DebugLog::text();
  std::string name = jpgs[0].filename().string();
  EXPECT_EQ(name.substr(0, 3), "img");
  std::string bytes = readFile(jpgs[0].string());
  int w = 0, h = 0;
  ASSERT_TRUE(rt::codec::Jpeg::size({bytes.begin(), bytes.end()}, w, h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  auto records = lines(readFile(documents + "/shares.log"));
  ASSERT_EQ(records.size(), 1u);
  auto rec = *rt::codec::Json::parse(records[0]);
  EXPECT_EQ(rec["image"], jpgs[0].string());
  EXPECT_EQ(rec["title"], "Kelvara");
  std::string gameName = GameVO::I().playVO()->name;
  EXPECT_EQ(rec["text"], "嘿嘿，我在《Kelvara-" + gameName + "》中获得20分，谁比我厉害呢？");

  // The same finished game shared again: the same file, no new one.
  ASSERT_TRUE(tapName("share_btn"));
  EXPECT_EQ(images(documents).size(), 1u);
  records = lines(readFile(documents + "/shares.log"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ((*rt::codec::Json::parse(records[1]))["image"], jpgs[0].string());

  // Out through the game box's back button and the exit confirmation (the
  // fixture closes input at its result, where a real game shows its end scene).
  framework::manager::GameManager::I()->canClick = true;
  ASSERT_TRUE(tapName("back_btn"));
  host->advance(500);
  ASSERT_TRUE(tapName("yes_btn")) << rt::host::TreeDump::text(host->stage());
  host->stepFrame();
  ASSERT_NE(map(), nullptr) << "back on the map";
  EXPECT_FALSE(fixture::FixSingleton::exists()) << "the game was ended";
  EXPECT_EQ(map()->robot->curIndex(), map()->building(FIXTURE_ID)->mapVO) << "the figure stands at the building";
  EXPECT_EQ(UIShare::take()->picture(), nullptr) << "the overlay went back to the pool without its picture";
}

TEST_F(EndToEnd, ASavedSlotAndTheReactionTimesSurviveARestart) {
  startToMap();
  launchAndPlay();
  bool saved = false;
  framework::vo::AppVO::save("{\"passLevel\":4}", [&] { saved = true; });
  EXPECT_TRUE(saved);
  rt::Value answer = "unset";
  framework::vo::AppVO::load([&](const rt::Value& v) { answer = v; });
  EXPECT_EQ(answer, rt::Value("{\"passLevel\":4}")) << "answered before the request returned";
  host->advance(10000);
  host->advance(700);
  host->tap(5, 400);
  host->stepFrame();
  ASSERT_TRUE(DelayClickManager::I().data);
  std::vector<int> samples = *DelayClickManager::I().data;

  stopApp();
  startToMap();
  EXPECT_EQ(*DelayClickManager::I().data, samples);
  std::string slot = "<none>";
  SaveLoadGameManager::I().load(2, FIXTURE_ID, [&](const rt::Value& v) { slot = v.toText(); });
  EXPECT_EQ(slot, "{\"passLevel\":4}");
}

TEST_F(EndToEnd, AGameThatNeverSavedReadsNoValue) {
  startToMap();
  launchAndPlay();
  rt::Value answer = "unset";
  framework::vo::AppVO::load([&](const rt::Value& v) { answer = v; });
  EXPECT_TRUE(answer.isNone());
}

struct StartCase {
  const char* what;
  std::string content;
};

class BadSaveAtStart : public HostApp, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BadSaveAtStart, TheAppReachesTheMapAndPlays) {
  writeFile(storage + "/kelvara.txt", GetParam().content);
  startToMap();
  EXPECT_FALSE(SaveLoadGameManager::I().dict);
  walkTo(FIXTURE_ID);
  EXPECT_NE(game(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSaveAtStart,
    ::testing::Values(StartCase{"truncated",
                                rt::codec::Base64::encode(std::string(R"({"gameData":["2_1_x"]})")).substr(0, 13)},
                      StartCase{"garbage", std::string("\x89PNG\r\n\x1a\n\x00\x00garbage", 17)}));

}  // namespace
}  // namespace hosttest
