// encipher enc|dec --key-env NAME|--key-file FILE IN OUT
// Turns a plain XML file into the enciphered Base64 text the app reads (AES,
// see docs/ciphers.md), and back. The key text comes from an environment
// variable or a file, never from the command line, and is never printed.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "rt/codec/Xml.h"
#include "rt/crypto/Aes.h"

namespace {

constexpr const char* kUsage =
    "usage: encipher enc|dec --key-env NAME|--key-file FILE IN OUT\n"
    "  enc  plain XML file IN -> enciphered Base64 text OUT\n"
    "  dec  enciphered Base64 text IN -> plain XML file OUT\n"
    "  The key text (16, 24 or 32 bytes of UTF-8) is read from the environment\n"
    "  variable NAME or from FILE (trailing line breaks dropped).\n";

// Bad arguments end with status 2, while main returns 1 once reading, ciphering or writing fails,
// so a script can tell the two apart.
int usage(const std::string& why) {
  std::cerr << "encipher: " << why << "\n" << kUsage;
  return 2;
}

// Binary mode leaves line ends and cipher bytes as they are. An empty file gives an empty string,
// which is not the same as nullopt, given when the file cannot be opened.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage("no mode given");
  std::string mode = argv[1];
  if (mode == "-h" || mode == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (mode != "enc" && mode != "dec") return usage("mode must be enc or dec, not '" + mode + "'");

  std::optional<std::string> key;
  std::string keySource;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--key-env" || a == "--key-file") {
      if (i + 1 >= argc) return usage(a + " needs a value");
      // This stands before the value is read, so a second key option is refused whichever kind
      // came first.
      if (key) return usage("give the key once");
      std::string v = argv[++i];
      if (a == "--key-env") {
        const char* e = std::getenv(v.c_str());
        if (!e) return usage("environment variable " + v + " is not set");
        key = e;
        keySource = "environment variable " + v;
      } else {
        key = readFile(v);
        // The trim below is for key files only, as editors tend to end a file with a line break:
        // 16 key bytes plus "\r\n" would count as 18 and fail the size check. An environment value
        // is used exactly as it is.
        if (!key) return usage("cannot read key file " + v);
        while (!key->empty() && (key->back() == '\n' || key->back() == '\r')) key->pop_back();
        keySource = "key file " + v;
      }
    } else if (a.size() > 1 && a[0] == '-') {
      return usage("unknown option " + a + " (keys are never given on the command line)");
    } else {
      files.push_back(a);
    }
  }
  if (!key) return usage("no key: use --key-env NAME or --key-file FILE");
  if (files.size() != 2) return usage("need exactly IN and OUT");
  // The count is in bytes, not characters: a letter such as "é" takes two in UTF-8. The message
  // gives the source and the size, which is enough to find the mistake without showing the key.
  if (key->size() != 16 && key->size() != 24 && key->size() != 32)
    return usage("the key text from the " + keySource + " is " + std::to_string(key->size()) +
                 " bytes; AES needs 16, 24 or 32");

  auto input = readFile(files[0]);
  if (!input) {
    std::cerr << "encipher: cannot read " << files[0] << "\n";
    return 1;
  }
  std::string error;
  std::optional<std::string> out;
  if (mode == "enc") {
    pugi::xml_document doc;
    // Malformed XML is only a warning here and the input is still enciphered, but dec makes the
    // same parse a condition for writing its result.
    if (!rt::codec::Xml::parse(*input, doc, &error))
      std::cerr << "encipher: warning: " << files[0] << " is not well-formed XML (" << error << ")\n";
    out = rt::crypto::Aes::encipherBase64(*input, *key, &error);
  } else {
    out = rt::crypto::Aes::decipherBase64(*input, *key, &error);
    // The padding alone lets about one wrong key in 256 through; the plain text is XML.
    pugi::xml_document doc;
    if (out && !rt::codec::Xml::parse(*out, doc, nullptr)) {
      // Dropping the result leads into the common failure exit below, which comes before OUT is
      // opened.
      out.reset();
      error = "wrong key or damaged data (the plain text is not XML)";
    }
  }
  if (!out) {
    std::cerr << "encipher: " << files[0] << ": " << error << "\n";
    return 1;
  }
  // Opening with trunc empties OUT at once, so it waits until the result is complete. IN is fully
  // in memory by now, so both names may mean the same file.
  std::ofstream o(files[1], std::ios::binary | std::ios::trunc);
  o << *out;
  // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows in the
  // test below. Left to the destructor, that failure would go unnoticed.
  o.close();
  if (!o) {
    std::cerr << "encipher: cannot write " << files[1] << "\n";
    return 1;
  }
  return 0;
}
