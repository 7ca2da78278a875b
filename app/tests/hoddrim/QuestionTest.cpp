// The question cell: questions parsed from unit files, the loader on the
// sample library and on broken files, and the question box reached through a
// cell of type 6 that a test puts on the road (no board holds one).
#include <filesystem>
#include <fstream>
#include <map>

#include "HoddrimTest.h"
#include "Race.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/question/BoxQuestion.h"
#include "games/hoddrim/question/ImageLoader.h"
#include "games/hoddrim/question/QuestionLibMananger.h"
#include "games/hoddrim/scene/SceneSelectMap.h"
#include "rt/codec/Xml.h"
#include "rt/io/Files.h"
#include "testkit/TempFolder.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;
using question::BoxQuestion;
using question::QuestionLibMananger;
using vo::QueVO;
const std::string FIXTURES = "app/tests/hoddrim/fixtures/que/";
const std::string UNIT_DIR = FIXTURES + "list/fx/S/G1/T1/";

// Reads a unit from the source tree and keeps the questions QueVO::parse accepts, in file order. A
// null result marks a rejected question, whose text goes to `rejected` if the caller passes a
// list. `rel` is handed to parse without the source root, so picture paths come out relative to it
// as well.
std::vector<rt::Ref<QueVO>> parseFile(const std::string& rel, std::vector<std::string>* rejected = nullptr) {
  auto text = rt::io::readFileSync(std::string(KELVARA_SOURCE_ROOT) + "/" + rel);
  pugi::xml_document doc;
  EXPECT_TRUE(text && rt::codec::Xml::parse(*text, doc)) << rel;
  std::vector<rt::Ref<QueVO>> out;
  for (auto& q : rt::codec::Xml::children(rt::codec::Xml::root(doc), "que")) {
    if (auto vo = QueVO::parse(q, rel)) out.push_back(vo);
    else if (rejected) rejected->push_back(rt::codec::Xml::text(q.child("q")));
  }
  return out;
}

class QuestionTest : public HoddrimTest {
 protected:
  // The book is set after the launch and before load(), which chooses the units by it. Its numbers
  // are positions in the catalogue counted from 1: version, subject, grade, term. A 0 or a 9 finds
  // nothing and ends in the failure.
  void launch(const std::string& quePath = FIXTURES, BookVO book = {1, 1, 1, 1}) {
    host->launch(rt::make<Kva_hoddrim>(), quePath);
    GameSingleton::I()->bookVO = book;
  }
  // Loads and runs frames until the load has ended; "ok", "fail" or "" (never ended).
  std::string load() {
    // Stays empty if neither callback runs, so a load that hangs differs from one that fails.
    std::string result;
    int calls = 0;
    QuestionLibMananger::I()->load([&] { result = "ok", ++calls; }, [&] { result = "fail", ++calls; });
    until([&] { return calls > 0; }, 24 * 5);
    // The wait above stops at the first callback. These further frames give a wrong second one
    // time to be counted, and the indicator time to go.
    frames(24);
    EXPECT_LE(calls, 1) << "the load ends once";
    EXPECT_EQ(framework::manager::LoadingManager::I()->container->numChildren(), 0) << "the indicator has gone";
    return result;
  }
};

TEST_F(QuestionTest, QuestionsAreParsedAndThoseWithoutARightAnswerRejected) {
  std::vector<std::string> rejected;
  auto qs = parseFile(UNIT_DIR + "FAULTS.xml", &rejected);
  // Only the answer numbers 1 to 4 are accepted, and the answer they name must hold text. The six
  // texts stand for number 0, number 5, a number that is no number, a missing one, an empty chosen
  // answer and four empty answers.
  EXPECT_EQ(rejected,
            (std::vector<std::string>{"零号答案", "五号答案", "不是数字", "没有答案号", "答案是空的", "四个答案都空"}));
  ASSERT_EQ(qs.size(), 3u);
  // A lone [13] is not a line break and stays in the text as it is.
  EXPECT_EQ(qs[0]->que, "第一行\n第二行[13]还在第二行");
  EXPECT_EQ(qs[0]->ansID, 3);
  // Empty answers keep their places in the list, so ansID 3 still means the third entry,
  // ansList[2].
  EXPECT_EQ(qs[0]->ansList, (std::array<std::string, 4>{"", "对的不是我", "正确\n答案", ""}));
  EXPECT_EQ(qs[0]->ans, "正确\n答案");
  EXPECT_EQ(qs[0]->analysis, "看\n解析");
  EXPECT_EQ(qs[0]->img, "");
  EXPECT_FALSE(qs[0]->allAnswersAreEmpty());
  EXPECT_EQ(qs[1]->ans, "一样");
  EXPECT_EQ(qs[2]->ansID, 2);
  EXPECT_EQ(qs[2]->img, UNIT_DIR + "pic/x.png") << "trimmed, beside the unit file";
  pugi::xml_document doc;
  // The picture's path is trimmed and then joined to the folder of the unit path given to parse,
  // which need not exist on disk for this.
  ASSERT_TRUE(rt::codec::Xml::parse(R"(<que><q ans="1" img=" pic/x.png ">题</q><a1>甲</a1></que>)", doc));
  auto q = QueVO::parse(rt::codec::Xml::root(doc), "lib2/que/list/renjiao/CN/G1/TERM1/D1DY.xml");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->img, "lib2/que/list/renjiao/CN/G1/TERM1/pic/x.png");
}

