// Every word of the shipped units as the game shows it, on its English and
// Chinese column cards and on its pair card at the middle and in the bottom
// row: each text on one line, whole, inside the card.
#include <gtest/gtest.h>

#include "CardLook.h"
#include "Play.h"
#include "TamberlyTest.h"
#include "games/tamberly/CardBoth.h"
#include "games/wordkit/UnitReader.h"
#include "rt/io/Files.h"

namespace tmbtest {
namespace {

using CardTextTest = TamberlyTest;

TEST_F(CardTextTest, EveryWordOfTheUnitsStandsOnOneLineInsideItsCards) {
  ASSERT_NO_FATAL_FAILURE(toPlay(7));
  SceneGame* s = play();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  int words = 0;
  for (int u = 1; u <= 4; ++u) {
    std::string unit = "lib2/que/en_cn/g2u" + std::to_string(u) + "t1";
    auto text = rt::io::readFileSync(std::string(KELVARA_SOURCE_ROOT) + "/" + unit + ".txt");
    ASSERT_TRUE(text) << unit;
    for (auto& w : games::wordkit::UnitReader::readWords(rt::io::stripBom(*text), unit + "/")) {
      SCOPED_TRACE(w->english + " " + w->chinese);
      ++words;
      for (int kind : {Card::EN, Card::CN}) {
        rt::Ref<Card> c = g->getCard(kind);
        c->setPosition(s->mid);
        s->containerCard()->addChild(c->content);
        c->init(w);
        for (auto& f : textFaults(*c->content, stage())) ADD_FAILURE() << "column card: " << f;
        c->dispose();
      }
      rt::Ref<games::tamberly::CardBoth> both = g->getCardBoth();
      s->containerCard()->addChild(both->content);
      both->init(w);
      both->setPosition(s->mid);
      for (auto& f : textFaults(*both->content, stage())) ADD_FAILURE() << "pair card: " << f;
      both->setPosition({s->rangeBottom.centerX(), s->rangeBottom.centerY()});
      both->setScaleX(games::tamberly::CardBoth::END_SCALE);
      both->setScaleY(games::tamberly::CardBoth::END_SCALE);
      for (auto& f : textFaults(*both->content, stage())) ADD_FAILURE() << "pair card in the row: " << f;
      both->dispose();
    }
  }
  EXPECT_EQ(words, 49);
}

}  // namespace
}  // namespace tmbtest
