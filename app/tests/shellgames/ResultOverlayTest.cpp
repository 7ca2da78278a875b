// The share overlay and the leaderboard's tip over the results of real games
// of different layouts, on every screen class: neither covers the result (its
// panel, figures, score and buttons); a share tap shows a tip on the card with
// the folder the picture went to, also on a PC, where nothing is shared.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../allgames/Games.h"
#include "Painted.h"
#include "ShellGames.h"
#include "leaderboard/rankUI/UIManager.h"
#include "rt/host/TreeDump.h"
#include "rt/native/ShareSheet.h"
#include "shell/com/display/ui/game/UIShare.h"

namespace shellgames {
namespace {

namespace fs = std::filesystem;
using shell::com::display::ui::game::UIShare;

struct ResultCase {
  ScreenClass screen;
  int id;  // the building, and its game
  std::string profile = "android";
};

void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << "c" << c.id << " " << c.screen.width << "x" << c.screen.height;
}

std::string caseName(const ::testing::TestParamInfo<ResultCase>& info) {
  std::ostringstream s;
  s << "c" << info.param.id << "_" << info.param.screen.width << "x" << info.param.screen.height;
  if (info.param.profile != "android") s << "_" << info.param.profile;
  return s.str();
}

// The parts of a result screen that are its backdrop, not the result.
bool backdrop(const rt::DisplayObject* o) {
  const std::string& n = o->name();
  return n == "sky" || n == "land" || n.rfind("cloud", 0) == 0 || o->className() == "Black";
}

class ResultOverlay : public ShellGames, public ::testing::WithParamInterface<ResultCase> {
 protected:
  ResultOverlay() : ShellGames("resultoverlay", GetParam().screen, GetParam().profile) {}

  const allgames::Game& gameOf(int id) const {
    for (const allgames::Game& g : allgames::games())
      if (g.id == id) return g;
    throw std::logic_error("no game for building " + std::to_string(id));
  }
  // The result on show: the box over the game when there is one, else the end scene.
  rt::DisplayObject* result() const {
    if (auto* b = box()) return b->content.get();
    return scene() ? scene()->content.get() : nullptr;
  }
  // What the result shows, without its backdrop.
  std::vector<Painted> resultParts() const {
    std::vector<Painted> out;
    for (const Painted& p : painted(*result(), host->stage()))
      if (!backdrop(p.object)) out.push_back(p);
    return out;
  }
  // Nothing of over lies on a part of the result.
  void expectClear(rt::DisplayObject& over, const std::string& what) {
    std::vector<Painted> parts = resultParts();
    ASSERT_FALSE(parts.empty());
    for (const Painted& o : painted(over, host->stage()))
      for (const Painted& p : parts)
        EXPECT_FALSE(o.box.intersects(p.box)) << what << " " << pathOf(o.object) << " " << text(o.box) << " over "
                                              << pathOf(p.object) << " " << text(p.box);
  }
  // Map → the game played to its result → its share overlay, the finished
  // game's advertisement closed.
  void playToResult(int& score) {
    const allgames::Game& g = gameOf(GetParam().id);
    ASSERT_NO_FATAL_FAILURE(closeAd());
    ASSERT_NO_FATAL_FAILURE(enterBuilding(g.id));
    ASSERT_NO_FATAL_FAILURE(g.win(*host, score));
    for (int i = 0; i < 24 * 3 && game() && !game()->share(); ++i) host->stepFrame();
    ASSERT_NE(game(), nullptr);
    ASSERT_NE(game()->share(), nullptr) << "the share overlay is on show";
    ASSERT_NE(result(), nullptr);
    host->advance(1200);
    ASSERT_NO_FATAL_FAILURE(closeAd());
  }
  std::size_t images() const {
    std::size_t n = 0;
    for (auto& e : fs::directory_iterator(base + "/documents")) n += e.path().extension() == ".jpg";
    return n;
  }
};

TEST_P(ResultOverlay, TheCardAndTheTipsLeaveTheResultInSight) {
  int score = 0;
  ASSERT_NO_FATAL_FAILURE(playToResult(score));
  UIShare* overlay = game()->share();
  ASSERT_NO_FATAL_FAILURE(expectClear(*overlay, "the share overlay"));
  EXPECT_FALSE(overlay->tip()->visible()) << "no tip before a share";
  auto& ui = leaderboard::rankUI::UIManager::I();
  if (score > 0) {
    ASSERT_NE(ui.tips, nullptr) << "the upload's tip";
    EXPECT_FALSE(ui.tipText().empty());
    ASSERT_NO_FATAL_FAILURE(expectClear(*ui.tips->content, "the leaderboard's tip"));
    EXPECT_FALSE(
        testkit::shownBox(host->stage(), *ui.tips->content).intersects(testkit::shownBox(host->stage(), *overlay)));
  }
  ASSERT_TRUE(host->screenshot(outPath("result_c" + std::to_string(GetParam().id))));

  // The share: the tip on the card names the folder the picture went to.
  const std::string documents = fs::path(base + "/documents").string();
  ASSERT_TRUE(tapName("share_btn"));
  EXPECT_EQ(images(), 1u);
  EXPECT_EQ(fs::exists(documents + "/" + rt::native::ShareSheet::LOG_FILE), GetParam().profile != "pc")
      << "a PC has no share sheet";
  ASSERT_TRUE(overlay->tip()->visible());
  ASSERT_NE(overlay->tipText(), nullptr);
  std::string tip = overlay->tipText()->text();
  const std::string saved = std::string(UIShare::TIPS_SAVED) + "\n";
  ASSERT_EQ(tip.rfind(saved, 0), 0u) << tip;
  std::string folder = tip.substr(saved.size());
  if (folder.rfind("…", 0) == 0) folder = folder.substr(std::string("…").size());
  ASSERT_FALSE(folder.empty());
  ASSERT_LE(folder.size(), documents.size());
  EXPECT_EQ(documents.compare(documents.size() - folder.size(), folder.size(), folder), 0)
      << tip << " names " << documents;
  ASSERT_NO_FATAL_FAILURE(expectClear(*overlay, "the share overlay with its tip"));
  ASSERT_TRUE(host->screenshot(outPath("shared_c" + std::to_string(GetParam().id))));
  host->advance(UIShare::TIP_MS + 100);
  EXPECT_FALSE(overlay->tip()->visible()) << "the tip goes";
}

std::vector<ResultCase> cases() {
  std::vector<ResultCase> out;
  for (const ScreenClass& s : SCREEN_CLASSES)
    for (int id : {5, 7, 3, 6, 11, 2}) out.push_back({s, id});
  out.push_back({SCREEN_CLASSES[0], 5, "pc"});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Games, ResultOverlay, ::testing::ValuesIn(cases()), caseName);

}  // namespace
}  // namespace shellgames