TEST_F(QuestionTest, TheSampleLibraryHoldsRightAnswersAndItsPictures) {
  int questions = 0;
  for (const char* unit : {"D1DY", "D2DY", "D3DY", "D4DY"}) {
    std::vector<std::string> rejected;
    auto qs = parseFile(std::string("lib2/que/list/renjiao/CN/G1/TERM1/") + unit + ".xml", &rejected);
    EXPECT_TRUE(rejected.empty()) << unit;
    EXPECT_GE(qs.size(), 2u) << unit;
    for (auto& vo : qs) {
      ++questions;
      EXPECT_FALSE(vo->ans.empty());
      if (vo->img.empty()) continue;
      // Resolved from the install root, as the path is not a source tree path here; a missing file
      // fails the check just as an unresolved path does.
      auto path = rt::io::resolve(rt::io::Root::Install, vo->img);
      EXPECT_TRUE(path && rt::io::readFileSync(*path)) << vo->img;
    }
  }
  EXPECT_EQ(questions, 11);
  // The game's default book reads three of the four units.
  launch("lib2/que/");
  EXPECT_EQ(load(), "ok");
  EXPECT_EQ(QuestionLibMananger::I()->chosen().size(), 3u);
  // Which unit stays out is not fixed here, so only a lower bound is checked: 7 of the 11
  // questions remain if the unit left out has at most 4.
  EXPECT_GE(GameSingleton::I()->queList.size(), 7u);
}

TEST_F(QuestionTest, TheFirstLoadReadsThreeUnitsOfTheTermALaterOneOne) {
  // How many questions parse accepts in each fixture unit; the two with 0 give a load nothing to
  // serve. A unit missing from this map makes valid.at throw, so a new fixture unit of this term
  // needs an entry.
  const std::map<std::string, std::size_t> valid = {
      {"GOOD", 2}, {"FAULTS", 3}, {"PICS", 2}, {"NOTXML", 0}, {"MISSING", 0}};
  // Adds up the counts of the units chosen by the latest load. The name is what follows the last
  // slash, less the four characters of ".xml": ".../T1/FAULTS.xml" gives "FAULTS" and so 3.
  auto expected = [&] {
    std::size_t n = 0;
    for (const std::string& url : QuestionLibMananger::I()->chosen()) {
      std::string name = url.substr(url.rfind('/') + 1);
      n += valid.at(name.substr(0, name.size() - 4));
    }
    return n;
  };
  // Fixes the random draw, so the same units come up on each run. The first load must succeed:
  // only two of the five units are empty, so three different ones hold at least 2 questions.
  runtime.seed(17);
  launch();
  EXPECT_EQ(load(), "ok");
  ASSERT_EQ(QuestionLibMananger::I()->chosen().size(), 3u);
  EXPECT_TRUE(QuestionLibMananger::I()->catalogueRead());
  EXPECT_EQ(GameSingleton::I()->queList.size(), expected());
  // Takes two questions from the list first, so that the check for step 0 after the next load
  // tests a real reset.
  GameSingleton::I()->getQuestion();
  GameSingleton::I()->getQuestion();
  for (int i = 0; i < 8; ++i) {
    std::string r = load();
    ASSERT_EQ(QuestionLibMananger::I()->chosen().size(), 1u);
    // With a single unit drawn, an empty one is not made up for by others: NOTXML or MISSING ends
    // in "fail" and leaves the list empty, without the questions of the load before.
    EXPECT_EQ(r, expected() ? "ok" : "fail");
    EXPECT_EQ(GameSingleton::I()->queList.size(), expected());
    EXPECT_EQ(GameSingleton::I()->queStep(), 0) << "a new list is served from its beginning";
  }
}

