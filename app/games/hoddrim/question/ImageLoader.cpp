/*
 * Shows a picture file as a bitmap, going through a cache that all loaders share. load() removes
 * the old picture, then shows the cached one at once or reads and decodes the file, storing the
 * result before showing it. Each read remembers the serial number of its load(), so a result that
 * arrives after a newer load() or after destory() is ignored.
 */
#include "games/hoddrim/question/ImageLoader.h"

#include "rt/io/Files.h"
#include "rt/net/PictureLoader.h"

namespace games::hoddrim::question {

std::map<std::string, rt::Ref<rt::BitmapData>>& ImageLoader::cache() {
  // Allocated once and never freed, so it isn't torn down with the other statics at program exit.
  static auto* c = new std::map<std::string, rt::Ref<rt::BitmapData>>();
  return *c;
}

void ImageLoader::clear() {
  auto all = std::move(cache());
  cache().clear();
  for (auto& [url, data] : all) data->dispose();
}

void ImageLoader::clearOne(const std::string& url) {
  auto it = cache().find(url);
  if (it == cache().end()) return;
  // Holds the picture past the erase, which drops the cache's own reference.
  rt::Ref<rt::BitmapData> data = it->second;
  cache().erase(it);
  data->dispose();
}

bool ImageLoader::hasLoad(const std::string& url) { return cache().count(url) > 0; }

std::size_t ImageLoader::cacheSize() { return cache().size(); }

void ImageLoader::announce(const std::string& type) {
  rt::Ref<ImageLoader> keep(this);
  dispatchEvent(rt::make<rt::Event>(type));
}

void ImageLoader::show(const rt::Ref<rt::BitmapData>& data) {
  bitmap_ = rt::make<rt::Bitmap>(data, true);
  // With a width or height of 0, the default, the picture keeps its own size even when autoSize is
  // on.
  if (autoSize && width_ > 0 && height_ > 0) {
    bitmap_->setWidth(width_);
    bitmap_->setHeight(height_);
  }
  // Done after sizing, because the offset is half of the final size: a picture 200 wide gets x =
  // -100.
  if (center) {
    bitmap_->setX(-bitmap_->width() / 2);
    bitmap_->setY(-bitmap_->height() / 2);
  }
  addChild(bitmap_);
}

void ImageLoader::load(const std::string& url, const std::string& spareUrl) {
  rt::Ref<ImageLoader> keep(this);
  if (bitmap_) {
    removeChild(bitmap_.get());
    bitmap_.reset();
  }
  url_ = url;
  spare_ = spareUrl;
  int serial = ++serial_;
  if (auto it = cache().find(url); it != cache().end()) {
    show(it->second);
    announce(COMPLETE);
    return;
  }
  rt::io::readBytes(rt::io::Root::Install, url, guard(this, [this, serial, url](const rt::io::BytesResult& r) {
                      if (serial_ != serial) return;
                      rt::net::PictureResult pic;
                      if (r.ok) pic = rt::net::PictureLoader::decode(r.bytes);
                      // Only a decoded picture enters the cache, so an address that failed is read
                      // again the next time.
                      if (pic.ok && pic.bitmap) {
                        cache()[url] = pic.bitmap;
                        show(pic.bitmap);
                        announce(COMPLETE);
                        return;
                      }
                      // The spare gets a single try: it is loaded without a spare of its own, so a
                      // second failure cannot start another round.
                      std::string spare = std::move(spare_);
                      spare_.clear();
                      if (!spare.empty()) load(spare);
                      announce(CHANGE);
                    }));
}

void ImageLoader::destory() {
  if (destored) return;
  ++serial_;
  bitmap_.reset();
  UIGameBase::destory();
}

}  // namespace games::hoddrim::question
