/*
 * Decides when advertisements appear and passes accepted requests on to the SDK. init should run
 * after the parameters in DataEyeManager have been applied, and until it has gone through, show
 * and hide requests do nothing. A show request must then pass a random draw and find its cool-down
 * over. Delays and types are read again at each request, while the SDK keys are set only in init.
 */
#include "shell/com/manager/AdvertisementManager.h"

#include <memory>
#include <string>
#include <vector>

#include "rt/core/Singletons.h"
#include "rt/native/Ads.h"
#include "rt/time/Runtime.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using qrm::myTools::debug::DebugText;

namespace {
std::unique_ptr<AdvertisementManager>& slot() {
  // The holder is never deleted, so static destruction at exit does not touch the manager.
  static auto* s = new std::unique_ptr<AdvertisementManager>();
  return *s;
}
}  // namespace

AdvertisementManager& AdvertisementManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<AdvertisementManager>(new AdvertisementManager()); },
      &AdvertisementManager::reset, 0);
}

void AdvertisementManager::reset() {
  auto& ads = rt::native::Ads::instance();
  // These listeners call into the manager, so they are taken off before it is deleted.
  ads.removeEventListeners(rt::native::Ads::DISMISSED);
  ads.removeEventListeners(rt::native::Ads::FAILED);
  slot().reset();
}

AdvertisementManager::~AdvertisementManager() {
  if (!rt::Runtime::exists()) return;
  // A pending timer writes to a flag inside this object, so it must not outlive it.
  if (bannerTimer_) rt::clearTimeout(bannerTimer_);
  if (fullTimer_) rt::clearTimeout(fullTimer_);
}

void AdvertisementManager::init() {
  auto& d = DataEyeManager::I();
  if (AppVO::IS_PC() || !d.isShowAd || hasInit) return;
  hasInit = true;
  if (d.bannerConfig == TYPE_BAIDU || d.fullConfig == TYPE_BAIDU) {
    DebugText::I().print("baidu广告");
    auto& ads = rt::native::Ads::instance();
    // One draw picks the key group for the whole run: at 50, a draw of 50 or more takes group 2, a
    // lower one group 1.
    const std::string& group = roll(d.baiduKeyGroup2Per) ? d.baiduKeyGroup2 : d.baiduKeyGroup1;
    std::vector<std::string> keys = DataEyeManager::split(group, '_');
    keys.resize(4);  // filled up with empty keys, extra ones dropped
    ads.setKeys(keys);
    if (d.fullConfig == TYPE_BAIDU) {
      ads.cacheInterstitial();
      ads.addEventListener(rt::native::Ads::DISMISSED, this, &AdvertisementManager::onInterstitialEnd);
      ads.addEventListener(rt::native::Ads::FAILED, this, &AdvertisementManager::onInterstitialEnd);
    }
  }
  event::MyEventDispatcher::I().send(event::MyEvent::ADS_INITED);
}

void AdvertisementManager::onInterstitialEnd(rt::Event&) { rt::native::Ads::instance().cacheInterstitial(); }

// With p at 100 every draw passes, at 0 none does, and at 20 only draws from 80 up do.
bool AdvertisementManager::roll(double p) const { return chance(p, rt::Runtime::current().random() * 100); }

// The flag comes back after ms; a delay read as negative counts as none. The
// timer belongs to the app, whoever asked (a game's scope ends with the game).
rt::TimerId AdvertisementManager::coolDown(bool& enabled, int ms) {
  enabled = false;
  rt::scope::Guard app(0);
  return rt::setTimeout([&enabled] { enabled = true; }, ms < 0 ? 0 : ms);
}

void AdvertisementManager::showBanner(double pro, bool isTop) {
  if (!hasInit || !roll(pro) || !bannerEnabled) return;
  auto& d = DataEyeManager::I();
  // The cool-down starts before the count below, so a request that is merely counted starts it
  // too.
  if (d.bannerDelay != 0) bannerTimer_ = coolDown(bannerEnabled, d.bannerDelay);
  // After a showing, four accepted requests only raise the count to 4; the next makes it 5 and
  // shows the banner again.
  if (bannerShown && ++bannerCount < BANNER_EVERY) return;
  bannerCount = 0;
  bannerShown = true;
  if (d.bannerConfig == TYPE_BAIDU) {
    auto size = AppVO::IS_IPAD() ? rt::native::BannerSize::FullBanner : rt::native::BannerSize::Standard;
    rt::native::Ads::instance().showBanner(size,
                                           isTop ? rt::native::Ads::POSITION_TOP : rt::native::Ads::POSITION_BOTTOM);
  }
}

void AdvertisementManager::hideBanner() {
  if (!hasInit) return;
  // With this off, the next accepted request shows the banner at once instead of being counted.
  bannerShown = false;
  if (DataEyeManager::I().bannerConfig == TYPE_BAIDU) rt::native::Ads::instance().hideBanner();
}

void AdvertisementManager::showInterstitial(double pro) {
  if (!hasInit || !roll(pro) || !fullEnabled) return;
  auto& d = DataEyeManager::I();
  // Starts whether or not an advertisement is ready, so a request that only fills the cache uses
  // up the cool-down as well.
  if (d.fullAdDelay != 0) fullTimer_ = coolDown(fullEnabled, d.fullAdDelay);
  if (d.fullConfig != TYPE_BAIDU) return;
  auto& ads = rt::native::Ads::instance();
  if (ads.isInterstitialReady()) ads.showInterstitial();
  else ads.cacheInterstitial();
}

}  // namespace shell::com::manager
