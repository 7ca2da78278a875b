// The shipped character units under lib2/que/cizu, as the flying pigs reads
// them: five groups of four, every character with its right pinyin (tone
// marks included), every recording named by that pinyin and present, and no
// recording name with a line break in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "GorrimayTest.h"
#include "games/wordkit/UnitReader.h"
#include "rt/assets/Library.h"
#include "rt/audio/AudioLength.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/TextField.h"
#include "rt/render/CairoRenderer.h"

namespace grmtest {
namespace {

namespace fs = std::filesystem;
using games::wordkit::UnitReader;

// Built from the source root macro, so the tests read the units in the source tree whatever the
// working directory is.
const fs::path kCizu = fs::path(KELVARA_SOURCE_ROOT) / "lib2" / "que" / "cizu";

// Each character's reading, written down from the dictionary, independently of the units.
const std::map<std::string, std::string>& readings() {
  // Keys and values are UTF-8 strings compared byte by byte. A character added to a unit needs a
  // row here too, or the reading test stops at it. A key entered twice raises no error, and one of
  // the two rows is dropped.
  static const std::map<std::string, std::string> m = {
      {"晨", "chén"},   {"绒", "róng"},   {"球", "qiú"},    {"服", "fú"},    {"汉", "hàn"},   {"艳", "yàn"},
      {"影", "yǐng"},   {"孔", "kǒng"},   {"装", "zhuāng"}, {"扮", "bàn"},   {"读", "dú"},    {"静", "jìng"},
      {"荒", "huāng"},  {"野", "yě"},     {"笑", "xiào"},   {"舞", "wǔ"},    {"寒", "hán"},   {"斜", "xié"},
      {"枫", "fēng"},   {"织", "zhī"},    {"铺", "pū"},     {"泥", "ní"},    {"晴", "qíng"},  {"朗", "lǎng"},
      {"排", "pái"},    {"列", "liè"},    {"棕", "zōng"},   {"踩", "cǎi"},   {"颜", "yán"},   {"料", "liào"},
      {"扇", "shàn"},   {"票", "piào"},   {"邮", "yóu"},    {"争", "zhēng"}, {"香", "xiāng"}, {"甜", "tián"},
      {"梨", "lí"},     {"爽", "shuǎng"}, {"叶", "yè"},     {"秋", "qiū"},   {"火", "huǒ"},   {"柴", "chái"},
      {"暖", "nuǎn"},   {"烧", "shāo"},   {"墙", "qiáng"},  {"桌", "zhuō"},  {"种", "zhǒng"}, {"椅", "yǐ"},
      {"木", "mù"},     {"板", "bǎn"},    {"牛", "niú"},    {"救", "jiù"},   {"命", "mìng"},  {"旅", "lǚ"},
      {"肚", "dù"},     {"嘴", "zuǐ"},    {"奶", "nǎi"},    {"酪", "lào"},   {"块", "kuài"},  {"队", "duì"},
      {"屋", "wū"},     {"倒", "dǎo"},    {"壁", "bì"},     {"洞", "dòng"},  {"猫", "māo"},   {"孵", "fū"},
      {"窗", "chuāng"}, {"蜘", "zhī"},    {"胡", "hú"},     {"萝", "luó"},   {"须", "xū"},    {"刮", "guā"},
      {"鼠", "shǔ"},    {"饭", "fàn"},    {"厚", "hòu"},    {"晒", "shài"},  {"狗", "gǒu"},   {"叫", "jiào"},
      {"狸", "lí"},     {"呆", "dāi"},    {"搭", "dā"},     {"船", "chuán"}, {"鸟", "niǎo"},  {"父", "fù"},
      {"翠", "cuì"},    {"鲜", "xiān"},   {"鱼", "yú"},     {"吞", "tūn"},   {"亲", "qīn"},   {"沉", "chén"},
      {"捕", "bǔ"},     {"草", "cǎo"},    {"蒲", "pú"},     {"英", "yīng"},  {"脸", "liǎn"},  {"钓", "diào"},
      {"喜", "xǐ"},     {"欢", "huān"},   {"朵", "duǒ"},    {"掌", "zhǎng"},
  };
  return m;
}

// "zhuāng" -> "zhuang1", "lǚ" -> "lv3": the names the recordings are made from.
std::string numbered(const std::string& marked) {
  // Maps each marked vowel to its plain letter and tone number, built once on the first call. The
  // letter v stands for ü, as in the recording names.
  static const std::map<std::string, std::pair<char, int>> marks = [] {
    std::map<std::string, std::pair<char, int>> m;
    const std::pair<char, std::vector<std::string>> rows[] = {{'a', {"ā", "á", "ǎ", "à"}}, {'e', {"ē", "é", "ě", "è"}},
                                                              {'i', {"ī", "í", "ǐ", "ì"}}, {'o', {"ō", "ó", "ǒ", "ò"}},
                                                              {'u', {"ū", "ú", "ǔ", "ù"}}, {'v', {"ǖ", "ǘ", "ǚ", "ǜ"}}};
    // The position in a row gives the tone: ǎ is at index 2 of the row of a, so it maps to a and
    // 3.
    for (auto& [base, list] : rows)
      for (int t = 0; t < 4; ++t) m[list[static_cast<std::size_t>(t)]] = {base, t + 1};
    // An ü without a tone mark still has to become v. Its 5 means no tone here, so it leaves the
    // tone found elsewhere in the syllable alone.
    m["ü"] = {'v', 5};
    return m;
  }();
  std::string out;
  // A syllable without any tone mark keeps 5, the number of the neutral tone.
  int tone = 5;
  // The index counts bytes, not characters. For "lǚ" the l is copied as it is, then ǚ matches as a
  // whole, adds v, sets tone 3 and moves the index past all its bytes, which gives "lv3".
  for (std::size_t i = 0; i < marked.size();) {
    bool found = false;
    for (auto& [mark, v] : marks)
      if (marked.compare(i, mark.size(), mark) == 0) {
        out += v.first;
        if (v.second < 5) tone = v.second;
        i += mark.size();
        found = true;
        break;
      }
    // No marked vowel starts here, so one plain byte is copied. The index moves in both branches,
    // which is what ends the loop.
    if (!found) out += marked[i++];
  }
  return out + std::to_string(tone);
}

// Reads the file unchanged, line breaks included, which the line break test depends on. A file
// that cannot be opened gives an empty string, not an error.
std::string fileText(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::string t = s.str();
  // A byte order mark would otherwise stay glued to the first text of the unit.
  if (t.rfind("\xEF\xBB\xBF", 0) == 0) t.erase(0, 3);
  return t;
}

// Lists the .txt files directly in the folder and passes over the recording folders beside them. A
// missing folder throws.
std::vector<fs::path> units() {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(kCizu))
    if (e.path().extension() == ".txt") out.push_back(e.path());
  // Directory order is unspecified, and the test of the shipped names compares the whole list in
  // order.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ContentTest, NoShippedCharacterRecordHasAFileNameWithALineBreak) {
  // With no units the loop below would check nothing and still pass.
  ASSERT_FALSE(units().empty());
  for (const fs::path& u : units()) {
    SCOPED_TRACE(u.filename().string());
    for (auto& g : UnitReader::readCharacters(fileText(u), ""))
      for (auto& r : g) EXPECT_EQ(r->soundUrl.find_first_of("\r\n"), std::string::npos) << r->chinese;
  }
}

TEST(ContentTest, ShippedUnitsAreFiveGroupsOfFourCharacters) {
  std::vector<std::string> names;
  for (const fs::path& u : units()) names.push_back(u.filename().string());
  // Every unit the flying pigs's default book can draw is shipped.
  EXPECT_EQ(names, (std::vector<std::string>{"g1u1t1.txt", "g1u2t1.txt", "g1u3t1.txt", "g1u4t1.txt", "g1u5t1.txt"}));
  // Counts groups over all units, not within one, so a single group with a repeated initial is
  // enough for the check at the end.
  int sharedInitial = 0;
  for (const fs::path& u : units()) {
    SCOPED_TRACE(u.filename().string());
    auto groups = UnitReader::readCharacters(fileText(u), "");
    // Stops the test here, since the counts below make sense for five groups alone.
    ASSERT_EQ(groups.size(), 5u);
    // The reader's own filter must keep all five groups, so none is dropped as unusable.
    EXPECT_EQ(UnitReader::validGroups(groups).size(), 5u);
    std::set<std::string> chars, files;
    for (auto& g : groups) {
      EXPECT_EQ(g.size(), 4u);
      std::set<std::string> initials;
      for (auto& r : g) {
        chars.insert(r->chinese);
        files.insert(r->soundUrl);
        initials.insert(r->sheng);
      }
      // The set drops repeats: initials zh, zh, b, x leave 3 for 4 records, so the comparison is
      // true and adds 1.
      sharedInitial += initials.size() < g.size();
    }
    EXPECT_EQ(chars.size(), 20u) << "no character twice in a unit";
    // Recordings are named by reading, so two characters that sound alike cannot share a unit: 晨
    // and 沉 are both chén and would leave 19 names.
    EXPECT_EQ(files.size(), 20u) << "no recording twice in a unit";
  }
  EXPECT_GT(sharedInitial, 0) << "some group has two pigs with one initial";
}

TEST(ContentTest, EveryPinyinShownIsTheCharactersAndItsRecordingSaysIt) {
  // y and w count as initials here, so a wing may show them although they are only spelling in
  // strict pinyin.
  static const std::set<std::string> initials = {"b", "p", "m",  "f",  "d",  "t", "n", "l", "g", "k", "h", "j",
                                                 "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"};
  int records = 0;
  for (const fs::path& u : units()) {
    // The recordings of a unit lie in a folder named like its file without the extension: those of
    // g1u1t1.txt are in g1u1t1.
    fs::path folder = u.parent_path() / u.stem();
    for (auto& g : UnitReader::readCharacters(fileText(u), folder.string() + "/"))
      for (auto& r : g) {
        SCOPED_TRACE(u.stem().string() + " " + r->chinese);
        ++records;
        auto it = readings().find(r->chinese);
        // Must stop the test, because the iterator is dereferenced below.
        ASSERT_NE(it, readings().end()) << "a character with no reading in the table";
        // The wings show the initial and the final; together they are the reading.
        EXPECT_EQ(r->sheng + r->yun, it->second);
        EXPECT_TRUE(initials.count(r->sheng)) << r->sheng;
        EXPECT_FALSE(r->yun.empty());
        // A hyphen, as in "-àn", would be shown on the wing as part of the final.
        EXPECT_EQ(r->yun.find('-'), std::string::npos);
        // The recording is made from its name, the numbered reading, and exists.
        EXPECT_EQ(fs::path(r->soundUrl).filename().string(), numbered(it->second) + ".mp3");
        // Both bounds are strict: a recording must last longer than 200 ms and less than 3
        // seconds.
        double ms = rt::AudioLength::ofFile(r->soundUrl);
        EXPECT_GT(ms, 200) << r->soundUrl;
        EXPECT_LT(ms, 3000) << r->soundUrl;
      }
  }
  // Five units of five groups of four. The total shows that the loops did reach every record.
  EXPECT_EQ(records, 100);
}

TEST(ContentTest, NumberedReadings) {
  // The last two rows have no tone mark, so both end in 5, and "lü" also shows that a bare ü turns
  // into v.
  struct Row {
    const char *marked, *numbered;
  } rows[] = {{"zhuāng", "zhuang1"}, {"lǚ", "lv3"}, {"chén", "chen2"}, {"yè", "ye4"}, {"de", "de5"}, {"lü", "lv5"}};
  for (auto& r : rows) EXPECT_EQ(numbered(r.marked), r.numbered);
}

// The pinyin on a wing with and without its marked vowel: a face with an
// empty glyph for that vowel would draw no more ink with it than without.
using PinyinDrawnTest = GorrimayTest;

TEST_F(PinyinDrawnTest, EveryInitialAndFinalIsDrawnWithItsToneMark) {
  // Removes the whole marked vowel, not just its mark: "zhuāng" becomes "zhung". An ü without a
  // tone is not in the list and stays.
  auto unmarked = [](std::string t) {
    static const char* marks[] = {"ā", "á", "ǎ", "à", "ē", "é", "ě", "è", "ī", "í", "ǐ", "ì",
                                  "ō", "ó", "ǒ", "ò", "ū", "ú", "ǔ", "ù", "ǖ", "ǘ", "ǚ", "ǜ"};
    for (const char* mark : marks)
      for (std::size_t at; (at = t.find(mark)) != std::string::npos;) t.erase(at, std::strlen(mark));
    return t;
  };
  rt::CairoRenderer renderer(160, 100);
  // Draws one word on a wing skin and counts its dark pixels. The stage is emptied first, so
  // nothing of the word before is counted.
  auto ink = [&](const char* skin, const std::string& word) {
    stage().removeChildren();
    // An opaque white ground under the wing, so light areas cannot pass for text.
    auto paper = rt::make<rt::Shape>();
    paper->graphics().beginFill(0xFFFFFF, 1);
    paper->graphics().drawRect(0, 0, 160, 100);
    stage().addChild(paper);
    auto clip = rt::assets::Library::createClip(skin);
    clip->setX(80);
    clip->setY(50);
    dynamic_cast<rt::TextField*>(clip->getChildByName("_txt"))->setText(word);
    stage().addChild(clip);
    renderer.render(stage());
    int n = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 160; ++x) {
        // Rows are stepped by the stride, which may be larger than the 640 bytes of 160 pixels.
        const std::uint8_t* p = renderer.pixels() + y * renderer.stride() + x * 4;
        // The three colour bytes share one limit, so their order in memory does not matter.
        n += p[0] < 90 && p[1] < 90 && p[2] < 90 && p[3] > 200;  // the dark text, not the wing
      }
    return n;
  };
  // A set, so an initial or final found in many records is drawn and measured once.
  std::set<std::pair<int, std::string>> pieces;
  for (const fs::path& u : units())
    for (auto& g : UnitReader::readCharacters(fileText(u), ""))
      for (auto& r : g) {
        pieces.insert({1, r->sheng});
        pieces.insert({2, r->yun});
      }
  int marked = 0;
  for (auto& [kind, word] : pieces) {
    SCOPED_TRACE(word);
    const char* skin = kind == 1 ? "grm.wing1" : "grm.wing2";
    int with = ink(skin, word);
    EXPECT_GT(with, 20);
    std::string plain = unmarked(word);
    // Initials carry no tone mark and skip the comparison. A final that is one marked vowel, such
    // as è, leaves an empty text and is compared with the bare wing.
    if (plain != word) {
      ++marked;
      // The margin of 20 pixels keeps small differences in edge smoothing from passing as a drawn
      // vowel.
      EXPECT_GT(with, ink(skin, plain) + 20) << "the marked vowel is drawn";
    }
  }
  EXPECT_GT(marked, 40);
  stage().removeChildren();
}

}  // namespace
}  // namespace grmtest
