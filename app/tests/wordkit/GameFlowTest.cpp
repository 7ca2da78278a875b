// The seven word games in a stub host on the real question library: cover,
// start, loading, the stand-in play scene, the end scene and the way back,
// the failures of a unit that cannot be read, and the teardown.
#include <functional>

#include "WordkitTest.h"
#include "framework/Framework.h"
#include "games/glenquist/GameSingleton.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/gorrimay/GameSingleton.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/SceneGame.h"
#include "games/mizzard/GameSingleton.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/plinket/BoxHelp.h"
#include "games/plinket/GameSingleton.h"
#include "games/plinket/Kva_plinket.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/skarnow/SceneEnd.h"
#include "games/skarnow/SceneHelp.h"
#include "games/tamberly/GameSingleton.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneCover.h"
#include "games/vorpley/SceneEnd.h"
#include "games/vorpley/SceneGame.h"
#include "games/wordkit/SceneCover.h"
#include "games/wordkit/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "games/wordkit/UnitReader.h"
#include "rt/io/Files.h"

using namespace framework;
using games::wordkit::GameConfig;
using games::wordkit::SoundPlayer;

namespace {

// The game's types are hidden behind two functions, so one loop can launch games of different
// classes and ask afterwards whether their state is gone.
struct Game {
  std::function<rt::Ref<display::GameMain>()> make;
  std::function<bool()> exists;  // the game's GameSingleton
  bool standIn;                  // its play scene is still the stand-in that ends at once
};

template <class K, class S>
Game game(bool standIn = true) {
  return {[] { return rt::Ref<display::GameMain>(rt::make<K>()); }, [] { return S::exists(); }, standIn};
}

// The order matters: tests pick games by index, 0 for skarnow, 1 for vorpley, 2 for tamberly and 5
// for plinket. A new game belongs at the end.
const std::vector<Game>& allGames() {
  namespace g = games;
  static const std::vector<Game> list = {
      game<g::skarnow::Kva_skarnow, g::skarnow::GameSingleton>(false),
      game<g::vorpley::Kva_vorpley, g::vorpley::GameSingleton>(false),
      game<g::tamberly::Kva_tamberly, g::tamberly::GameSingleton>(false),
      game<g::mizzard::Kva_mizzard, g::mizzard::GameSingleton>(false),
      game<g::glenquist::Kva_glenquist, g::glenquist::GameSingleton>(false),
      game<g::plinket::Kva_plinket, g::plinket::GameSingleton>(false),
      game<g::gorrimay::Kva_gorrimay, g::gorrimay::GameSingleton>(false),
  };
  return list;
}

class GameFlowTest : public WordkitTest {
 protected:
  void SetUp() override {
    WordkitTest::SetUp();
    host = rt::make<StubHost>();
    stage().addChild(host);
  }
  // The host ends its game before the reference is dropped and before the base class takes its own
  // parts down, so the game's teardown still finds the managers it uses.
  void TearDown() override {
    host->end();
    host.reset();
    WordkitTest::TearDown();
  }
  display::ui::UISceneBase* scene() { return manager::SceneManager::I()->scene(); }
  // Null when another scene stands, which is how the tests ask where the game is. The caller must
  // be sure of the scene before using the result.
  games::wordkit::SceneCover* cover() { return dynamic_cast<games::wordkit::SceneCover*>(scene()); }
  games::wordkit::SceneEnd* end() { return dynamic_cast<games::wordkit::SceneEnd*>(scene()); }
  // Casts to a reference, so it throws instead of returning null when the running game is not a
  // word game. It needs a launched game.
  const GameConfig& config() { return dynamic_cast<games::wordkit::WordGameMain&>(*host->game).config; }
  games::wordkit::GameState& state() { return *config().state(); }
  void launch(const Game& g, const rt::Value& data = rt::Value::map(), const std::string& que = "lib2/que/") {
    host->launch(g.make(), que, data);
  }
  void tapStart() { tapObject(cover()->start_btn->content.get()); }
  // Runs frames until the end scene stands (the text, the recordings, the stand-in play).
  void toEnd() {
    // A failed assertion here returns from this helper only; the calling test goes on, and its
    // next use of end() would meet a null pointer.
    for (int i = 0; i < 10 && !end(); ++i) frames(1);
    ASSERT_NE(end(), nullptr);
  }
  int requests(const std::string& type) const {
    int n = 0;
    for (auto& r : host->requests) n += r.first == type;
    return n;
  }
  std::size_t wordCount() {
    using namespace games::wordkit;
    // Three unrelated kinds of state each have their own word list, so they are tried in turn. The
    // last cast is to a reference and throws if none of them fits.
    if (auto* w = dynamic_cast<WordState*>(&state())) return w->wordList.size();
    if (auto* s = dynamic_cast<SentenceState*>(&state())) return s->wordList.size();
    return dynamic_cast<CharacterState&>(state()).wordList.size();
  }
  // Records in the unit file the cover drew.
  std::size_t unitRecords(const GameConfig& c, const std::string& file) {
    // Reads the file a second time, apart from the game, which gives wordCount() an independent
    // number to be compared with.
    std::string text = readText(file);
    using games::wordkit::UnitReader;
    if (c.library == games::wordkit::LibraryKind::Word) return UnitReader::readWords(text, "").size();
    if (c.library == games::wordkit::LibraryKind::Sentence) return UnitReader::readSentences(text, "").size();
    return UnitReader::readCharacters(text, "").size();
  }

