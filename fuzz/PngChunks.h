#pragma once
// PNG chunks end with a CRC that almost every mutation breaks, so that libpng
// stops at the first chunk. Targets decode the bytes as given and once more
// with every whole chunk's CRC recomputed, which lets mutations reach the
// chunk contents, the inflater and the filters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

inline std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The same bytes with the CRC of every chunk that fits recomputed.
inline std::vector<std::uint8_t> withChunkCrcs(std::vector<std::uint8_t> b) {
  std::size_t at = 8;  // after the signature
  while (at + 12 <= b.size()) {
    std::size_t len = std::size_t(b[at]) << 24 | std::size_t(b[at + 1]) << 16 | std::size_t(b[at + 2]) << 8 | b[at + 3];
    if (len > b.size() - at - 12) break;
    std::uint32_t c = crc32(b.data() + at + 4, len + 4);
    std::uint8_t* out = b.data() + at + 8 + len;
    out[0] = std::uint8_t(c >> 24), out[1] = std::uint8_t(c >> 16), out[2] = std::uint8_t(c >> 8),
    out[3] = std::uint8_t(c);
    at += len + 12;
  }
  return b;
}

}  // namespace fuzz
