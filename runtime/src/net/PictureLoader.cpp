/*
 * Turns PNG or JPEG bytes into a bitmap within given limits, either from memory or from a URL.
 * load() fetches through Http and runs decode() in the reply callback, so both ways share the same
 * checks and the same PictureResult.
 */
#include "rt/net/PictureLoader.h"

#include "rt/codec/Jpeg.h"
#include "rt/display/BitmapData.h"

namespace rt::net {
namespace {

bool isPng(const std::vector<std::uint8_t>& b) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::equal(sig, sig + 8, b.begin());
}

PictureResult refused(HttpError kind, std::string why) {
  PictureResult r;
  r.errorKind = kind;
  r.error = std::move(why);
  return r;
}

}  // namespace

PictureResult PictureLoader::decode(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits) {
  // A maxBytes of 0 switches this check off; in load(), Http::get still replaces that 0 by its
  // default limit.
  if (limits.maxBytes && bytes.size() > limits.maxBytes)
    return refused(HttpError::TooLarge, "picture larger than " + std::to_string(limits.maxBytes) + " bytes");
  PictureResult r;
  std::string why;
  if (isPng(bytes)) {
    std::uint32_t w = 0, h = 0;
    if (!BitmapData::pngSize(bytes, w, h)) return refused(HttpError::BadContent, "damaged PNG header");
    // Judged from the header alone, before any memory is spent on pixels.
    if (w > std::uint32_t(limits.maxWidth) || h > std::uint32_t(limits.maxHeight))
      return refused(HttpError::TooLarge, "picture too large: " + std::to_string(w) + "x" + std::to_string(h));
    r.bitmap = BitmapData::fromPngBytes(bytes);
    why = "damaged PNG data";
  } else if (codec::Jpeg::looksLikeJpeg(bytes)) {
    int w = 0, h = 0;
    // A size that cannot be read is not refused here; decode() below gets the same limits and
    // gives the reason in why.
    if (codec::Jpeg::size(bytes, w, h) && (w > limits.maxWidth || h > limits.maxHeight))
      return refused(HttpError::TooLarge, "picture too large: " + std::to_string(w) + "x" + std::to_string(h));
    r.bitmap = codec::Jpeg::decode(bytes, limits.maxWidth, limits.maxHeight, &why);
  } else {
    return refused(HttpError::BadContent, "not a PNG or JPEG picture");
  }
  if (!r.bitmap) return refused(HttpError::BadContent, why);
  r.ok = true;
  return r;
}

RequestId PictureLoader::load(const std::string& url, Done done, const PictureLimits& limits, int timeoutMs) {
  return Http::get(
      url,
      [done = std::move(done), limits](const HttpReply& reply) {
        PictureResult r;
        if (reply.ok) {
          r = decode(std::vector<std::uint8_t>(reply.text.begin(), reply.text.end()), limits);
        } else {
          r.errorKind = reply.errorKind;
          r.error = reply.error;
        }
        // Set for failures too, so the caller can tell a 404 from a bad picture.
        r.status = reply.status;
        if (done) done(r);
      },
      timeoutMs, limits.maxBytes);
}

}  // namespace rt::net