  rt::Ref<StubHost> host;
};

TEST_F(GameFlowTest, EveryGameGoesFromCoverToEndAndBack) {
  for (const Game& g : allGames()) {
    launch(g);
    const GameConfig& c = config();
    SCOPED_TRACE(c.title);
    EXPECT_EQ(count(c.titleSound()), 1);
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(cover()->content->symbolName(), c.coverSkin);
    // The path is copied now, because the cover that holds it will be gone later in the round.
    std::string file = cover()->unit().unitFile;
    // The recordings lie in a folder named like the unit file without its four-character
    // extension: a file ending in x.txt gives a base ending in x/.
    EXPECT_EQ(state().soundUrlBase, file.substr(0, file.size() - 4) + "/");
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(state().soundUrlBase.rfind("lib2/que/" + games::wordkit::UnitDraw::folder(c.library) + "/g", 0), 0u);

    int clicks = count("sound_b_click");
    tapStart();
    EXPECT_EQ(count("sound_b_click"), clicks + 1);
    EXPECT_NE(manager::LoadingManager::I()->loading(), nullptr);
    EXPECT_TRUE(cover()->loading());
    frames(1);  // the text arrives; the sentence bridge hides the indicator now
    // Compared as two truth values: for the sentence library the indicator must be gone after this
    // frame, and for the other libraries it must still be there.
    EXPECT_EQ(manager::LoadingManager::I()->loading() == nullptr, c.library == games::wordkit::LibraryKind::Sentence);
    EXPECT_TRUE(SoundPlayer::exists());
    EXPECT_GT(SoundPlayer::I()->step, 0);

    std::size_t records = unitRecords(c, file);
    // Ten words are drawn at most under the two random rules, so a unit of 7 records gives 7. The
    // other pick rules take the whole unit.
    std::size_t want = records;
    if (c.pick == games::wordkit::PickRule::TenRandom || c.pick == games::wordkit::PickRule::TenRandomByLength)
      want = std::min<std::size_t>(10, records);
    EXPECT_EQ(wordCount(), want);

    if (!g.standIn) {  // a real play runs on; its own tests play it to the end
      host->end();
      EXPECT_FALSE(g.exists());
      // The host and the sound log outlive the game, and the next round expects exact counts, so
      // both are emptied here.
      host->requests.clear();
      audio.clearLog();
      continue;
    }
    toEnd();
    EXPECT_EQ(end()->content->symbolName(), c.endSkin);
    EXPECT_FALSE(SoundPlayer::exists());  // the play scene dropped it
    EXPECT_EQ(manager::LoadingManager::I()->loading(), nullptr);
    // The request asks the host to show the share button, with the score as its value. Its
    // counterpart below asks to hide it.
    ASSERT_EQ(requests("显示分享按钮"), 1);
    EXPECT_EQ(host->requests.back().second.toInt(), 0);  // a score of 0 is still shared
    EXPECT_EQ(count("sound_b_lose"), 1);
    EXPECT_EQ(end()->uiScore->score, 0);

    tapObject(end()->cover_btn->content.get());
    EXPECT_EQ(requests("隐藏分享按钮"), 1);
    ASSERT_NE(cover(), nullptr);
    host->end();
    EXPECT_FALSE(g.exists());
    // Still one: the button was hidden on leaving the end scene, and ending the game from the
    // cover must not ask again.
    EXPECT_EQ(requests("隐藏分享按钮"), 1);
    host->requests.clear();
    audio.clearLog();
  }
}

TEST_F(GameFlowTest, EndSceneShowsTheScoreAndPlaysWinOrLose) {
  for (bool win : {true, false}) {
    launch(allGames()[0]);
    // Set by hand in place of a play, and before the scene is shown, as the end scene reads both
    // values from the state.
    state().gameScore = win ? 1230 : 40;
    state().win = win;
    manager::GameController::I()->showScene<games::skarnow::SceneEnd>();
    ASSERT_NE(end(), nullptr);
    EXPECT_EQ(end()->uiScore->score, state().gameScore);
    EXPECT_EQ(end()->uiScore->holder()->scaleX(), 2);
    EXPECT_EQ(end()->uiScore->holder()->parent(), end()->getChildByName("score_mc"));
    EXPECT_EQ(count(win ? "sound_b_win" : "sound_b_lose"), 1);
    ASSERT_EQ(requests("显示分享按钮"), 1);
    EXPECT_EQ(host->requests.back().second.toInt(), state().gameScore);
    // Leaving from the end scene asks to hide the overlay during the teardown.
    host->end();
    // The last request must be the one that hides the share button; otherwise it would stay on the
    // host's screen after the game has gone.
    EXPECT_EQ(host->requests.back().first, "隐藏分享按钮");
    host->requests.clear();
    audio.clearLog();
  }
}

TEST_F(GameFlowTest, StartPressWhileRecordingsLoadIsIgnored) {
  launch(allGames()[5]);  // the sentence bridge answers again while its recordings load
  tapStart();
  frames(1);
  // The indicator is already gone while the recordings are still loading, so it can't serve as the
  // guard. What blocks a second start is the cover's own loading flag, checked next.
  ASSERT_EQ(manager::LoadingManager::I()->loading(), nullptr);
  ASSERT_TRUE(cover()->loading());
  tapStart();
  // Still the one click of the first press: an ignored press is silent too.
  EXPECT_EQ(count("sound_b_click"), 1);
  // Nor does its help box open, which the play scene would come up under.
  tapObject(cover()->help_btn->content.get());
  EXPECT_EQ(count("sound_b_click"), 1);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  for (int i = 0; i < 10 && cover(); ++i) frames(1);
  ASSERT_EQ(cover(), nullptr);
  EXPECT_EQ(scene()->content->symbolName(), "plk.scene_game");
  // One dictionary entry for each sentence in the list, so the play scene came up only after its
  // recordings were in.
  EXPECT_EQ(SoundPlayer::I()->dict.size(), dynamic_cast<games::wordkit::SentenceState&>(state()).wordList.size());
}

TEST_F(GameFlowTest, HelpBoxOfTheSentenceBridgeOpensAndClosesBeforeStart) {
  launch(allGames()[5]);
  tapObject(cover()->help_btn->content.get());
  EXPECT_EQ(count("sound_b_click"), 1);
  auto* box = dynamic_cast<games::plinket::BoxHelp*>(manager::BoxManager::I()->box());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content->symbolName(), "plk.box_help");
  tapObject(box->close_btn.get());
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  // Opening and closing the box must leave the cover usable, so the start has to begin loading as
  // usual.
  tapStart();
  EXPECT_TRUE(cover()->loading());
}

