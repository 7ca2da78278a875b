#include "rt/crypto/Aes.h"

#include <nettle/cbc.h>
#include <nettle/nettle-meta.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "rt/codec/Base64.h"
#include "rt/crypto/Pkcs7.h"

namespace rt::crypto {
using Iv = Aes::Iv;

namespace {

constexpr std::size_t kBlock = 16;

const nettle_cipher* cipherFor(std::size_t keyBytes) {
  switch (keyBytes) {
    case 16: return &nettle_aes128;
    case 24: return &nettle_aes192;
    case 32: return &nettle_aes256;
    default: return nullptr;
  }
}

std::nullopt_t fail(std::string* error, const std::string& e) {
  if (error) *error = e;
  return std::nullopt;
}

std::string keyLengthError(std::size_t n) {
  return "AES key text must be 16, 24 or 32 bytes of UTF-8, not " + std::to_string(n);
}

// CBC in place; data.size() is a multiple of 16.
bool cbc(bool encrypt, std::vector<std::uint8_t>& data, std::string_view key, Iv iv) {
  const nettle_cipher* c = cipherFor(key.size());
  if (!c) return false;
  std::vector<std::uint8_t> ctx(c->context_size);
  const auto* k = reinterpret_cast<const std::uint8_t*>(key.data());
  if (encrypt) {
    c->set_encrypt_key(ctx.data(), k);
    cbc_encrypt(ctx.data(), c->encrypt, kBlock, iv.data(), data.size(), data.data(), data.data());
  } else {
    c->set_decrypt_key(ctx.data(), k);
    cbc_decrypt(ctx.data(), c->decrypt, kBlock, iv.data(), data.size(), data.data(), data.data());
  }
  std::memset(ctx.data(), 0, ctx.size());
  return true;
}

}  // namespace

std::optional<std::string> Aes::decipherBase64(std::string_view base64, std::string_view keyText, std::string* error) {
  if (!cipherFor(keyText.size())) return fail(error, keyLengthError(keyText.size()));
  auto raw = codec::Base64::decode(base64);
  if (!raw) return fail(error, "enciphered text is not valid Base64");
  if (raw->size() < 2 * kBlock || raw->size() % kBlock != 0)
    return fail(error, "enciphered data has a wrong length (" + std::to_string(raw->size()) + " bytes)");
  Iv iv;
  std::memcpy(iv.data(), raw->data(), kBlock);
  std::vector<std::uint8_t> body(raw->begin() + kBlock, raw->end());
  cbc(false, body, keyText, iv);
  if (!Pkcs7::unpad(body, kBlock)) return fail(error, "wrong key or damaged data (bad padding)");
  return std::string(body.begin(), body.end());
}

std::optional<std::string> Aes::encipherBase64(std::string_view plain, std::string_view keyText, std::string* error) {
  Iv iv;
  if (getrandom(iv.data(), iv.size(), 0) != ssize_t(iv.size()))
    return fail(error, std::string("no random IV: ") + std::strerror(errno));
  return encipherBase64(plain, keyText, iv, error);
}

std::optional<std::string> Aes::encipherBase64(std::string_view plain, std::string_view keyText, const Iv& iv,
                                               std::string* error) {
  if (!cipherFor(keyText.size())) return fail(error, keyLengthError(keyText.size()));
  auto body = Pkcs7::pad(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size(), kBlock);
  cbc(true, body, keyText, iv);
  std::vector<std::uint8_t> out(iv.begin(), iv.end());
  out.insert(out.end(), body.begin(), body.end());
  return codec::Base64::encode(out);
}

std::optional<std::vector<std::uint8_t>> Aes::cbcEncryptRaw(const std::vector<std::uint8_t>& data, std::string_view key,
                                                            const Iv& iv) {
  if (data.size() % kBlock != 0) return std::nullopt;
  std::vector<std::uint8_t> out = data;
  if (!cbc(true, out, key, iv)) return std::nullopt;
  return out;
}

}  // namespace rt::crypto
