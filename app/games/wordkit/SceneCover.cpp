/*
 * Takes the player from a drawn unit to the play scene in a chain of callbacks. build() draws the
 * unit and stores its recordings folder in the game's state; onStart() reads the unit's text,
 * onText() parses it by library, fills the state's word list and starts the preload, and
 * showGame() follows when that is done. Any failure in reading or parsing goes to fail(). Two
 * flags steer the buttons: loading_ blocks start and help while the chain runs, and dead_ shuts
 * start off after a failure.
 */
#include "games/wordkit/SceneCover.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/LangUtil.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/wordkit/CharacterState.h"
#include "games/wordkit/SentenceState.h"
#include "games/wordkit/SoundPlayer.h"
#include "games/wordkit/UnitReader.h"
#include "games/wordkit/WordState.h"
#include "rt/io/Files.h"

namespace games::wordkit {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::display::ui::UIGameBase;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::create;
using framework::vo::AppVO;

// unit_ holds an empty draw until build() replaces it.
SceneCover::SceneCover(const GameConfig& c) : UISceneBase(c.coverSkin), config(c), unit_(c.library, 0, 0, 0, "") {}

void SceneCover::build() {
  UISceneBase::build();
  start_btn = create<UIButton>(Skin(child<rt::DisplayObject>("start_btn")));
  addListener(start_btn, rt::MouseEvent::CLICK, &SceneCover::onStart);
  if (config.help != GameConfig::Help::None) {
    if (auto* h = optionalChild<rt::DisplayObject>("help_btn")) {
      help_btn = create<UIButton>(Skin(h));
      addListener(help_btn, rt::MouseEvent::CLICK, &SceneCover::onHelp);
    }
  }
  GameState* state = config.state();
  if (config.levels) {
    for (auto* o : framework::utils::MyMaths::buildList(content.get(), "level", 1)) {
      auto b = create<UIGameBase>(Skin(o));
      b->content->setMouseChildren(false);
      addListener(b, rt::MouseEvent::CLICK, &SceneCover::onLevel);
      levels.push_back(b);
    }
    // The state remembers the difficulty last started with, so a new cover marks it again for as
    // long as that state lives.
    choose(state->difficult);
  }
  unit_ = UnitDraw::draw(config.library, state->bookVO, AppVO::QUE_PATH);
  // Must be set before start can be pressed: onText() builds the recordings' addresses from it.
  state->soundUrlBase = unit_.soundUrlBase;
}

void SceneCover::choose(int level) {
  chosen_ = level;
  // levels counts from 0 and level from 1: for level 2, index 1 goes to frame 2 and the others to
  // frame 1.
  for (std::size_t i = 0; i < levels.size(); ++i) levels[i]->stopAtFrame(static_cast<int>(i) + 1 == level ? 2 : 1);
}

void SceneCover::onLevel(rt::MouseEvent& e) {
  GameManager::I()->startBoxSound("click");
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i]->content.get() == e.currentTarget()) choose(static_cast<int>(i) + 1);
}

void SceneCover::onHelp(rt::MouseEvent&) {
  // While the unit loads, help would open under the play scene about to come.
  if (loading_) return;
  GameManager::I()->startBoxSound("click");
  if (config.help == GameConfig::Help::Scene) GameController::I()->showScene(config.helpClass);
  else if (config.help == GameConfig::Help::Box) GameController::I()->showBox(config.helpClass);
}

void SceneCover::onStart(rt::MouseEvent&) {
  // A dead button plays nothing; a second press while the unit loads would
  // start a second read and preload over the first.
  if (dead_ || loading_) return;
  GameManager::I()->startBoxSound("click");
  // A choice among the level buttons reaches the state only here, so leaving the cover without
  // starting does not change the stored difficulty.
  if (config.levels) config.state()->difficult = chosen_;
  // Set before the read is asked for; from here until fail() or showGame() clears it, further
  // presses are turned away.
  loading_ = true;
  GameController::I()->showLoading();
  rt::io::readText(rt::io::Root::Install, unit_.unitFile,
                   guard(this, [this](const rt::io::TextResult& r) { onText(r.ok, r.text); }), rt::io::MAX_TEXT_BYTES);
}

// Final for this cover: nothing clears dead_, so another try needs a new cover. Help answers
// again, since loading_ is cleared.
void SceneCover::fail() {
  loading_ = false;
  dead_ = true;
  GameController::I()->hideLoading();
  AppVO::showTips(framework::utils::LangUtil::LOAD_QUESTION_ERROR);
}

// Each case fills the state before the preload begins, so the word list is complete when the play
// scene is built.
void SceneCover::onText(bool ok, const std::string& text) {
  if (!ok) return fail();
  GameState* state = config.state();
  const std::string& base = state->soundUrlBase;
  std::vector<std::string> preload;
  switch (config.library) {
    case LibraryKind::Word: {
      auto records = UnitReader::readWords(text, base);
      // The test for empty is needed beside the other: with minWords 0 an empty unit would pass
      // the size check. With minWords 4, three records fail and four go on.
      if (records.empty() || records.size() < config.minWords) return fail();
      // The cast is unchecked, here and in the other cases: config.state() must return the state
      // class that belongs to config.library.
      auto* s = static_cast<WordState*>(state);
      s->wordList = Pick::take(config.pick, records);
      for (auto& vo : s->wordList) {
        preload.push_back(vo->chineseSoundUrl);
        preload.push_back(vo->englishSoundUrl);
      }
      break;
    }
    case LibraryKind::Sentence: {
      auto records = UnitReader::readSentences(text, base);
      if (records.empty()) return fail();
      // The recordings load without the indicator; start stays ignored meanwhile.
      GameController::I()->hideLoading();
      auto* s = static_cast<SentenceState*>(state);
      s->wordList = records;
      for (auto& vo : s->wordList) preload.push_back(vo->soundUrl);
      break;
    }
    case LibraryKind::Character: {
      auto groups = UnitReader::validGroups(UnitReader::readCharacters(text, base));
      // Tested after validGroups(), so a unit of which it leaves no group fails like an unreadable
      // one.
      if (groups.empty()) return fail();
      auto* s = static_cast<CharacterState*>(state);
      s->wordList = groups;
      for (auto& g : s->wordList)
        for (auto& vo : g) preload.push_back(vo->soundUrl);
      break;
    }
  }
  // A recording that fails to load still counts as answered, so the play scene comes even when
  // some are missing.
  SoundPlayer::I()->loadSounds(preload, guard(this, [this] { showGame(); }));
}

void SceneCover::showGame() {
  loading_ = false;
  // For sentence units onText() has already hidden the indicator; for the other libraries it stays
  // up until here.
  GameController::I()->hideLoading();
  GameController::I()->showScene(config.game);
}

void SceneCover::destory() {
  if (destored) return;
  start_btn->destory();
  // help_btn stays null when the game has no help or the skin lacks the button.
  if (help_btn) help_btn->destory();
  for (auto& b : levels) b->destory();
  UISceneBase::destory();
}

}  // namespace games::wordkit
