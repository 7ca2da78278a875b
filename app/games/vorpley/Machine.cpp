/*
 * Collects an icon for each filled blank, then reads the word aloud, runs the belt out and plays
 * the closing clip. reset() prepares a word, addIcon() fills the belt, and startGo() takes the
 * status from 1 at rest to 2 belt moving, 3 clip playing and back to 1, where END_MACHINE is sent.
 */
#include "games/vorpley/Machine.h"

#include <cmath>

#include "framework/manager/GameManager.h"
#include "games/vorpley/GameSingleton.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::vorpley {

void Machine::build() {
  UIGameBase::build();
  containerIcon = child<rt::MovieClip>("containerIcon");
  st_mc = child<rt::MovieClip>("st_mc");
  restX = containerIcon->x();
  setStatus(1);
}

void Machine::clearIcons() {
  std::vector<rt::Ref<Icon>> all = std::move(icons);
  icons.clear();
  for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->dispose();
}

void Machine::reset(rt::Ref<wordkit::word::WordVO> w, std::size_t queCount) {
  wordVO = std::move(w);
  containerIcon->setX(restX);
  clearIcons();
  // One more gap than icons leaves room at both ends: a width of 700 with 6 blanks gives 100, so
  // icons stand at 100 to 600.
  spacing = static_cast<int>(std::floor(initWidth / static_cast<double>(queCount + 1)));
  setStatus(1);
}

void Machine::addIcon(const std::string& letter) {
  rt::Ref<Icon> icon = GameSingleton::I()->getIcon(letter);
  icon->setScaleX(ICON_SCALE);
  icon->setScaleY(ICON_SCALE);
  // Read before the push, so the first icon stands one spacing in, not at 0.
  icon->setX(spacing * static_cast<double>(icons.size() + 1));
  icon->setY(0);
  // Position and pause come before drop(), which falls to the present y and starts paused if the
  // flag is set.
  icon->setPause(pause_);
  containerIcon->addChild(icon->content);
  icons.push_back(icon);
  icon->drop();
}

void Machine::startGo() {
  startDelay(START_MS, [this] { go(); });
}

void Machine::go() {
  if (wordVO) {
    // The Chinese follows the English; at once when the English was not read.
    std::string cn = wordVO->chineseSoundUrl;
    wordkit::SoundPlayer::I()->play(wordVO->englishSoundUrl, guard(this, [cn] {
                                      if (wordkit::SoundPlayer::exists()) wordkit::SoundPlayer::I()->play(cn);
                                    }));
  }
  setStatus(2);
}

void Machine::setStatus(int v) {
  status_ = v;
  if (v == 1) {
    st_mc->gotoAndStop(1);
    setUseUpdate(false);
  } else if (v == 2) {
    setUseUpdate(true);
  } else if (v == 3) {
    // Updates are still on from status 2, and update() needs them to see the clip end.
    framework::manager::GameManager::I()->startSound("vrp.s_level");
    st_mc->gotoAndPlay(1);
  }
}

void Machine::update() {
  // The belt runs only after the last blank, when nothing can pause the play.
  if (status_ == 2) {
    containerIcon->setX(containerIcon->x() - BELT_STEP);
    if (containerIcon->x() < restX - BELT_RUN) setStatus(3);
  } else if (status_ == 3) {
    if (st_mc->currentFrame() >= st_mc->totalFrames() - 2) {
      // The machine is at rest before the event goes out, so a listener that calls reset() or
      // startGo() isn't overridden afterwards.
      setStatus(1);
      rt::Ref<Machine> self(this);
      dispatch(GameSingleton::END_MACHINE);
    }
  }
}

void Machine::setPause(bool v) {
  pause_ = v;
  for (auto& i : icons) i->setPause(v);
}

void Machine::destory() {
  if (destored) return;
  st_mc->stop();
  clearIcons();
  UIGameBase::destory();
}

}  // namespace games::vorpley
