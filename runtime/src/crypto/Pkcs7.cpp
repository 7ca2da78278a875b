#include "rt/crypto/Pkcs7.h"

namespace rt::crypto {

std::vector<std::uint8_t> Pkcs7::pad(const std::uint8_t* data, std::size_t size, std::size_t bs) {
  std::size_t n = bs - size % bs;
  std::vector<std::uint8_t> out(data, data + size);
  out.insert(out.end(), n, std::uint8_t(n));
  return out;
}

bool Pkcs7::unpad(std::vector<std::uint8_t>& b, std::size_t bs) {
  if (b.empty() || b.size() % bs != 0) return false;
  std::size_t n = b.back();
  if (n == 0 || n > bs) return false;
  for (std::size_t i = b.size() - n; i < b.size(); ++i)
    if (b[i] != n) return false;
  b.resize(b.size() - n);
  return true;
}

}  // namespace rt::crypto
