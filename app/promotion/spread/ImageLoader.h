#pragma once
// Shows a picture from an address, from the shared cache or from the network,
// with a 5000 ms time-out and an optional spare address. Its outcome is one of
// its events: "complete" (the picture is set), "change" (the load failed and
// the spare address is being loaded), "close" (failed for good or timed out).
// A picture that did not come, came too large or is no picture is a failure.
#include <cstddef>
#include <string>

#include "rt/display/BitmapData.h"
#include "rt/net/PictureLoader.h"
#include "rt/time/TimerQueue.h"
#include "shell/com/display/ui/UIBase.h"

namespace promotion::spread {

class ImageLoader : public shell::com::display::ui::UIBase {
 public:
  SHELL_CLASS(ImageLoader)
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CLOSE = "close";
  static constexpr int TIME_OUT_MS = 5000;
  // The download's own real-time limit only ends a load whose time-out cannot
  // run (a clock that stands still).
  static constexpr int TRANSFER_BACKSTOP_MS = 60000;
  // What one download may bring: its bytes and its size in pixels.
  static rt::net::PictureLimits limits();
  // Decoded pixels the cache keeps at most by default.
  static constexpr std::size_t CACHE_LIMIT = 48u << 20;

  // A new empty clip as its skin unless one is given.
  explicit ImageLoader(rt::Ref<rt::DisplayObject> skin = nullptr);
  ~ImageLoader() override;

  void load(const std::string& url, const std::string& spareUrl = "");
  // Abandons the load in progress: nothing more is heard of it.
  void cancel();
  // Removes every child of the skin and clears its drawing.
  void removeAll();

  bool center = true;     // the picture's centre at the skin's origin, else its top-left corner
  bool autoSize = false;  // stretch the picture to the skin's size when the loader was made
  int bitmapWidth = 0, bitmapHeight = 0;

  const std::string& url() const { return url_; }
  bool loading() const { return request_ != 0; }

  // The cache: decoded pictures by address, shared by all loaders for the
  // app's lifetime, up to a byte limit (the least recently used go first; a
  // picture larger than the limit is shown but not kept).
  static bool cached(const std::string& url);
  static std::size_t cacheBytes();
  static void setCacheLimit(std::size_t bytes);

 private:
  void start(const std::string& url, const std::string& spareUrl);
  void onLoaded(const rt::net::PictureResult& r);
  void failed();
  void onTimeOut();
  void stopLoad();
  void setPicture(const rt::Ref<rt::BitmapData>& bmp);

  std::string url_, spareUrl_;
  rt::net::RequestId request_ = 0;
  rt::TimerId delay_ = 0;
  double skinW_ = 0, skinH_ = 0;
};

}  // namespace promotion::spread
