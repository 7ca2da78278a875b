/*
 * Puts a picture into a skin, taking it from a shared cache or downloading it. start() drops the
 * load before it, then either finishes at once from the cache or sets a request and a timer going,
 * whose ids stay in request_ and delay_ while they are pending. A failure moves on to the spare
 * address once; a time-out goes straight to CLOSE. Listeners must be added before load(), since
 * COMPLETE and CLOSE can be sent inside it.
 */
#include "promotion/spread/ImageLoader.h"

#include <list>
#include <map>
#include <memory>

#include "rt/core/Singletons.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/net/Browser.h"
#include "rt/time/Runtime.h"

namespace promotion::spread {

namespace {

// Least recently used first.
struct Cache {
  struct Item {
    rt::Ref<rt::BitmapData> bmp;
    std::size_t bytes;
    // The entry's own node in order, so get() can move it to the back without a search.
    std::list<std::string>::iterator at;
  };
  std::map<std::string, Item> items;
  std::list<std::string> order;
  std::size_t bytes = 0, limit = ImageLoader::CACHE_LIMIT;

  rt::Ref<rt::BitmapData> get(const std::string& url) {
    auto it = items.find(url);
    if (it == items.end()) return nullptr;
    order.splice(order.end(), order, it->second.at);
    return it->second.bmp;
  }
  void put(const std::string& url, rt::Ref<rt::BitmapData> bmp) {
    // Four bytes a pixel: 2560 x 2560 makes 26214400 bytes, so a second picture of that size
    // passes the default limit of 50331648 and evicts the first.
    std::size_t size = std::size_t(bmp->width()) * std::size_t(bmp->height()) * 4;
    // Tested before evicting, so a picture that can never fit does not empty the cache.
    if (size > limit || items.count(url)) return;
    while (bytes + size > limit && !order.empty()) {
      auto it = items.find(order.front());
      bytes -= it->second.bytes;
      items.erase(it);
      order.pop_front();
    }
    order.push_back(url);
    items[url] = Item{std::move(bmp), size, std::prev(order.end())};
    bytes += size;
  }
};

std::unique_ptr<Cache>& slot() {
  static auto* s = new std::unique_ptr<Cache>();
  return *s;
}
void endCache() { slot().reset(); }
// Lives as long as the app.
Cache& cache() {
  return *rt::singletons::own(
      slot(), [] { return std::make_unique<Cache>(); }, &endCache, 0);
}

}  // namespace

rt::net::PictureLimits ImageLoader::limits() { return {8u << 20, 2560, 2560}; }

bool ImageLoader::cached(const std::string& url) { return cache().items.count(url) > 0; }
std::size_t ImageLoader::cacheBytes() { return cache().bytes; }
// Evicts nothing itself; a lower limit is applied when put() next adds a picture.
void ImageLoader::setCacheLimit(std::size_t bytes) { cache().limit = bytes; }

ImageLoader::ImageLoader(rt::Ref<rt::DisplayObject> skin)
    : UIBase(skin ? std::move(skin) : rt::Ref<rt::DisplayObject>(rt::make<rt::MovieClip>()), false) {
  // Measured before a picture is added; autoSize stretches to this size.
  skinW_ = this->skin()->width();
  skinH_ = this->skin()->height();
}

ImageLoader::~ImageLoader() { stopLoad(); }

void ImageLoader::load(const std::string& url, const std::string& spareUrl) { start(url, spareUrl); }

void ImageLoader::start(const std::string& url, const std::string& spareUrl) {
  spareUrl_ = spareUrl;
  removeAll();
  url_ = url;
  stopLoad();  // a new load abandons the one before
  if (rt::Ref<rt::BitmapData> bmp = cache().get(url)) {
    setPicture(bmp);
    dispatchEvent(COMPLETE);
    return;
  }
  if (!rt::net::isBrowsableUrl(url)) {
    failed();
    return;
  }
  rt::Weak<ImageLoader> self(this);
  request_ = rt::net::PictureLoader::load(
      url,
      [self](const rt::net::PictureResult& r) {
        if (rt::Ref<ImageLoader> l = self.lock()) l->onLoaded(r);
      },
      limits(), TRANSFER_BACKSTOP_MS);
  delay_ = rt::setTimeout(
      [self] {
        if (rt::Ref<ImageLoader> l = self.lock()) l->onTimeOut();
      },
      TIME_OUT_MS);
}

void ImageLoader::onLoaded(const rt::net::PictureResult& r) {
  // Both ids are cleared before an event goes out, so a listener may start a new load from inside
  // it.
  request_ = 0;
  rt::clearTimeout(delay_);
  delay_ = 0;
  if (!r.ok || !r.bitmap) {
    failed();
    return;
  }
  cache().put(url_, r.bitmap);
  setPicture(r.bitmap);
  dispatchEvent(COMPLETE);
}

// An I/O error, a refused address or a reply that is no usable picture.
void ImageLoader::failed() {
  if (!spareUrl_.empty()) {
    // Copied because start() overwrites spareUrl_ before it has finished with its url argument.
    std::string spare = spareUrl_;
    dispatchEvent(CHANGE);
    // The empty spare ends the chain: a second failure sends CLOSE.
    start(spare, "");
    return;
  }
  dispatchEvent(CLOSE);
}

void ImageLoader::onTimeOut() {
  delay_ = 0;
  if (request_) rt::net::Http::cancel(request_);  // never used nor cached
  request_ = 0;
  dispatchEvent(CLOSE);
}

void ImageLoader::cancel() { stopLoad(); }

void ImageLoader::stopLoad() {
  if (request_) rt::net::Http::cancel(request_);
  request_ = 0;
  // The destructor comes here too, and may run when the runtime is already gone.
  if (delay_ && rt::Runtime::exists()) rt::clearTimeout(delay_);
  delay_ = 0;
}

void ImageLoader::removeAll() {
  auto* c = dynamic_cast<rt::Sprite*>(skin());
  if (!c) return;
  c->removeChildren();
  c->graphics().clear();
}

void ImageLoader::setPicture(const rt::Ref<rt::BitmapData>& bmp) {
  auto* c = dynamic_cast<rt::Sprite*>(skin());
  if (!c) return;
  auto view = rt::make<rt::Bitmap>(bmp, true);
  bitmapWidth = bmp->width();
  bitmapHeight = bmp->height();
  if (center) {
    view->setX(-bitmapWidth / 2.0);
    view->setY(-bitmapHeight / 2.0);
  }
  if (autoSize && bitmapWidth > 0 && bitmapHeight > 0) {
    // Each axis is stretched on its own: 400 x 400 in a 200 x 100 skin gets scales 0.5 and 0.25.
    view->setScaleX(skinW_ / bitmapWidth);
    view->setScaleY(skinH_ / bitmapHeight);
    if (center) {
      view->setX(-skinW_ / 2);
      view->setY(-skinH_ / 2);
    }
  }
  c->addChild(view);
}

}  // namespace promotion::spread
