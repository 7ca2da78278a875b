#pragma once
// Reads a text file under the installation folder asynchronously and, with a
// key text, deciphers it (Base64 of AES ciphertext, block mode `mode`).
// Exactly one of the callbacks runs, on a later frame.
#include <any>
#include <functional>
#include <optional>
#include <string>

namespace shell::qrm::myTools::load {

class LoadWord {
 public:
  using RHand = std::function<void(const std::string& text, const std::any& param)>;
  using FHand = std::function<void(const std::string& url)>;

  LoadWord(const std::string& url, RHand rHand = nullptr, FHand fHand = nullptr, std::any param = {},
           const std::string& key = "", const std::string& type = "aes", const std::string& mode = "cbc");

  // The deciphered text, or nothing when the cipher or the text is unusable.
  static std::optional<std::string> decipher(const std::string& text, const std::string& key, const std::string& type,
                                             const std::string& mode);
};

}  // namespace shell::qrm::myTools::load
