#include "rt/audio/AudioLength.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "rt/io/Files.h"

namespace rt {

namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint32_t be32(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

struct Frame {
  int version;  // 3 MPEG1, 2 MPEG2, 0 MPEG2.5
  int layer;    // 1, 2, 3
  int sampleRate;
  int samples;  // per frame
  int bytes;
  int minBytes;  // a frame of this kind at the lowest bit rate
  bool mono;
};

// Decodes a 4-byte MPEG audio frame header; false when it is not one.
bool readFrame(const std::uint8_t* p, Frame& f) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  int ver = (p[1] >> 3) & 3, layerBits = (p[1] >> 1) & 3;
  int brIndex = p[2] >> 4, srIndex = (p[2] >> 2) & 3, pad = (p[2] >> 1) & 1;
  if (ver == 1 || layerBits == 0 || brIndex == 0 || brIndex == 15 || srIndex == 3) return false;
  static const int kBitrates[2][3][15] = {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
                                           {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
                                           {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
                                          {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
                                           {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                           {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  static const int kRates[3] = {44100, 48000, 32000};
  f.version = ver;
  f.layer = 4 - layerBits;
  bool v1 = ver == 3;
  int bitrate = kBitrates[v1 ? 0 : 1][f.layer - 1][brIndex] * 1000;
  f.sampleRate = kRates[srIndex] >> (v1 ? 0 : ver == 2 ? 1 : 2);
  f.mono = (p[3] >> 6) == 3;
  int lowest = kBitrates[v1 ? 0 : 1][f.layer - 1][1] * 1000;
  auto size = [&](int rate, int padding) {
    if (f.layer == 1) return (12 * rate / f.sampleRate + padding) * 4;
    return (f.layer == 2 || v1 ? 144 : 72) * rate / f.sampleRate + padding;
  };
  f.samples = f.layer == 1 ? 384 : f.layer == 2 || v1 ? 1152 : 576;
  f.bytes = size(bitrate, pad);
  f.minBytes = size(lowest, 0);
  return f.bytes > 4;
}

// Frame count from a Xing/Info or VBRI header in the first frame; -1 when none.
long headerFrameCount(const std::uint8_t* p, const Frame& f) {
  std::size_t side = f.version == 3 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
  const std::uint8_t* x = p + 4 + side;
  if (4 + side + 12 <= std::size_t(f.bytes) && (!std::memcmp(x, "Xing", 4) || !std::memcmp(x, "Info", 4))) {
    if (be32(x + 4) & 1) return long(be32(x + 8));
    return -1;
  }
  const std::uint8_t* v = p + 4 + 32;
  if (4 + 32 + 18 <= std::size_t(f.bytes) && !std::memcmp(v, "VBRI", 4)) return long(be32(v + 14));
  return -1;
}

}  // namespace

double AudioLength::wav(const std::uint8_t* d, std::size_t n) {
  if (n < 12 || std::memcmp(d, "RIFF", 4) || std::memcmp(d + 8, "WAVE", 4)) return 0;
  std::uint32_t byteRate = 0;
  std::size_t pos = 12;
  while (pos + 8 <= n) {
    std::uint32_t len = le32(d + pos + 4);
    const std::uint8_t* body = d + pos + 8;
    if (!std::memcmp(d + pos, "fmt ", 4) && len >= 16 && pos + 8 + 16 <= n) {
      byteRate = le32(body + 8);
      if (!byteRate) byteRate = le32(body + 4) * le16(body + 12);  // rate x block align
    } else if (!std::memcmp(d + pos, "data", 4)) {
      if (!byteRate) return 0;
      std::size_t avail = n - (pos + 8);
      std::size_t bytes = len > avail ? avail : len;  // a cut-off file plays what it has
      return double(bytes) * 1000.0 / byteRate;
    }
    pos += 8 + std::size_t(len) + (len & 1);  // chunks are padded to even sizes
  }
  return 0;
}

double AudioLength::mp3(const std::uint8_t* d, std::size_t n) {
  std::size_t pos = 0;
  while (pos + 10 <= n && !std::memcmp(d + pos, "ID3", 3)) {
    std::size_t size =
        (d[pos + 6] & 0x7F) << 21 | (d[pos + 7] & 0x7F) << 14 | (d[pos + 8] & 0x7F) << 7 | (d[pos + 9] & 0x7F);
    pos += 10 + size + ((d[pos + 5] & 0x10) ? 10 : 0);  // header, tag, optional footer
  }
  std::size_t end = n;
  if (end >= 128 && !std::memcmp(d + end - 128, "TAG", 3)) end -= 128;
  Frame first{};
  bool found = false;
  double samples = 0;
  while (pos + 4 <= end) {
    Frame f;
    bool ok = readFrame(d + pos, f) && pos + f.bytes <= end;
    // Every frame after the first must agree with it, so stray sync bytes are skipped.
    if (ok && found) ok = f.version == first.version && f.layer == first.layer && f.sampleRate == first.sampleRate;
    if (!ok) {
      ++pos;
      continue;
    }
    if (!found) {
      found = true;
      first = f;
      long frames = headerFrameCount(d + pos, f);
      // A header never claims more frames than the rest of the file can hold.
      long room = long((end - pos) / std::size_t(std::max(f.minBytes, 1)));
      if (frames >= 0) return std::min(frames, room) * double(f.samples) * 1000.0 / f.sampleRate;
    }
    samples += f.samples;
    pos += f.bytes;
  }
  return found ? samples * 1000.0 / first.sampleRate : 0;
}

double AudioLength::ogg(const std::uint8_t* d, std::size_t n) {
  // The sample rate from the identification header of the first page; the
  // length from the granule position (samples so far) of the last page.
  if (n < 28 || std::memcmp(d, "OggS", 4)) return 0;
  std::size_t body = 27 + d[26];  // page header and its segment table
  if (body + 16 > n) return 0;
  double rate = 0, skip = 0;
  if (!std::memcmp(d + body, "\x01vorbis", 7) && body + 16 <= n) rate = le32(d + body + 12);
  else if (!std::memcmp(d + body, "OpusHead", 8) && body + 12 <= n) rate = 48000, skip = le16(d + body + 10);
  if (rate <= 0) return 0;
  for (std::size_t pos = n - 27 + 1; pos-- > 0;) {
    if (std::memcmp(d + pos, "OggS", 4)) continue;
    std::uint64_t granule = le32(d + pos + 6) | std::uint64_t(le32(d + pos + 10)) << 32;
    if (granule == ~std::uint64_t(0)) continue;  // a page where no packet ends
    return std::max(0.0, double(granule) - skip) * 1000.0 / rate;
  }
  return 0;
}

double AudioLength::ofFile(const std::string& path) {
  auto text = io::readFileSync(path);
  if (!text) return 0;
  std::vector<std::uint8_t> b(text->begin(), text->end());
  if (b.size() >= 4 && !std::memcmp(b.data(), "RIFF", 4)) return wav(b.data(), b.size());
  if (b.size() >= 4 && !std::memcmp(b.data(), "OggS", 4)) return ogg(b.data(), b.size());
  return mp3(b.data(), b.size());
}

}  // namespace rt