TEST_F(QuestionTest, LoadsThatFindNoQuestionEndOnceInTheFailure) {
  struct Case {
    const char* quePath;
    BookVO book;
  };
  const Case cases[] = {
      {"app/tests/hoddrim/fixtures/que/", {1, 1, 1, 2}},  // a term without units
      {"app/tests/hoddrim/fixtures/que/", {1, 1, 1, 3}},  // every unit fails or has no question
      {"app/tests/hoddrim/fixtures/que/", {1, 1, 1, 4}},  // names that would leave their folder
      {"app/tests/hoddrim/fixtures/que/", {9, 1, 1, 1}},  // positions not in the catalogue
      {"app/tests/hoddrim/fixtures/que/", {1, 1, 0, 1}},
      {"app/tests/hoddrim/fixtures/bad/", {1, 1, 1, 1}},   // a catalogue that is not XML
      {"app/tests/hoddrim/fixtures/none/", {1, 1, 1, 1}},  // no catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.quePath) + " book " + std::to_string(c.book.version) + std::to_string(c.book.grade) +
                 std::to_string(c.book.term));
    // Each case needs a new game, as the catalogue and the first load's larger draw belong to the
    // game's state. Tearing down before setting up leaves one live fixture for the framework's own
    // TearDown at the end.
    TearDown();
    SetUp();
    launch(c.quePath, c.book);
    EXPECT_EQ(load(), "fail");
    EXPECT_TRUE(GameSingleton::I()->queList.empty());
  }
}

// A catalogue or a unit past the size of a text file is not read at all: it
// fails as an unreadable one does, however good the XML in it.
TEST_F(QuestionTest, AnOversizedUnitOrCatalogueFailsLikeAnUnreadableOne) {
  const std::filesystem::path root = testkit::tempFolder("kelvara-hoddrim");
  // The spaces alone reach the limit and the comment marks put it 7 bytes over. As an XML comment
  // it keeps the document well formed, so only the size can cause the failure.
  const std::string padding = "<!--" + std::string(rt::io::MAX_TEXT_BYTES, ' ') + "-->";
  const std::string good = R"(<root><que><q ans="1">题</q><a1>甲</a1><a2>乙</a2></que></root>)";
  auto write = [&](const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  };
  // Builds a catalogue with one version, subject, grade and term, which is why the book {1, 1, 1,
  // 1} reaches its units.
  auto catalogue = [](const std::string& units) {
    return R"(<catalogue><version a="v"><subject a="s"><grade a="g"><term a="t">)" + units +
           "</term></grade></subject></version></catalogue>";
  };
  struct Case {
    const char* what;
    std::string list;  // the catalogue
    const char* result;
    std::size_t questions;
  } cases[] = {
      {"an oversized unit alone", catalogue(R"(<unit enName="BIG">大</unit>)"), "fail", 0},
      {"an unreadable unit alone", catalogue(R"(<unit enName="BAD">坏</unit>)"), "fail", 0},
      {"an oversized unit beside a good one", catalogue(R"(<unit enName="BIG">大</unit><unit enName="GOOD">好</unit>)"),
       "ok", 1},
      {"an oversized catalogue", catalogue(R"(<unit enName="GOOD">好</unit>)") + padding, "fail", 0},
  };
  // The folders are the `a` attributes of the catalogue, v, s, g and t, and the file name is the
  // unit's enName.
  write("que/list/v/s/g/t/GOOD.xml", good);
  write("que/list/v/s/g/t/BIG.xml", good + padding);
  // The tags are never closed, so the parser refuses it.
  write("que/list/v/s/g/t/BAD.xml", "<root><que>");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Must come before launch and load, which then find "que/" in the temporary folder.
    rt::io::setRoot(rt::io::Root::Install, root.string());
    // Overwrites the catalogue of the case before; the three unit files stay the same throughout.
    write("que/list/list.xml", c.list);
    launch("que/", {1, 1, 1, 1});
    EXPECT_EQ(load(), c.result);
    EXPECT_EQ(GameSingleton::I()->queList.size(), c.questions);
  }
  // The loop uses only EXPECT checks, which do not leave the function, so the folder is removed
  // after a failed case too.
  std::filesystem::remove_all(root);
}

