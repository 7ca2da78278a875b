#pragma once
// The advertising SDK, drawn over the stage: a banner marked "广告 AD" and a
// full-screen interstitial panel with a close button, both in an overlay
// container kept above every other child of the stage.
// Notices on instance(): "dismissed" (the interstitial was closed) and
// "failed" (shown while none was ready, or a cache that was set to fail).
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/events/EventDispatcher.h"

namespace rt::native {

enum class BannerSize {
  Standard,    // 320 x 50
  FullBanner,  // 468 x 60, the larger IAB banner (tablets)
  Leaderboard  // 728 x 90
};

class Ads : public EventDispatcher {
 public:
  static constexpr const char* DISMISSED = "dismissed";
  static constexpr const char* FAILED = "failed";
  static constexpr int POSITION_TOP = 2;
  static constexpr int POSITION_BOTTOM = 8;
  static constexpr int CACHE_MS = 500;
  // Instance names in the overlay, for scripts (tapname adClose).
  static constexpr const char* OVERLAY_NAME = "nativeOverlay";
  static constexpr const char* BANNER_NAME = "adBanner";
  static constexpr const char* INTERSTITIAL_NAME = "adInterstitial";
  static constexpr const char* CLOSE_NAME = "adClose";

  static Ads& instance();
  static void reset();
  static int bannerWidth(BannerSize s);
  static int bannerHeight(BannerSize s);

  // Up to four keys; extra ones are ignored, missing ones are empty.
  void setKeys(const std::vector<std::string>& keys);
  const std::vector<std::string>& keys() const { return keys_; }

  // position: POSITION_TOP or POSITION_BOTTOM (other codes: bottom).
  void showBanner(BannerSize size, int position);
  void hideBanner();
  bool bannerShown() const;

  // Ready CACHE_MS later (or "failed" then, when setCacheFails(true)).
  void cacheInterstitial();
  bool isInterstitialReady() const { return ready_; }
  // Shows the ready one; otherwise "failed" on the next frame.
  void showInterstitial();
  bool interstitialShown() const;
  // Closes the panel as its close button does: "dismissed".
  void closeInterstitial();
  // Test hook: caches fail instead of becoming ready.
  void setCacheFails(bool fails) { cacheFails_ = fails; }

  // The overlay container (created on the current stage when first needed).
  Sprite* overlay() const { return overlay_.get(); }

  Ads() = default;  // use instance()
  ~Ads() override;

 private:
  Sprite& ensureOverlay();
  void keepOnTop();
  void notifyLater(const char* type);
  std::vector<std::string> keys_;
  Ref<Sprite> overlay_, banner_, panel_;
  Weak<Stage> stage_;
  ListenerId addedListener_ = 0, frameListener_ = 0;
  bool ready_ = false, caching_ = false, cacheFails_ = false;
  std::uint64_t cacheTimer_ = 0;
};

}  // namespace rt::native
