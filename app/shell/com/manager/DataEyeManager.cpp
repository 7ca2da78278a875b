#include "shell/com/manager/DataEyeManager.h"

#include <memory>

#include "shell/com/GameConst.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/util/Num.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "rt/core/Singletons.h"
#include "rt/native/Analytics.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;

namespace {
std::unique_ptr<DataEyeManager>& slot() {
  static auto* s = new std::unique_ptr<DataEyeManager>();
  return *s;
}
}  // namespace

DataEyeManager& DataEyeManager::I() {
  return *rt::singletons::own(slot(), [] { return std::unique_ptr<DataEyeManager>(new DataEyeManager()); }, &DataEyeManager::reset, 0);
}

void DataEyeManager::reset() { slot().reset(); }

void DataEyeManager::init(const std::string& key) {
  if (started || !AppVO::ANDROID() || AppVO::IS_PC()) return;
  started = true;
  std::string platform = GameConst::PLATFORM;
  auto& a = rt::native::Analytics::instance();
  a.start(key, platform.substr(0, platform.find('.')));
  a.resume();
  a.requestParamUpdate();
}

void DataEyeManager::onResume() {
  if (started) rt::native::Analytics::instance().resume();
}
void DataEyeManager::onPause() {
  if (started) rt::native::Analytics::instance().pause();
}
void DataEyeManager::onKillProcessOrExit() {
  if (started) rt::native::Analytics::instance().exit();
}

bool DataEyeManager::flag(const std::string& text) { return text == "true"; }

int DataEyeManager::number(const std::string& text) { return util::toInt(text); }

// The simple keys; the per-channel lines and advertising keys come with the
// advertising policy.
void DataEyeManager::configParamsUpdateSuccess() {
  if (!started) return;
  auto& a = rt::native::Analytics::instance();
  auto get = [&](const char* k, const std::string& d) { return a.getParam(k, d); };
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  isShowAd = flag(get("isShowAd", b(isShowAd)));
  itunesDeveloperUrl = get("itunesDeveloperUrl", itunesDeveloperUrl);
  bannerDelay = number(get("bannerDelay", std::to_string(bannerDelay)));
  fullAdDelay = number(get("fullAdDelay", std::to_string(fullAdDelay)));
  showAdPerWhenBack = number(get("showAdPerWhenBack", std::to_string(showAdPerWhenBack)));
  showAdPerWhenFinGame = number(get("showAdPerWhenFinGame", std::to_string(showAdPerWhenFinGame)));
  showAdPerWhenPause = number(get("showAdPerWhenPause", std::to_string(showAdPerWhenPause)));
  isShowMore = flag(get("isShowMore", b(isShowMore)));
  spreadCountPerDay = number(get("spreadCountPerDay", std::to_string(spreadCountPerDay)));
  spread = get("spread", spread);
  useRank = flag(get("useRank", b(useRank)));
  fixGame = isShowMore;
  event::MyEventDispatcher::I().send(event::MyEvent::DATE_EYE_PARAMS_UPDATE);
}

}  // namespace shell::com::manager
