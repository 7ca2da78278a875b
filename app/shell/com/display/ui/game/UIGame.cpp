/*
 * Hosts one mini-game at a time. setData fits and masks the game root, puts it on the stage and
 * calls its init; from then on the game speaks to the shell through events caught in onEvent,
 * which loads, saves, shows tips, leaves, or schedules the share overlay. The overlay comes after
 * a short delay, and shareTimer_ and share_ track the pending and the visible one. dispose and
 * destory both stop listening first, then end the game and release the overlay, so the screen can
 * be reused with a fresh setData.
 */
#include "shell/com/display/ui/game/UIGame.h"

#include "framework/manager/GameBoxManager.h"
#include "leaderboard/rankUI/RankManager.h"
#include "rt/core/Scope.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/manager/AdvertisementManager.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/manager/DelayClickManager.h"
#include "shell/com/manager/SaveLoadGameManager.h"
#include "shell/com/manager/VolumeManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/ui/DrawShape.h"

namespace shell::com::display::ui::game {

using kva::KvaGameEvent;
using mobileTool::vo::AppVO;

namespace {
// listen walks this table both to add and to remove, so a new request type needs an entry here as
// well as a branch in onEvent. It holds addresses, so it does not depend on the strings being
// constructed first.
const std::string* const TYPES[] = {&KvaGameEvent::EXIT_GAME,         &KvaGameEvent::READ_DATA,
                                    &KvaGameEvent::SAVE_DATA,         &KvaGameEvent::SHOW_TIPS,
                                    &KvaGameEvent::SHOW_SHARE_BUTTON, &KvaGameEvent::HIDE_SHARE_BUTTON};
}  // namespace

UIGame::UIGame(rt::Ref<rt::DisplayObject> skin) : UISubLevel(std::move(skin)) {
  if (rt::DisplayObject* bg = part("gameBg")) {
    gameBg = bg;
    bg->setWidth(AppVO::STAGE_WIDTH);
    bg->setHeight(AppVO::STAGE_HEIGHT);
  }
  // The mask and the container are made once and serve every game this screen hosts.
  maskShape = rt::make<rt::Shape>();
  maskShape->setName("gameMask");
  containerGame = rt::make<rt::Sprite>();
  containerGame->setName("containerGame");
}

// Listening in the capture phase lets the screen hear requests from objects below it even when
// they do not bubble.
void UIGame::listen(bool on) {
  for (const std::string* t : TYPES) {
    if (on) addEventListener(*t, this, &UIGame::onEvent, true);
    else removeEventListener(*t, this, &UIGame::onEvent, true);
  }
}

void UIGame::setData(const rt::Value& v) {
  UISubLevel::setData(v);
  manager::VolumeManager::I().stopAllSounds();
  // Must precede adding the root, because the game may send requests as soon as it reaches the
  // stage.
  listen(true);
  root_ = v[1].ref<rt::DisplayObject>();
  auto* game = dynamic_cast<kva::IKvaGame*>(root_.get());
  if (!root_ || !game) return;
  const double w = static_cast<double>(v[3].toNumber()), h = static_cast<double>(v[4].toNumber());
  // On a stage of 960 x 640, for example, a 480 x 480 game with fixGame set is scaled by 640 / 480
  // = 1.33 to 640 x 640 and placed at x = (960 - 640) / 2 = 160. Without fixGame it is stretched
  // by 2 across and 1.33 down.
  fit_ = GameFit::of(AppVO::STAGE_WIDTH, AppVO::STAGE_HEIGHT, w, h, manager::DataEyeManager::I().fixGame);
  root_->setX(fit_.x);
  root_->setY(fit_.y);
  root_->setScaleX(fit_.scaleX);
  root_->setScaleY(fit_.scaleY);
  // The shape may still hold the rectangle of the previous game.
  maskShape->graphics().clear();
  qrm::myTools::ui::DrawShape::drawRectangle(maskShape->graphics(), fit_.x, fit_.y, fit_.width, fit_.height, 1,
                                             0x000000);
  addChild(maskShape);
  containerGame->addChild(root_);
  root_->setMask(maskShape.get());
  // The game root reaches the stage here and starts its own work.
  addChild(containerGame);
  vo::GameVO& g = vo::GameVO::I();
  g.lastGameType = g.curGameType;
  g.lastGameID = g.curGameID;
  rt::Value obj = rt::Value::map();
  if (g.bookVO) obj.set("book", g.bookVO->toObject());
  // The job path is the game's own text; nothing here reads files or code by it.
  game->init(v[2].toText(), GameConst::DIR_QUE(), obj);
}

void UIGame::onEvent(KvaGameEvent& e) {
  // The game dispatches inside its own scope; what the shell starts here
  // (tips, delays, the press listener) belongs to the app and outlives the game.
  rt::scope::Guard appScope(0);
  const std::string& t = e.type();
  const vo::GameVO& g = vo::GameVO::I();
  if (t == KvaGameEvent::EXIT_GAME) {
    onExit();
  } else if (t == KvaGameEvent::READ_DATA) {
    // The callback may come bare or as the first item of a list. The lambda copies it, so it can
    // answer after the event is gone.
    rt::Value cb = e.data.isList() ? e.data[0] : e.data;
    auto answer = [cb](const rt::Value& text) {
      if (cb.isCallback()) cb.call(text);
    };
    manager::SaveLoadGameManager::I().load(g.curGameType, g.curGameID, answer, answer);
  } else if (t == KvaGameEvent::SAVE_DATA) {
    // The data is a list of text and callback. Text that is already a string goes through
    // unchanged; anything else is converted with toText.
    rt::Value text = e.data[0], cb = e.data[1];
    manager::SaveLoadGameManager::I().save(g.curGameType, g.curGameID, text.isString() ? text.str() : text.toText(),
                                           [cb] {
                                             if (cb.isCallback()) cb.call();
                                           });
  } else if (t == KvaGameEvent::SHOW_TIPS) {
    dispatch(event::MyEvent::SHOW_EFFECT,
             rt::make<event::vo::ShowEffectEventVO>(&qrm::myTools::pools::Class::of<effect::EffectTips>(),
                                                    AppVO::CENTER_POINT(), false, nullptr, 3, e.data.toText()));
  } else if (t == KvaGameEvent::SHOW_SHARE_BUTTON) {
    // A request without a number becomes -1: onShowShare then uploads nothing, and the overlay
    // shows the victory text in place of a score.
    onShowShare(e.data.isNumber() ? static_cast<int>(e.data.toInt()) : -1);
  } else if (t == KvaGameEvent::HIDE_SHARE_BUTTON) {
    // A hide within the delay also stops the overlay that was about to come.
    cancelShare();
    handBackShare();
  }
}

void UIGame::onExit() {
  // The screen stack goes back and disposes this screen before this returns.
  rt::Ref<UIGame> self(this);
  dispatch(event::MyEvent::PREV_UI);
}

void UIGame::onShowShare(int s) {
  const int gameID = vo::GameVO::I().curGameID;
  if (s > 0) leaderboard::rankUI::RankManager::I().uploadScore(gameID, s);
  // A second request within the delay replaces the first. Requests at 0 and 60 ms give one overlay
  // at 160 ms, with the second score.
  cancelShare();
  rt::Weak<UIGame> weak(this);
  shareTimer_ = rt::setTimeout(
      [weak, s] {
        if (rt::Ref<UIGame> self = weak.lock()) {
          // The timer has fired, so its id must not be cleared later, and sharePending must turn
          // false.
          self->shareTimer_ = 0;
          self->showShare(s);
        }
      },
      SHARE_DELAY);
  auto& meter = manager::DelayClickManager::I();
  meter.start();
  if (rt::Stage* st = stage()) meter.stopOnNextPress(*st);
  const int delay = meter.delay();
  qrm::myTools::debug::DebugText::I().print("广告延迟：", delay, "毫秒");
  // Read now and captured by value, so the timer needs nothing from this screen when it fires.
  const int percent = manager::DataEyeManager::I().showAdPerWhenFinGame;
  // Not cancelled when the child leaves: the finished game's advertisement still comes.
  rt::setTimeout([percent] { manager::AdvertisementManager::I().showInterstitial(percent); }, delay);
}

void UIGame::showShare(int s) {
  // The game may have ended or the screen left the stage while the delay ran.
  if (!root_ || !stage()) return;
  // An overlay still showing has to go before the picture is drawn, or it would appear in it.
  handBackShare();
  rt::Ref<UIShare> overlay = UIShare::take();
  if (!overlay) return;
  rt::DisplayObject* back = nullptr;
  if (rt::Ref<framework::manager::GameBoxManager> gb = framework::manager::GameBoxManager::I();
      gb && gb->gameBox && gb->gameBox->back_btn)
    back = gb->gameBox->back_btn->content.get();
  // The back button is hidden just for the drawing and then returned to its earlier state, so one
  // that was already hidden stays hidden.
  const bool backWasVisible = back && back->visible();
  if (back) back->setVisible(false);
  auto picture = rt::make<rt::BitmapData>(static_cast<int>(AppVO::STAGE_WIDTH), static_cast<int>(AppVO::STAGE_HEIGHT),
                                          false, 0xFFFFFFFF);
  picture->draw(*this, nullptr, true);
  if (back) back->setVisible(backWasVisible);
  overlay->setData(rt::Value::list({s, rt::Value(picture)}));
  share_ = overlay;
  // Added after the drawing, which keeps the overlay out of its own screenshot.
  addChild(overlay);
}

void UIGame::cancelShare() {
  if (shareTimer_) rt::clearTimeout(shareTimer_);
  shareTimer_ = 0;
}

void UIGame::handBackShare() {
  // The member is emptied before dispose, so a repeated call finds no overlay.
  if (rt::Ref<UIShare> s = std::move(share_)) {
    share_.reset();
    s->dispose();
  }
}

// Moving root_ out first means a second call, such as destory after dispose, does not destroy the
// game twice, while the local reference keeps the root valid until it is off the display. The data
// is cleared through SkinView because this class's own setData would stop sounds and start
// listening again.
void UIGame::endGame() {
  cancelShare();
  if (rt::Ref<rt::DisplayObject> r = std::move(root_)) {
    root_.reset();
    if (auto* game = dynamic_cast<kva::IKvaGame*>(r.get())) game->destroy();
    r->setMask(nullptr);
    if (r->parent()) r->parent()->removeChild(r.get());
  }
  // The screen waits in the cache for the next game: its data held the ended root.
  qrm::myTools::ui::SkinView::setData(rt::Value());
}

void UIGame::dispose() {
  rt::Ref<UIGame> self(this);
  // Comes before endGame, so requests the game sends while being destroyed are no longer acted on.
  listen(false);
  endGame();
  handBackShare();
  UISubLevel::dispose();
}

void UIGame::destory() {
  if (destroyed()) return;
  rt::Ref<UIGame> self(this);
  listen(false);
  endGame();
  handBackShare();
  UISubLevel::destory();
}

}  // namespace shell::com::display::ui::game
