#include "shell/com/manager/AdvertisementManager.h"

#include <memory>

#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/util/MyMaths.h"
#include "rt/core/Singletons.h"
#include "rt/native/Ads.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using qrm::myTools::util::MyMaths;

namespace {
std::unique_ptr<AdvertisementManager>& slot() {
  static auto* s = new std::unique_ptr<AdvertisementManager>();
  return *s;
}
}  // namespace

AdvertisementManager& AdvertisementManager::I() {
  return *rt::singletons::own(slot(), [] { return std::unique_ptr<AdvertisementManager>(new AdvertisementManager()); }, &AdvertisementManager::reset, 0);
}

void AdvertisementManager::reset() {
  auto& ads = rt::native::Ads::instance();
  ads.removeEventListeners(rt::native::Ads::DISMISSED);
  ads.removeEventListeners(rt::native::Ads::FAILED);
  slot().reset();
}

void AdvertisementManager::init() {
  if (AppVO::IS_PC() || !DataEyeManager::I().isShowAd || hasInit) return;
  hasInit = true;
  auto& ads = rt::native::Ads::instance();
  if (DataEyeManager::I().fullConfig == "baidu") {
    ads.addEventListener(rt::native::Ads::DISMISSED, this, &AdvertisementManager::onInterstitialEnd);
    ads.addEventListener(rt::native::Ads::FAILED, this, &AdvertisementManager::onInterstitialEnd);
    ads.cacheInterstitial();
  }
  event::MyEventDispatcher::I().send(event::MyEvent::ADS_INITED);
}

void AdvertisementManager::onInterstitialEnd(rt::Event&) { rt::native::Ads::instance().cacheInterstitial(); }

void AdvertisementManager::showBanner(double pro, bool isTop) {
  if (!hasInit || !MyMaths::probability(pro)) return;
  if (bannerShown) return;
  bannerShown = true;
  if (DataEyeManager::I().bannerConfig == "baidu") {
    auto size = AppVO::IS_IPAD() ? rt::native::BannerSize::FullBanner : rt::native::BannerSize::Standard;
    rt::native::Ads::instance().showBanner(size, isTop ? rt::native::Ads::POSITION_TOP
                                                       : rt::native::Ads::POSITION_BOTTOM);
  }
}

void AdvertisementManager::hideBanner() {
  if (!hasInit) return;
  bannerShown = false;
  if (DataEyeManager::I().bannerConfig == "baidu") rt::native::Ads::instance().hideBanner();
}

void AdvertisementManager::showInterstitial(double pro) {
  if (!hasInit || !MyMaths::probability(pro)) return;
  if (DataEyeManager::I().fullConfig != "baidu") return;
  auto& ads = rt::native::Ads::instance();
  if (ads.isInterstitialReady()) ads.showInterstitial();
  else ads.cacheInterstitial();
}

}  // namespace shell::com::manager