TEST_F(QuestionTest, TheBoardChoiceHoldsWhatALoadLeadsTo) {
  launch();
  scene::SceneSelectMap::onQuestionsFailed();
  ASSERT_EQ(host->count("弹出提示框"), 1);
  EXPECT_EQ(host->requests.back().second.toText(), "加载题库失败，请退出游戏。");
  // The success path goes on to the play scene, so the players and the map are put in place first.
  GameVO::I()->playerList = {rt::make<PlayerVO>(1, PlayerVO::TYPE_PLAYER), rt::make<PlayerVO>(2, PlayerVO::TYPE_PC)};
  GameVO::I()->mapVO = rt::make<vo::MapVO>(1);
  scene::SceneSelectMap::onQuestionsLoaded();
  EXPECT_NE(play(), nullptr);
}

class BoxTest : public QuestionTest {
 protected:
  // A race of a person and a computer with a question cell 3 cells from the start.
  void toQuestion(std::vector<rt::Ref<QueVO>> list) {
    // The launch comes first because it starts the game whose list is then replaced; no load runs.
    // The journal is made after the race has started, and the road is changed before the throw. A
    // throw of 3 from the start ends on road[3], the only question cell left.
    launch();
    GameSingleton::I()->queList = std::move(list);
    startRace(1, {{2, PlayerVO::TYPE_PLAYER}, {5, PlayerVO::TYPE_PC}});
    journal = std::make_unique<Journal>();
    for (auto& n : GameVO::I()->mapVO->road) n->type = 101;
    GameVO::I()->mapVO->road[3]->type = vo::NodeVO::TYPE_QUESTION;
    ASSERT_TRUE(until([&] { return framework::manager::GameManager::I()->canClick; }));
    manager::DiceGameManager::I()->playDice(3);
  }
  // Null while no box is open and also when the open box is of another class.
  BoxQuestion* box() { return dynamic_cast<BoxQuestion*>(framework::manager::BoxManager::I()->box()); }
  void TearDown() override {
    // The journal goes first, so that it takes its listeners off while the game is still up.
    journal.reset();
    QuestionTest::TearDown();
  }
  // The visible answers from top to bottom; empty ones are hidden, so an index here is not an
  // index into ansList. Needs an open box, which owns the items: the pointers must not be used
  // after it closes.
  std::vector<question::AnswerItem*> shown() {
    std::vector<question::AnswerItem*> out;
    for (auto& a : box()->item->itemList)
      if (a->visible()) out.push_back(a.get());
    return out;
  }
  std::unique_ptr<Journal> journal;
};

TEST_F(BoxTest, ARightAnswerMovesThePieceOnByItsLastMove) {
  launch("lib2/que/");
  ASSERT_EQ(load(), "ok");
  // A copy, which keeps the questions alive past the end of this game. toQuestion then launches a
  // second game and serves them there.
  auto list = GameSingleton::I()->queList;
  host->end();
  toQuestion(list);
  ASSERT_TRUE(until([&] { return box() != nullptr; }));
  BoxQuestion* b = box();
  ASSERT_TRUE(until([&] { return b->item->answersShown(); }));
  QueVO* q = b->item->que();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q, list[0].get()) << "the first question of the list";
  EXPECT_EQ(b->item->que_txt->text(), q->que);
  for (auto* btn : {b->ok_btn, b->look_btn, b->end_btn}) EXPECT_FALSE(btn->visible());
  if (!q->img.empty()) {
    EXPECT_TRUE(b->item->img->visible());
    ASSERT_NE(b->item->img->bitmap(), nullptr);
    EXPECT_LE(b->item->img->width(), b->item->que_txt->_txt->width() + 1e-6);
    // The answers start below the picture, whatever height it takes.
    EXPECT_GE(shown()[0]->y(), b->item->bottomOf(b->item->img->content.get()));
  }
  auto answers = shown();
  ASSERT_GE(answers.size(), 2u);
  for (std::size_t i = 1; i < answers.size(); ++i) EXPECT_GT(answers[i]->y(), answers[i - 1]->y());
  question::AnswerItem* right = nullptr;
  // Found by its text, since hidden empty answers can shift the position that ansID gives.
  for (auto* a : answers)
    if (a->text() == q->ans) right = a;
  ASSERT_NE(right, nullptr);
  tapObject(right->content.get());
  // Frame 2 is the chosen look and frame 1 the plain one.
  EXPECT_EQ(right->bg->currentFrame(), 2);
  EXPECT_TRUE(b->ok_btn->visible());
  tapObject(b->ok_btn);
  EXPECT_EQ(b->answered(), 1);
  EXPECT_FALSE(b->inputOpen());
  EXPECT_EQ(count("sound_b_right"), 1);
  EXPECT_EQ(GameVO::I()->playerList[0]->player->step, 3);
  // The two steps enclose the two seconds: the box is still open at 1900 ms and gone at 2100 ms.
  runtime.advance(1900);
  EXPECT_NE(box(), nullptr);
  runtime.advance(200);
  EXPECT_EQ(box(), nullptr) << "closed two seconds after the right answer";
  // The first stop is the arrival on cell 3, the second the end of the extra move, 3 + 3 = 6.
  ASSERT_TRUE(until([&] { return journal->of("stop").size() == 2; }));
  EXPECT_EQ(GameVO::I()->playerList[0]->player->step, 6) << "on again by the 3 cells that brought it";
}

