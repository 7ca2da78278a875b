#pragma once
// Advertising: the banner at the top while a map screen is shown and
// full-screen advertisements at a chance. (Cool-downs, the banner's counting
// and the key groups come with the full advertising policy.)
#include "rt/events/Event.h"

namespace shell::com::manager {

class AdvertisementManager {
 public:
  static AdvertisementManager& I();
  bool hasInit = false;
  bool bannerShown = false;

  // Skipped on Windows, with advertising off, or when already set up.
  void init();
  void showBanner(double pro = 100, bool isTop = false);
  void hideBanner();
  void showInterstitial(double pro = 100);
  static void reset();

 private:
  void onInterstitialEnd(rt::Event&);
};

}  // namespace shell::com::manager
