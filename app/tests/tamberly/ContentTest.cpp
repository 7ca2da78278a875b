// What the game shows and plays exists: the skins with the children the code
// reads, the sounds, and for every word of the shipped units both recordings,
// with no English or Chinese twice in a unit (two cards alike would be a pair
// the game calls wrong).
#include <set>

#include "TamberlyTest.h"
#include "games/tamberly/Config.h"
#include "games/wordkit/UnitReader.h"
#include "rt/assets/Library.h"
#include "rt/audio/AudioLength.h"
#include "rt/io/Files.h"

namespace tmbtest {
namespace {

using rt::assets::Library;
using ContentTest = TamberlyTest;

TEST_F(ContentTest, EverySkinWithItsPartsAndEverySoundExists) {
  struct Skin {
    const char* name;
    std::vector<const char*> children;
  } skins[] = {
      {"tmb.scene_game", {"containerCard", "containerLine", "score_mc", "rangeLeft", "rangeRight", "rangeBottom"}},
      {"tmb.card_en", {"bg", "word_txt"}},
      {"tmb.card_cn", {"bg", "word_txt"}},
      {"tmb.card_both", {"cn_txt", "en_txt"}},
      {"tmb.scene_cover", {"start_btn"}},
      {"tmb.scene_end", {"score_mc", "cover_btn"}},
  };
  for (const Skin& s : skins) {
    SCOPED_TRACE(s.name);
    ASSERT_TRUE(Library::hasClass(s.name));
    auto clip = Library::createClip(s.name);
    for (const char* c : s.children) EXPECT_NE(clip->getChildByName(c), nullptr) << c;
  }
  for (const char* card : {"tmb.card_en", "tmb.card_cn"}) {
    auto clip = Library::createClip(card);
    auto* bg = dynamic_cast<rt::MovieClip*>(clip->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->totalFrames(), 3);
    EXPECT_EQ(bg->currentFrame(), 1);
  }
  for (const std::string& s : games::tamberly::config().sounds) EXPECT_TRUE(Library::hasSound(s)) << s;
  // The ranges are placeholders read from their top-left corner.
  auto scene = Library::createClip("tmb.scene_game");
  for (const char* r : {"rangeLeft", "rangeRight", "rangeBottom"}) {
    rt::DisplayObject* o = scene->getChildByName(r);
    rt::Rectangle b = o->getBounds(scene.get());
    EXPECT_EQ(b.x, o->x()) << r;
    EXPECT_EQ(b.y, o->y()) << r;
  }
}

TEST_F(ContentTest, EveryWordOfTheShippedUnitsHasBothRecordingsAndIsUnique) {
  for (int u = 1; u <= 4; ++u) {
    std::string unit = "lib2/que/en_cn/g2u" + std::to_string(u) + "t1";
    SCOPED_TRACE(unit);
    auto text = rt::io::readFileSync(std::string(KELVARA_SOURCE_ROOT) + "/" + unit + ".txt");
    ASSERT_TRUE(text);
    auto words = games::wordkit::UnitReader::readWords(rt::io::stripBom(*text), unit + "/");
    ASSERT_GE(words.size(), 2u);
    std::set<std::string> english, chinese;
    for (auto& w : words) {
      EXPECT_TRUE(english.insert(w->english).second) << w->english;
      EXPECT_TRUE(chinese.insert(w->chinese).second) << w->chinese;
      for (const std::string& url : {w->englishSoundUrl, w->chineseSoundUrl})
        EXPECT_GT(rt::AudioLength::ofFile(std::string(KELVARA_SOURCE_ROOT) + "/" + url), 200) << url;
    }
  }
}

}  // namespace
}  // namespace tmbtest