TEST_F(BoxTest, AWrongAnswerShowsTheRightOneOnAskingAndEndsTheTurn) {
  auto qs = parseFile(UNIT_DIR + "FAULTS.xml");
  toQuestion({qs[0]});  // answers 2 and 3 only: lettered A and B
  ASSERT_TRUE(until([&] { return box() && box()->item->answersShown(); }));
  BoxQuestion* b = box();
  auto answers = shown();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]->text(), "对的不是我");
  // The letters follow the shown order: the second and third entries of ansList get frames 1 and
  // 2.
  EXPECT_EQ(answers[0]->icon_mc->currentFrame(), 1);
  EXPECT_EQ(answers[1]->icon_mc->currentFrame(), 2);
  // The background grows with the text, here two lines, with the same margin above and below.
  EXPECT_DOUBLE_EQ(answers[1]->bg->height(), answers[1]->ans_txt->_txt->height() + 2 * answers[1]->ans_txt->y());
  EXPECT_EQ(answers[1]->ans_txt->text(), "正确\n答案");
  // The right answer is tapped first and then replaced, so the wrong result below also proves that
  // the last choice counts.
  tapObject(answers[1]->content.get());
  tapObject(answers[0]->content.get());
  EXPECT_EQ(answers[0]->bg->currentFrame(), 2);
  EXPECT_EQ(answers[1]->bg->currentFrame(), 1) << "one chosen at a time";
  tapObject(b->ok_btn);
  EXPECT_EQ(b->answered(), 2);
  EXPECT_EQ(count("sound_b_wrong"), 1);
  EXPECT_TRUE(b->look_btn->visible());
  EXPECT_TRUE(b->end_btn->visible());
  // The answer has been confirmed, so a tap on the right one must change nothing.
  tapObject(answers[1]->content.get());
  EXPECT_EQ(answers[1]->bg->currentFrame(), 1) << "the choices no longer react";
  EXPECT_FALSE(b->item->ans_mc->visible());
  tapObject(b->look_btn);
  EXPECT_TRUE(b->item->ans_mc->visible());
  // ansID is 3 here, but the mark shows the letter on screen, so it is the second frame.
  EXPECT_EQ(b->item->ans_mc->currentFrame(), 2) << "the mark of B";
  EXPECT_GE(b->item->ans_mc->y(), b->item->bottomOf(answers[1]->content.get()) + 10 - 1e-6);
  EXPECT_TRUE(b->item->analysis_txt->visible());
  EXPECT_EQ(b->item->analysis_txt->text(), "看\n解析");
  EXPECT_FALSE(b->look_btn->visible());
  // Counted before the tap, so that the wait below ends on a new turn and not on one already
  // noted.
  std::size_t turns = journal->of("turn").size();
  tapObject(b->end_btn);
  EXPECT_EQ(box(), nullptr);
  std::int64_t at = rt::getTimer();
  ASSERT_TRUE(until([&] { return journal->of("turn").size() > turns; }));
  EXPECT_NEAR(static_cast<double>(rt::getTimer() - at), 1500, 42);
  // A wrong answer gives no further move, so the piece is still on the question cell.
  EXPECT_EQ(GameVO::I()->playerList[0]->player->step, 3);
}

