#pragma once
// Loads a picture from an http or https address into a bitmap: PNG (through
// BitmapData::fromPngBytes) or JPEG (rt::codec::Jpeg), told apart by their
// first bytes. A reply over the byte limit, or a picture wider or taller than
// the pixel limits, is refused before it is decoded. Callbacks as for Http.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/net/Http.h"

namespace rt {
class BitmapData;
}

namespace rt::net {

struct PictureLimits {
  std::size_t maxBytes = 8u << 20;
  int maxWidth = 4096;
  int maxHeight = 4096;
};

struct PictureResult {
  bool ok = false;
  Ref<BitmapData> bitmap;
  int status = 0;
  HttpError errorKind = HttpError::None;
  std::string error;
};

class PictureLoader {
 public:
  using Done = std::function<void(const PictureResult&)>;

  static RequestId load(const std::string& url, Done done, const PictureLimits& limits = {}, int timeoutMs = 30000);
  // Decodes bytes already in hand (files from the installation folder).
  static PictureResult decode(const std::vector<std::uint8_t>& bytes, const PictureLimits& limits = {});
};

}  // namespace rt::net
