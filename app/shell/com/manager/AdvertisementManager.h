#pragma once
// The advertising policy over the advertising SDK: a banner and full-screen
// advertisements, each at a chance in percent and with a cool-down; while a
// banner is shown only every fifth request shows it again; a full-screen
// advertisement is cached ahead. The type "4399" is accepted and shows nothing.
#include "rt/events/Event.h"
#include "rt/time/TimerQueue.h"

namespace shell::com::manager {

class AdvertisementManager {
 public:
  static constexpr const char* TYPE_BAIDU = "baidu";
  static constexpr const char* TYPE_4399 = "4399";
  static constexpr int BANNER_EVERY = 5;
  static AdvertisementManager& I();

  bool hasInit = false;
  bool bannerShown = false;
  bool bannerEnabled = true;  // false while the banner cool-down runs
  bool fullEnabled = true;    // false while the full-screen cool-down runs
  int bannerCount = 0;        // requests counted while a banner is shown

  // Skipped on Windows, with advertising off, or when already set up.
  void init();
  void showBanner(double pro = 100, bool isTop = false);
  void hideBanner();
  void showInterstitial(double pro = 100);

  // A chance of p percent passes when r in [0, 100) is not below 100 - p.
  static bool chance(double p, double r) { return r >= 100 - p; }
  // Tests: not set up, no cool-down running.
  static void reset();
  ~AdvertisementManager();

 private:
  bool roll(double p) const;
  rt::TimerId coolDown(bool& enabled, int ms);
  void onInterstitialEnd(rt::Event&);
  rt::TimerId bannerTimer_ = 0, fullTimer_ = 0;
};

}  // namespace shell::com::manager
