#include "rt/crypto/Des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "rt/codec/Base64.h"
#include "rt/crypto/Pkcs7.h"

namespace rt::crypto {
namespace {

constexpr std::size_t kBlock = DES_BLOCK_SIZE;

std::nullopt_t fail(std::string* error, const std::string& e) {
  if (error) *error = e;
  return std::nullopt;
}

// des_set_key reports weak keys but sets them up all the same; like openssl
// we use them (the key comes from the peer, not from us).
void setKey(des_ctx& ctx, const Des::Block& key) { des_set_key(&ctx, key.data()); }

}  // namespace

Des::Block Des::keyBytes(std::string_view keyText) {
  Block k{};
  std::memcpy(k.data(), keyText.data(), std::min(keyText.size(), k.size()));
  return k;
}

Des::Block Des::encryptBlock(const Block& key, const Block& in) {
  des_ctx ctx;
  setKey(ctx, key);
  Block out;
  des_encrypt(&ctx, kBlock, out.data(), in.data());
  return out;
}

std::optional<std::string> Des::encipherBase64(std::string_view plain, std::string_view keyText, std::string* error) {
  if (keyText.empty()) return fail(error, "DES key text is empty");
  Block key = keyBytes(keyText), iv = key;
  des_ctx ctx;
  setKey(ctx, key);
  auto body = Pkcs7::pad(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size(), kBlock);
  cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlock, iv.data(), body.size(), body.data(),
              body.data());
  return codec::Base64::encode(body);
}

std::optional<std::string> Des::decipherBase64(std::string_view base64, std::string_view keyText, std::string* error) {
  if (keyText.empty()) return fail(error, "DES key text is empty");
  auto body = codec::Base64::decode(base64);
  if (!body) return fail(error, "enciphered text is not valid Base64");
  if (body->empty() || body->size() % kBlock != 0)
    return fail(error, "enciphered data has a wrong length (" + std::to_string(body->size()) + " bytes)");
  Block key = keyBytes(keyText), iv = key;
  des_ctx ctx;
  setKey(ctx, key);
  cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlock, iv.data(), body->size(), body->data(),
              body->data());
  if (!Pkcs7::unpad(*body, kBlock)) return fail(error, "wrong key or damaged data (bad padding)");
  return std::string(body->begin(), body->end());
}

}  // namespace rt::crypto
