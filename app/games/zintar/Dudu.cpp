/*
 * Shows one frame per status and, for a reaction, runs the st_mc clip of that frame; update()
 * watches the clip and calls setStatus(1) near its end.
 */
#include "games/zintar/Dudu.h"

#include "games/zintar/GameSingleton.h"

namespace games::zintar {

void Dudu::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  setStatus(1);
}

void Dudu::setStatus(int v) {
  status_ = v;
  if (v == 2 || v == 3) {
    stopAtFrame(v);
    // Looked up after stopAtFrame, since each reaction frame brings its own st_mc.
    st_mc = child<rt::MovieClip>("st_mc");
    st_mc->gotoAndPlay(1);
    setUseUpdate(true);
  } else {
    stopAtFrame(1);
    st_mc = nullptr;
    setUseUpdate(false);
  }
}

void Dudu::setPause(bool v) {
  if ((status_ == 2 || status_ == 3) && st_mc) v ? st_mc->stop() : st_mc->play();
}

void Dudu::update() {
  if (status_ != 2 && status_ != 3) return;
  if (GameSingleton::exists() && GameSingleton::I()->pause) return;
  // A clip of 20 frames ends the reaction at frame 18.
  if (st_mc->currentFrame() >= st_mc->totalFrames() - 2) setStatus(1);
}

void Dudu::destory() {
  if (destored) return;
  if (st_mc) st_mc->stop();
  UIGameBase::destory();
}

}  // namespace games::zintar