TEST_F(GameFlowTest, LeavingWhileLoadingDropsEverything) {
  // Left while the unit's text is read (0 frames), or while its recordings are (1 frame).
  for (int wait : {0, 1}) {
    SCOPED_TRACE(wait);
    // The number of live objects before the launch; after leaving, it must be the same again,
    // which catches an object kept alive by an unfinished read.
    int before = rt::live::total();
    launch(allGames()[5]);
    tapStart();
    frames(wait);
    if (wait) {
      // Makes sure that this round really leaves in the middle of the reads; without any in flight
      // the checks below would prove little.
      ASSERT_GT(SoundPlayer::I()->readsInFlight(), 0u);
    }
    host->end();
    EXPECT_FALSE(SoundPlayer::exists());
    EXPECT_FALSE(games::plinket::GameSingleton::exists());
    // Gives reads that were under way time to finish. Their late results must not bring the sound
    // player or the game's state back.
    frames(5);
    EXPECT_FALSE(SoundPlayer::exists());
    EXPECT_FALSE(games::plinket::GameSingleton::exists());
    EXPECT_EQ(requests("显示分享按钮"), 0);
    EXPECT_EQ(rt::live::total(), before);
  }
}

TEST_F(GameFlowTest, UnitThatCannotBeReadShowsTheTipAndStartGoesDead) {
  struct Case {
    const char* why;
    rt::Value data;
    std::string root, que;
  } cases[] = {
      {"term 3 draws unit 0",
       rt::Value(
           rt::ValueMap{{"book", rt::Value(rt::ValueMap{{"version", 1}, {"subject", 1}, {"grade", 4}, {"term", 3}})}}),
       sourceRoot(), "lib2/que/"},
      {"no records", rt::Value::map(), fixtures() + "/empty", "que/"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The folder is switched before the launch, since the unit is looked up beneath it once the
    // game runs.
    rt::io::setRoot(rt::io::Root::Install, c.root);
    launch(allGames()[0], c.data, c.que);
    auto& words = dynamic_cast<games::wordkit::WordState&>(state()).wordList;
    // A marker put into the list before the failing load. If the load cleared the list first or
    // added to it, the size would no longer be 1.
    words.push_back(rt::make<games::wordkit::word::WordVO>());
    tapStart();
    frames(2);
    EXPECT_EQ(manager::LoadingManager::I()->loading(), nullptr);
    // The request opens the host's message box, and its text says that loading the questions
    // failed and asks the player to leave the game. A second press must not open another.
    ASSERT_EQ(requests("弹出提示框"), 1);
    EXPECT_EQ(host->requests.back().second.str(), "加载题库失败，请退出游戏。");
    EXPECT_TRUE(cover()->dead());
    EXPECT_EQ(words.size(), 1u);  // the list keeps what it held
    tapStart();
    frames(2);
    EXPECT_EQ(count("sound_b_click"), 1);  // a dead start plays nothing
    EXPECT_EQ(requests("弹出提示框"), 1);
    // The help button still works; the help scene's way back builds a cover whose start answers.
    tapObject(cover()->help_btn->content.get());
    EXPECT_EQ(count("sound_b_click"), 2);
    auto* help = dynamic_cast<games::skarnow::SceneHelp*>(scene());
    ASSERT_NE(help, nullptr);
    tapObject(help->back_btn->content.get());
    ASSERT_NE(cover(), nullptr);
    // Being dead belongs to the one cover and not to the game's state, so the new cover can try
    // again.
    EXPECT_FALSE(cover()->dead());
    host->end();
    host->requests.clear();
    audio.clearLog();
  }
}

// The folder's grade is two below the book's: grade 6 leads to g4 and the default grade 4 to g2. A
// null book, a missing book and null data all fall back to the default.
TEST_F(GameFlowTest, BookFromTheHostIsUsedByTheFirstCover) {
  struct Case {
    rt::Value data;
    std::string prefix;
  } cases[] = {
      {rt::Value(
           rt::ValueMap{{"book", rt::Value(rt::ValueMap{{"version", 2}, {"subject", 1}, {"grade", 6}, {"term", 2}})}}),
       "lib2/que/en_cn/g4u"},
      {rt::Value(rt::ValueMap{{"book", rt::Value()}}), "lib2/que/en_cn/g2u"},
      {rt::Value::map(), "lib2/que/en_cn/g2u"},
      {rt::Value(), "lib2/que/en_cn/g2u"},
  };
  for (auto& c : cases) {
    launch(allGames()[2], c.data);
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(state().soundUrlBase.rfind(c.prefix, 0), 0u) << state().soundUrlBase;
    if (c.prefix.find("g4u") != std::string::npos) {
      EXPECT_EQ(state().bookVO, games::wordkit::BookVO(2, 1, 6, 2));
      // The path ends with the term and a slash, so the last three characters show that term 2 was
      // used as well as the grade.
      EXPECT_EQ(state().soundUrlBase.substr(state().soundUrlBase.size() - 3), "t2/");
    }
    host->end();
  }
  // A new launch starts again from the default book.
  launch(allGames()[2]);
  EXPECT_EQ(state().bookVO, games::wordkit::BookVO(1, 1, 4, 1));
}

// The choice lives on the cover until start copies it into the state, and each new cover
// preselects from the state. Level 3 is therefore kept after a start, and level 2, tapped without
// one, is lost.
TEST_F(GameFlowTest, DifficultyChosenOnTheCoverReachesTheStateOnStart) {
  launch(allGames()[1]);
  // Reads the frame of each level button, 2 for the chosen one and 1 for the rest, so {1, 1, 2}
  // means level 3.
  auto frameOf = [&] {
    std::vector<int> f;
    for (auto& b : cover()->levels) f.push_back(b->currentFrame());
    return f;
  };
  ASSERT_EQ(cover()->levels.size(), 3u);
  EXPECT_EQ(frameOf(), (std::vector<int>{2, 1, 1}));
  tapObject(cover()->levels[2]->content.get());
  EXPECT_EQ(frameOf(), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(state().difficult, 1);  // not before start
  tapStart();
  EXPECT_EQ(state().difficult, 3);
  // The play itself is the game's own tests'; from its play scene straight to the end.
  for (int i = 0; i < 10 && !dynamic_cast<games::vorpley::SceneGame*>(scene()); ++i) frames(1);
  ASSERT_NE(dynamic_cast<games::vorpley::SceneGame*>(scene()), nullptr);
  manager::GameController::I()->showScene<games::vorpley::SceneEnd>();
  ASSERT_NE(end(), nullptr);
  tapObject(end()->cover_btn->content.get());
  EXPECT_EQ(frameOf(), (std::vector<int>{1, 1, 2}));  // preselected on the next cover
  // Chosen without starting: forgotten with the cover.
  tapObject(cover()->levels[1]->content.get());
  manager::GameController::I()->showScene<games::vorpley::SceneCover>();
  EXPECT_EQ(frameOf(), (std::vector<int>{1, 1, 2}));
  host->end();
  launch(allGames()[1]);
  // The state went with the game that ended, so a new launch begins at 1 again and not at the 3
  // chosen before.
  EXPECT_EQ(state().difficult, 1);
}

TEST_F(GameFlowTest, GamesLeaveNothingBehind) {
  // Counted once around all the games, so an object that any of them leaves behind shows in the
  // one comparison at the end.
  int before = rt::live::total();
  for (const Game& g : allGames()) {
    launch(g);
    tapStart();
    if (g.standIn) {
      toEnd();
      tapObject(end()->cover_btn->content.get());
    } else {
      frames(48);  // into the play
    }
    host->end();
  }
  // The recorded requests carry values, so they are emptied before counting, and a few frames let
  // delayed work finish.
  host->requests.clear();
  frames(3);
  EXPECT_EQ(rt::live::total(), before);
}

}  // namespace

namespace {

// Standalone, on the stage itself: the question path is empty, so the unit
// paths begin with the library folder under the installation folder.
TEST_F(WordkitTest, StandaloneGameReadsFromTheLibraryFolders) {
  // The root already ends in the question folder, so the unit path starts directly with the
  // library's own folder, without the "lib2/que/" that the launches through the host pass in.
  rt::io::setRoot(rt::io::Root::Install, sourceRoot() + "/lib2/que");
  auto game = rt::make<games::gorrimay::Kva_gorrimay>();
  stage().addChild(game);
  ASSERT_TRUE(game->initialised());
  auto* cover = dynamic_cast<games::wordkit::SceneCover*>(manager::SceneManager::I()->scene());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->unit().unitFile.rfind("cizu/g1u", 0), 0u);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !dynamic_cast<games::gorrimay::SceneGame*>(manager::SceneManager::I()->scene()); ++i)
    frames(1);
  EXPECT_NE(dynamic_cast<games::gorrimay::SceneGame*>(manager::SceneManager::I()->scene()), nullptr);
  EXPECT_EQ(games::gorrimay::GameSingleton::I()->wordList.size(), 5u);
  // There is no host to end this game, so the test destroys it itself and then takes it off the
  // stage; its state must be gone after that.
  game->destroy();
  stage().removeChild(game.get());
  EXPECT_FALSE(games::gorrimay::GameSingleton::exists());
}

}  // namespace