TEST_F(BoxTest, APictureThatCannotBeShownStillLetsTheChildAnswer) {
  auto pics = parseFile(UNIT_DIR + "PICS.xml");
  ASSERT_EQ(pics.size(), 2u);
  toQuestion({pics[1]});
  ASSERT_TRUE(until([&] { return box() != nullptr; }));
  // The answers wait for the picture, so a failed one must release them too; the limit on frames
  // catches a box that waits forever.
  ASSERT_TRUE(until([&] { return box()->item->answersShown(); }, 24 * 2));
  EXPECT_FALSE(box()->item->img->visible());
  EXPECT_EQ(shown().size(), 2u);
  EXPECT_LT(shown()[0]->y(), 100) << "right under the question";
  // A picture in the cache announces itself inside load(); the answers follow it at once.
  question::ImageLoader::clear();
  // A separate loader fills the cache, so the box's own loader finds the picture there already.
  auto first = framework::utils::create<question::ImageLoader>();
  first->load(pics[0]->img);
  ASSERT_TRUE(until([&] { return question::ImageLoader::hasLoad(pics[0]->img); }));
  GameSingleton::I()->queList = {pics[0]};
  // No frame runs between this call and the checks, so the answers must be laid out within setData
  // itself.
  box()->item->setData(rt::Value(pics[0]));
  EXPECT_TRUE(box()->item->answersShown());
  EXPECT_TRUE(box()->item->img->visible());
}

TEST_F(BoxTest, WithoutQuestionsOrForTheComputerTheCellIsPlain) {
  toQuestion({});
  ASSERT_TRUE(until([&] { return journal->of("stop").size() == 1; }));
  std::int64_t at = rt::getTimer();
  // The first turn noted is the person's, the second the computer's, which follows 1500 ms after
  // the stop as on a cell without a box.
  ASSERT_TRUE(until([&] { return journal->of("turn").size() == 2; }));
  EXPECT_NEAR(static_cast<double>(rt::getTimer() - at), 1500, 42);
  for (auto& e : journal->of("box")) ADD_FAILURE() << "a box opened: " << e.text;
  // The computer on a question cell: no box either.
  auto qs = parseFile(UNIT_DIR + "GOOD.xml");
  // With questions at hand, a missing box can only be due to the computer being the player.
  GameSingleton::I()->queList = qs;
  rt::Ref<display::Player> pc = GameVO::I()->playerList[1]->player;
  // Lets the computer's own throw be noted before the entries are cleared, so that the turn waited
  // for below is a later one.
  ASSERT_TRUE(until([&] { return journal->of("throw").size() == 2; }));
  journal->entries.clear();
  // One cell on from 2 is cell 3, the question cell.
  pc->step = 2;
  pc->run(1);
  ASSERT_TRUE(until([&] { return !journal->of("turn").empty(); }));
  EXPECT_TRUE(journal->of("box").empty());
}

TEST_F(BoxTest, ALongQuestionScrollsWithinItsWindow) {
  // Built by hand without parse, so the line marks are restored here and `ans` must agree with
  // ansID: 4 is the fourth entry, "丁". Thirty breaks make 31 lines.
  auto q = rt::make<QueVO>();
  q->que = "很长的题目";
  for (int i = 0; i < 30; ++i) q->que += "[13][10]";
  q->que = QueVO::restoreLines(q->que) + "最后一行";
  q->ansList = {"甲", "乙", "丙", "丁"};
  q->ans = "丁";
  q->ansID = 4;
  q->analysis = "解析";
  toQuestion({q});
  ASSERT_TRUE(until([&] { return box() && box()->item->answersShown(); }));
  auto& item = *box()->item;
  const auto& w = item.window();
  // Without this the item would fit its window and the drag below would prove nothing.
  ASSERT_GT(item.height(), w.height());
  EXPECT_EQ(item.y(), w.bUp);
  rt::Point p = item.content->localToGlobal({100, 100});
  stage().pointerDown(p.x, p.y);
  frames(1);
  // The item follows the pointer by the same distance, 150 up from where it was pressed.
  stage().pointerMove(p.x, p.y - 150);
  frames(2);
  EXPECT_NEAR(item.y(), w.bUp - 150, 1e-6);
  // Moves are measured from the press, so this would put the item 300 below its start; it is held
  // at the top.
  stage().pointerMove(p.x, p.y + 300);
  frames(2);
  EXPECT_EQ(item.y(), w.bUp) << "no higher than the window's top";
  stage().pointerMove(p.x, p.y - 5000);
  frames(2);
  // At the far end the item's bottom rests 5 above the window's lower edge.
  EXPECT_NEAR(item.y() + item.height(), w.bDown - 5, 1e-6) << "no lower than its bottom";
  stage().pointerUp(p.x, p.y - 5000);
  double y = item.y();
  stage().pointerMove(p.x, p.y);
  frames(2);
  EXPECT_EQ(item.y(), y) << "the release ended the drag";
}

}  // namespace
}  // namespace hdmtest
