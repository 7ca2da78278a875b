// The unit readers on fixtures with the library's quirks, read through the
// platform's text decoding as the covers read them.
#include "WordkitTest.h"
#include "games/wordkit/UnitReader.h"
#include "rt/io/Files.h"

using games::wordkit::UnitReader;

namespace {

class ReaderTest : public WordkitTest {
 protected:
  void SetUp() override {
    WordkitTest::SetUp();
    rt::io::setRoot(rt::io::Root::Install, fixtures());
  }
  static constexpr const char* kBase = "que/en_cn/g2u1t1/";
};

TEST_F(ReaderTest, WordLinesAsRecordsWithAndWithoutFinalLineEnd) {
  for (const char* file : {"words_crlf.txt", "words_no_final_crlf.txt"}) {
    SCOPED_TRACE(file);
    auto list = UnitReader::readWords(readText(file), kBase);
    // "lonely|孤单" has too few fields and the empty line is no record.
    ASSERT_EQ(list.size(), 4u);
    struct Case {
      const char *english, *chinese, *en, *cn;
    } cases[] = {
        {"apple", "苹果", "apple.mp3", "pingguo.mp3"},              // the byte-order mark is gone
        {"ice cream", "冰淇淋", "ice cream.mp3", "bingqilin.mp3"},  // empty fourth field
        {"English book", "英语书，课本", "English book.mp3", "yingyushu.mp3"},
        {"Monday", "星期一", "Monday.mp3", "xingqiyi.mp3"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(list[i]->english, cases[i].english);
      EXPECT_EQ(list[i]->chinese, cases[i].chinese);
      EXPECT_EQ(list[i]->englishSoundUrl, std::string(kBase) + cases[i].en);
      EXPECT_EQ(list[i]->chineseSoundUrl, std::string(kBase) + cases[i].cn);
    }
  }
}

TEST_F(ReaderTest, SentenceWordsKeepTheirPunctuation) {
  auto list = UnitReader::readSentences(readText("sentences.txt"), "s/");
  ASSERT_EQ(list.size(), 2u);  // "only one field" is skipped
  EXPECT_EQ(list[0]->wordList, (std::vector<std::string>{"What's", "your", "name?"}));
  EXPECT_EQ(list[0]->soundUrl, "s/What's your name.mp3");
  EXPECT_EQ(list[1]->wordList, (std::vector<std::string>{"I", "like", "red,", "blue", "and", "green."}));
  EXPECT_EQ(list[1]->soundUrl, "s/I like red, blue and green.mp3");
}

TEST_F(ReaderTest, CharacterGroupsFollowEmptyLines) {
  struct Case {
    const char* file;
    std::vector<std::size_t> sizes, valid;
  } cases[] = {
      {"chars_double_blank.txt", {4, 4, 4, 4, 4}, {4, 4, 4, 4, 4}},  // two empty lines are one boundary
      {"chars_pipe_lines.txt", {4, 16}, {4}},                        // "|.mp3" lines are no boundary
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto groups = UnitReader::readCharacters(readText(c.file), "c/");
    std::vector<std::size_t> sizes, valid;
    for (auto& g : groups) sizes.push_back(g.size());
    for (auto& g : UnitReader::validGroups(groups)) valid.push_back(g.size());
    EXPECT_EQ(sizes, c.sizes);
    EXPECT_EQ(valid, c.valid);
  }
  auto groups = UnitReader::readCharacters(readText("chars_double_blank.txt"), "c/");
  auto& r = groups[1][3];
  EXPECT_EQ(r->id, 2);
  EXPECT_EQ(r->sheng, "m");
  EXPECT_EQ(r->yun, "èi");
  EXPECT_EQ(r->chinese, "妹");
  EXPECT_EQ(r->soundUrl, "c/mei4.mp3");
  EXPECT_EQ(groups[0][0]->chinese, "爸");  // no byte-order mark before the first mark
}

TEST_F(ReaderTest, TextBetweenRecordsBelongsToTheEarlierOne) {
  auto groups = UnitReader::readCharacters(readText("chars_pipe_lines.txt"), "c/");
  ASSERT_EQ(groups.size(), 2u);
  // The fourth record of each later block takes the "|.mp3" line into its name.
  EXPECT_EQ(groups[1][3]->soundUrl, "c/mei4.mp3\r\n");
  EXPECT_EQ(groups[1][15]->soundUrl, "c/mei4.mp3");
}

TEST_F(ReaderTest, CharacterTypedIntoThePinyinField) {
  auto groups = UnitReader::readCharacters(readText("chars_typo.txt"), "c/");
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].size(), 2u);  // "[$]1|d-ì" has too few fields
  EXPECT_EQ(groups[0][0]->sheng, "b");
  EXPECT_EQ(groups[0][0]->yun, "à爸");
  EXPECT_EQ(groups[0][0]->chinese, "");
  EXPECT_EQ(groups[0][0]->soundUrl, "c/ba4.mp3");
}

TEST_F(ReaderTest, EmptyTextsGiveNoRecords) {
  for (const char* t : {"", "\r\n", "  \r\n\r\n"}) {
    EXPECT_TRUE(UnitReader::readWords(t, "").empty());
    EXPECT_TRUE(UnitReader::readSentences(t, "").empty());
    EXPECT_TRUE(UnitReader::readCharacters(t, "").empty());
  }
  // Too few fields for a word or a character; enough for a sentence, taken unchanged.
  EXPECT_TRUE(UnitReader::readWords("a|b", "").empty());
  EXPECT_TRUE(UnitReader::readCharacters("[$]1|b-a|c", "").empty());
  EXPECT_EQ(UnitReader::readSentences("|", "").size(), 1u);
}

}  // namespace
