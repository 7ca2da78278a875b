/*
 * Drives the settings box by setting its two buttons from the online parameters, once on
 * construction and once more when an update arrives. Clicks go on to the leaderboard or the
 * promotion manager, and both hide the banner.
 */
#include "shell/com/display/ui/box/setting/BoxSetting.h"

#include "leaderboard/rankUI/RankManager.h"
#include "promotion/spread/SpreadManager.h"
#include "rt/events/MouseEvent.h"
#include "shell/com/manager/AdvertisementManager.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/vo/GameVO.h"

namespace shell::com::display::ui::box::setting {

using manager::DataEyeManager;

BoxSetting::BoxSetting(rt::Ref<rt::DisplayObject> skin) : BoxBase(std::move(skin)) {
  board_btn = wrap<MenuButton>("board_btn");
  more_btn = wrap<MenuButton>("more_btn");
  if (board_btn) board_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxSetting::onBoard);
  if (more_btn) more_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxSetting::onMore);
  setButtons();
  addListener(event::MyEvent::DATE_EYE_PARAMS_UPDATE, this, &BoxSetting::onParams);
}

// Both conditions may change when parameters arrive, so this can be run again at no cost. With
// isShowMore true and spread equal to "null", the more button is still disabled.
void BoxSetting::setButtons() {
  auto& d = DataEyeManager::I();
  if (board_btn) board_btn->setEnabled(d.useRank);
  // An empty promotion list starts no promotion, so it enables nothing either.
  if (more_btn) more_btn->setEnabled(d.isShowMore && d.spread != "null" && !d.spread.empty());
}

void BoxSetting::onParams(event::MyEvent&) {
  // The box reacts to the first update after its construction; later ones leave the buttons as
  // they are.
  removeListener(event::MyEvent::DATE_EYE_PARAMS_UPDATE, this, &BoxSetting::onParams);
  setButtons();
}

void BoxSetting::onBoard(rt::Event&) {
  // lastGameID is set when a game starts, so the ranks shown belong to the game started most
  // recently.
  leaderboard::rankUI::RankManager::I().getRanks(vo::GameVO::I().lastGameID);
  manager::AdvertisementManager::I().hideBanner();
}

void BoxSetting::onMore(rt::Event&) {
  promotion::spread::SpreadManager::I().show(0, true);
  manager::AdvertisementManager::I().hideBanner();
}

void BoxSetting::destory() {
  if (destroyed()) return;
  // Needed when no update has arrived yet, since the bus would otherwise still hold this listener.
  removeListener(event::MyEvent::DATE_EYE_PARAMS_UPDATE, this, &BoxSetting::onParams);
  if (board_btn) board_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxSetting::onBoard);
  if (more_btn) more_btn->removeEventListener(rt::MouseEvent::CLICK, this, &BoxSetting::onMore);
  BoxBase::destory();
}

}  // namespace shell::com::display::ui::box::setting
