/*
 * Reads a file from the install root, deciphers it when a key is given, and routes the outcome to
 * one handler: a failed read and a failed decipher both end in fHand with the url.
 */
#include "shell/qrm/myTools/load/LoadWord.h"

#include "rt/crypto/Aes.h"
#include "rt/io/Files.h"

namespace shell::qrm::myTools::load {

LoadWord::LoadWord(const std::string& url, RHand rHand, FHand fHand, std::any param, const std::string& key,
                   const std::string& type, const std::string& mode) {
  // The callback copies everything it needs and does not capture this, since LoadWord keeps no
  // state and may be a temporary that is gone when the read ends.
  rt::io::readText(
      rt::io::Root::Install, url,
      [url, rHand, fHand, param, key, type, mode](const rt::io::TextResult& r) {
        std::optional<std::string> text;
        if (r.ok) text = key.empty() ? std::optional(r.text) : decipher(r.text, key, type, mode);
        if (text) {
          if (rHand) rHand(*text, param);
        } else if (fHand) {
          fHand(url);
        }
      },
      rt::io::MAX_TEXT_BYTES);
}

std::optional<std::string> LoadWord::decipher(const std::string& text, const std::string& key, const std::string& type,
                                              const std::string& mode) {
  // Only AES in CBC mode exists here; any other request cannot be deciphered.
  if (type != "aes" || mode != "cbc") return std::nullopt;
  return rt::crypto::Aes::decipherBase64(text, key);
}

}  // namespace shell::qrm::myTools::load
