#pragma once
// Shows a picture file of the installation folder, cached by address for
// every loader. Announces "complete" when the picture is shown (at once on a
// cache hit) and "change" after a failed load.
#include <map>
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"

namespace games::hoddrim::question {

class ImageLoader : public framework::display::ui::UIGameBase {
 public:
  static inline const std::string COMPLETE = "complete";
  static inline const std::string CHANGE = "change";

  // autoSize stretches the picture to width x height.
  explicit ImageLoader(double width = 0, double height = 0) : width_(width), height_(height) {}

  bool center = false;
  bool autoSize = false;
  const std::string& url() const { return url_; }
  rt::Bitmap* bitmap() const { return bitmap_.get(); }

  void load(const std::string& url, const std::string& spareUrl = "");

  static void clear();
  static void clearOne(const std::string& url);
  static bool hasLoad(const std::string& url);
  static std::size_t cacheSize();

  void destory() override;

 private:
  void show(const rt::Ref<rt::BitmapData>& data);
  void announce(const std::string& type);
  static std::map<std::string, rt::Ref<rt::BitmapData>>& cache();

  double width_, height_;
  std::string url_;
  std::string spare_;
  int serial_ = 0;
  rt::Ref<rt::Bitmap> bitmap_;
};

}  // namespace games::hoddrim::question
