/*
 * Starts the analytics service and turns its online parameters into the typed settings that other
 * managers read. init asks for the parameters, and configParamsUpdateSuccess applies them over the
 * current values, then announces the change on the event bus. The started flag ties the methods
 * together: unless init got past its platform check, the life-cycle calls and the update do
 * nothing. The static helpers parse parameter text and touch no settings.
 */
#include "shell/com/manager/DataEyeManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "rt/native/Analytics.h"
#include "shell/com/GameConst.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/util/Num.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;

namespace {
std::unique_ptr<DataEyeManager>& slot() {
  static auto* s = new std::unique_ptr<DataEyeManager>();
  return *s;
}
}  // namespace

DataEyeManager& DataEyeManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<DataEyeManager>(new DataEyeManager()); }, &DataEyeManager::reset, 0);
}

void DataEyeManager::reset() { slot().reset(); }

void DataEyeManager::init(const std::string& key) {
  if (started || !AppVO::ANDROID() || AppVO::IS_PC()) return;
  started = true;
  std::string platform = GameConst::PLATFORM;
  auto& a = rt::native::Analytics::instance();
  // The part of the platform name before the first dot is passed on, so "a.b" gives "a"; a name
  // without a dot is passed whole.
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

DataEyeManager::DataEyeManager()
    : baiduKeyGroup1(GameConst::BAIDU_KEY_GROUP1()), baiduKeyGroup2(GameConst::BAIDU_KEY_GROUP2()) {}

bool DataEyeManager::flag(const std::string& text) { return text == "true"; }

int DataEyeManager::number(const std::string& text) { return util::toInt(text); }

std::vector<std::string> DataEyeManager::split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1)
    out.push_back(text.substr(from, at - from));
  // The rest after the last separator is added even when empty, so the result has at least one
  // piece and callers may read parts[0]. For example, "a__b" split at '_' gives "a", "" and "b".
  out.push_back(text.substr(from));
  return out;
}

std::optional<bool> DataEyeManager::channelValue(const std::string& text,
                                                 std::vector<std::vector<std::string>>* looked) {
  // The caller passes "null" as the default, so a parameter that is not set leaves its setting
  // alone.
  if (text == "null") return std::nullopt;
  for (const std::string& line : split(text, '\n')) {
    std::vector<std::string> parts = split(line, '_');
    // Recorded before the comparison, so the matching line is included and the lines after it are
    // not.
    if (looked) looked->push_back(parts);
    // A line ending in CR LF keeps its CR: "true\r" is not "true".
    if (parts[0] == GameConst::PLATFORM) return parts.size() > 1 && parts[1] == "true";
  }
  return std::nullopt;
}

std::vector<DataEyeManager::TypeLine> DataEyeManager::typeLines(const std::string& text) {
  std::vector<TypeLine> out;
  for (const std::string& line : split(text, '\n')) {
    std::vector<std::string> parts = split(line, '_');
    if (parts[0] != "banner" && parts[0] != "full") continue;
    // A missing or unknown type falls back to "baidu": "banner" and "banner_x" both give it, and
    // only "4399" is kept as it is.
    std::string type = parts.size() > 1 && parts[1] == "4399" ? "4399" : "baidu";
    out.push_back({parts[0], type});
  }
  return out;
}

void DataEyeManager::configParamsUpdateSuccess() {
  if (!started) return;
  auto& a = rt::native::Analytics::instance();
  // Each read passes the current value as its default, so a parameter that is not set comes back
  // unchanged: a delay of 0 goes out as "0" and is parsed to 0 again. For the flags this works
  // because b writes exactly the "true" that flag looks for.
  auto get = [&](const char* k, const std::string& d) { return a.getParam(k, d); };
  auto b = [](bool v) { return std::string(v ? "true" : "false"); };
  auto& log = qrm::myTools::debug::DebugText::I();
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

  // Read after the general isShowAd, so a line for this channel overrides it.
  if (auto v = channelValue(get("isShowAdMultiPlatform", "null"))) {
    isShowAd = *v;
    log.print("是否开启广告:", isShowAd);
  }
  std::vector<std::vector<std::string>> looked;
  auto more = channelValue(get("isShowMoreMultiPlatform", "null"), &looked);
  for (const auto& parts : looked) log.printTexts(parts);
  if (more) {
    isShowMore = *more;
    log.print("是否开启更多游戏:", isShowMore);
  }
  // Copied after the channel line has had its say, so it follows the final value of isShowMore.
  fixGame = isShowMore;

  // Tests the final isShowAd; with advertising off, the keys and types keep their earlier values.
  if (isShowAd) {
    baiduKeyGroup1 = get("baiduKeyGroup1", baiduKeyGroup1);
    baiduKeyGroup2 = get("baiduKeyGroup2", baiduKeyGroup2);
    baiduKeyGroup2Per = number(get("baiduKeyGroup2Per", std::to_string(baiduKeyGroup2Per)));
    // The default "null" is one line that names neither format, so the list is empty and both
    // types stay as they are.
    for (const TypeLine& t : typeLines(get("adsConfig", "null"))) {
      if (t.format == "banner") {
        bannerConfig = t.type;
        log.print("横幅广告配置:", bannerConfig);
      } else {
        fullConfig = t.type;
        log.print("插屏广告配置:", fullConfig);
      }
    }
  }
  // Sent last, so that listeners find every setting already updated.
  event::MyEventDispatcher::I().send(event::MyEvent::DATE_EYE_PARAMS_UPDATE);
}

}  // namespace shell::com::manager
