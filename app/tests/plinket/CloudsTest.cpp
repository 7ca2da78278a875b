// Every sentence of the question library played on the real app at each of
// the three screen classes: in the row and again on the bridge, each word is
// shown whole and on one line inside its cloud, and no cloud overlaps its
// neighbour. Pictures of the row and the bridge for the longest word of each
// sentence length.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Play.h"
#include "Win.h"
#include "games/plinket/Kva_plinket.h"
#include "games/wordkit/UnitReader.h"
#include "rt/io/Files.h"
#include "rt/text/TextLayout.h"
#include "testkit/AppFixture.h"

namespace plktest {
namespace {

namespace fs = std::filesystem;
using Sentence = rt::Ref<games::wordkit::sentence::WordVO>;

struct ScreenClass {
  int w, h;
};

// Every sentence of every unit of the sentence library, unit after unit.
std::vector<Sentence> librarySentences() {
  std::vector<fs::path> units;
  for (auto& e : fs::directory_iterator(std::string(KELVARA_SOURCE_ROOT) + "/lib2/que/juzi"))
    if (e.path().extension() == ".txt") units.push_back(e.path());
  std::sort(units.begin(), units.end());
  std::vector<Sentence> all;
  for (auto& u : units) {
    auto text = rt::io::readFileSync(u.string());
    if (!text) continue;
    std::string folder = "lib2/que/juzi/" + u.stem().string() + "/";
    for (auto& s : games::wordkit::UnitReader::readSentences(rt::io::stripBom(*text), folder)) all.push_back(s);
  }
  return all;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

rt::Rectangle stageRect(const rt::DisplayObject& o, rt::Rectangle r) {
  rt::Point a = o.localToGlobal({r.x, r.y}), b = o.localToGlobal({r.x + r.width, r.y + r.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// What a child would see wrong with the clouds, measured on the stage: a word
// on two lines, cut by its field or reaching past the cloud's white body (a
// margin of a twentieth of the body on each side), or a cloud overlapping the
// next one along the row.
std::vector<std::string> faultsOf(const std::vector<rt::Ref<Cloud>>& clouds, rt::Stage& stage) {
  std::vector<std::string> faults;
  std::vector<std::pair<rt::Rectangle, std::string>> row;
  for (auto& c : clouds) {
    const std::string& w = c->word();
    rt::TextField* t = c->word_txt->_txt.get();
    rt::DisplayObject* body = c->content->getChildByName("puffs");
    if (!t || !body) {
      faults.push_back(w + ": no text field or cloud body");
      continue;
    }
    if (t->numLines() != 1) faults.push_back(w + ": on " + std::to_string(t->numLines()) + " lines");
    rt::Rectangle local{rt::TextField::GUTTER + t->layout().alignOffset(), rt::TextField::GUTTER, t->textWidth(),
                        t->textHeight()};
    if (local.x < 0 || local.x + local.width > t->boxWidth()) faults.push_back(w + ": cut by its field");
    rt::Rectangle text = stageRect(*t, local);
    rt::Rectangle b = body->getBounds(&stage);
    double margin = b.width / 20;
    if (text.x < b.x + margin || text.x + text.width > b.x + b.width - margin)
      faults.push_back(w + ": text " + std::to_string(text.x) + ".." + std::to_string(text.x + text.width) +
                       " past the cloud " + std::to_string(b.x) + ".." + std::to_string(b.x + b.width));
    double mid = text.y + text.height / 2;
    if (mid < b.y || mid > b.y + b.height) faults.push_back(w + ": text above or below the cloud");
    row.push_back({c->content->getBounds(&stage), w});
  }
  std::sort(row.begin(), row.end(), [](auto& a, auto& b) { return a.first.x < b.first.x; });
  for (std::size_t i = 1; i < row.size(); ++i) {
    const rt::Rectangle &a = row[i - 1].first, &b = row[i].first;
    if (a.x + a.width >= b.x)
      faults.push_back("\"" + row[i - 1].second + "\" reaches " + std::to_string(a.x + a.width) + ", \"" +
                       row[i].second + "\" starts at " + std::to_string(b.x));
  }
  return faults;
}

class CloudsTest : public testkit::AppFixture, public ::testing::WithParamInterface<ScreenClass> {
 protected:
  CloudsTest()
      : AppFixture("plinket", {{"wk.holder", "wordkit"}, {"plk.scene_game", "plinket"}}, &GameSingleton::exists) {
    width = GetParam().w;
    height = GetParam().h;
  }
  void shot(const std::string& what, std::size_t n) {
    std::string name = "plinket_clouds_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                       std::to_string(n) + "words_" + what + ".png";
    EXPECT_TRUE(host->screenshot(std::string(PLINKET_OUT) + "/" + name));
  }
};

TEST_P(CloudsTest, EveryWordOfTheLibraryFitsItsCloudAndNoCloudsOverlapInTheRowOrOnTheBridge) {
  ASSERT_NO_FATAL_FAILURE(enterGame<games::plinket::Kva_plinket>(13));
  ASSERT_NO_FATAL_FAILURE(coverToPlay(*host));
  SceneGame* s = playScene();
  std::vector<Sentence> all = librarySentences();
  ASSERT_GE(all.size(), 36u) << "the four units of the default book";
  // The longest word of each sentence length gets its pictures.
  std::map<std::size_t, std::size_t> pictured;
  auto longest = [](const Sentence& v) {
    std::size_t m = 0;
    for (auto& w : v->wordList) m = std::max(m, w.size());
    return m;
  };
  for (std::size_t k = 0; k < all.size(); ++k) {
    std::size_t n = all[k]->wordList.size();
    if (!pictured.count(n) || longest(all[k]) > longest(all[pictured[n]])) pictured[n] = k;
  }
  // The whole library is played as one long play, sentence after sentence.
  GameSingleton::I()->wordList = all;
  s->sentences = static_cast<int>(all.size());
  s->layout();
  Player player(host->stage(), [this](int n) { frames(n); });
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(joined(all[k]->wordList));
    ASSERT_EQ(playScene(), s);
    ASSERT_TRUE(placing(s));
    ASSERT_EQ(s->step, static_cast<int>(k) + 1);
    bool picture = pictured[all[k]->wordList.size()] == k;
    frames(1);
    if (picture) shot("row", all[k]->wordList.size());
    for (auto& f : faultsOf(s->cloudList, host->stage())) ADD_FAILURE() << "in the row: " << f;
    player.fill(s, false);
    ASSERT_TRUE(s->allFilled());
    if (picture) shot("bridge", all[k]->wordList.size());
    for (auto& f : faultsOf(s->cloudList, host->stage())) ADD_FAILURE() << "on the bridge: " << f;
    player.waitForPlacing();
  }
  framesUntil([] { return endOf() != nullptr; }, 24 * 5);
  EXPECT_NE(endOf(), nullptr) << "the long play ends";
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, CloudsTest,
                         ::testing::Values(ScreenClass{1024, 768}, ScreenClass{960, 640}, ScreenClass{1136, 640}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace plktest
