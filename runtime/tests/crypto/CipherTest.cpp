/*
 * Checks the AES and DES text ciphers and the PKCS#7 padding in three ways: known answers, round
 * trips with deliberately bad input, and exchange with the openssl command line. Small helpers
 * turn hex into bytes and bytes into key text. The openssl fixture gives a test a temporary
 * folder, where the test writes input files, runs a shell script joined from fragments and reads
 * the results back. A key fragment must precede the encipher or decipher fragment, because it sets
 * the shell variable that the latter uses.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/codec/Base64.h"
#include "rt/crypto/Aes.h"
#include "rt/crypto/Des.h"
#include "rt/crypto/Pkcs7.h"

using rt::codec::Base64;
using rt::crypto::Aes;
using rt::crypto::Des;
using rt::crypto::Pkcs7;

namespace {

// Reads two digits per byte, so "0a1f" gives 0x0a and 0x1f. A single digit left at the end is
// dropped, and a pair that does not start with a hex digit makes std::stoi throw.
std::vector<std::uint8_t> hex(const std::string& h) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(std::uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)));
  return out;
}
// Built from iterators rather than a C string, so zero bytes inside a key or block survive.
std::string bytesText(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

const std::string kAppKey = "Kv7#pQ2x!Lm9@Wz4$Rt6^Yb1";  // 24 characters, like the app's
// The two-byte UTF-8 letter and the final newline make a round trip fail if it alters either.
const std::string kPlain = "<?xml version=\"1.0\"?>\n<cfg><app name=\"K\xC3\xA9lvara\"/></cfg>\n";

TEST(Aes, Fips197Aes192Block) {
  // FIPS-197 appendix C.2; one CBC block under a zero IV is the cipher itself.
  auto key = bytesText(hex("000102030405060708090a0b0c0d0e0f1011121314151617"));
  auto out = Aes::cbcEncryptRaw(hex("00112233445566778899aabbccddeeff"), key, Aes::Iv{});
  ASSERT_TRUE(out);
  // The expected value is 16 bytes, the same as the input, so this also shows that the raw call
  // adds no padding.
  EXPECT_EQ(*out, hex("dda97ca4864cdfe06eaf70a0ec0d7191"));
}

TEST(Aes, Sp800_38aCbcAes192) {
  // NIST SP 800-38A F.2.3.
  auto key = bytesText(hex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"));
  Aes::Iv iv;
  auto ivb = hex("000102030405060708090a0b0c0d0e0f");
  std::copy(ivb.begin(), ivb.end(), iv.begin());
  // These 64 bytes are four blocks. From the second on, each is mixed with the cipher block before
  // it, so a mistake in the chaining shows here although the single-block test above would pass.
  auto out = Aes::cbcEncryptRaw(hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710"),
                                key, iv);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, hex("4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
                      "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"));
}

TEST(Aes, TextFormIsIvThenCipherText) {
  auto key = bytesText(hex("000102030405060708090a0b0c0d0e0f1011121314151617"));
  auto text = Aes::encipherBase64(bytesText(hex("00112233445566778899aabbccddeeff")), key, Aes::Iv{});
  ASSERT_TRUE(text);
  auto raw = Base64::decode(*text);
  ASSERT_TRUE(raw);
  ASSERT_EQ(raw->size(), 48u);  // IV, the block, a whole block of padding
  EXPECT_EQ(std::vector<std::uint8_t>(raw->begin(), raw->begin() + 16), std::vector<std::uint8_t>(16, 0));
  // With a zero IV the first cipher block equals the known answer for the bare cipher, which
  // places the cipher text directly behind the 16 IV bytes.
  EXPECT_EQ(std::vector<std::uint8_t>(raw->begin() + 16, raw->begin() + 32), hex("dda97ca4864cdfe06eaf70a0ec0d7191"));
}

TEST(Aes, RoundTripWithRandomIvForEveryKeySize) {
  for (std::size_t n : {16u, 24u, 32u}) {
    // Cuts or extends the 24-character key: 16 takes its first 16 characters, 24 takes it whole,
    // and 32 takes it whole plus eight 'z'.
    std::string key =
        kAppKey.substr(0, std::min<std::size_t>(n, kAppKey.size())) + std::string(n > 24 ? n - 24 : 0, 'z');
    auto a = Aes::encipherBase64(kPlain, key), b = Aes::encipherBase64(kPlain, key);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b) << "fresh IV each time";
    for (const auto& t : {*a, *b}) {
      auto back = Aes::decipherBase64(t, key);
      ASSERT_TRUE(back);
      EXPECT_EQ(*back, kPlain);
    }
  }
  auto empty = Aes::encipherBase64("", kAppKey);
  ASSERT_TRUE(empty);
  // The fallback differs from the expected empty string, so a failed decipher cannot pass for an
  // empty result.
  EXPECT_EQ(Aes::decipherBase64(*empty, kAppKey).value_or("x"), "");
}

TEST(Aes, ErrorsNeverCrash) {
  // A fixed IV, zero after its first three bytes, makes the cipher text identical on every run, so
  // the wrong-key and damaged-block cases have a repeatable outcome.
  auto good = *Aes::encipherBase64(kPlain, kAppKey, Aes::Iv{1, 2, 3});
  auto raw = *Base64::decode(good);
  auto tampered = raw;
  // XOR with a nonzero value is certain to change the byte. The length stays a whole number of
  // blocks, unlike in the cut case below.
  tampered.back() ^= 0x5A;
  // Each case spoils one thing and leaves the other valid. Keys of 23 and 25 bytes sit on both
  // sides of an accepted length, the first 16 bytes alone are an IV without a body, and dropping 5
  // bytes leaves a last block of 11.
  struct Case {
    const char* what;
    std::string text, key;
  } cases[] = {
      {"wrong key", good, "Zv7#pQ2x!Lm9@Wz4$Rt6^Yb1"},
      {"key of 23 bytes", good, kAppKey.substr(0, 23)},
      {"key of 25 bytes", good, kAppKey + "x"},
      {"empty key", good, ""},
      {"not Base64", "%%%%", kAppKey},
      {"empty text", "", kAppKey},
      {"IV only", Base64::encode(std::vector<std::uint8_t>(raw.begin(), raw.begin() + 16)), kAppKey},
      {"cut mid-block", Base64::encode(std::vector<std::uint8_t>(raw.begin(), raw.end() - 5)), kAppKey},
      {"damaged last block", Base64::encode(tampered), kAppKey},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(Aes::decipherBase64(c.text, c.key, &err)) << c.what;
    EXPECT_FALSE(err.empty()) << c.what;
  }
  std::string err;
  EXPECT_FALSE(Aes::encipherBase64(kPlain, "short", &err));
  // The message has to name the accepted key lengths, so rewording it can break this check.
  EXPECT_NE(err.find("16, 24 or 32"), std::string::npos);
}

TEST(Des, KnownAnswerBlocks) {
  struct {
    const char *key, *plain, *cipher;
  } vectors[] = {
      {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},  // the classic worked example
      {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},  // NBS variable plaintext, weak key
      {"0e329232ea6d0d73", "8787878787878787", "0000000000000000"},
  };
  for (const auto& v : vectors) {
    // Both blocks start uninitialised and are filled completely by the copies, which relies on
    // each hex string having 16 digits.
    Des::Block k, p;
    auto kb = hex(v.key), pb = hex(v.plain);
    std::copy(kb.begin(), kb.end(), k.begin());
    std::copy(pb.begin(), pb.end(), p.begin());
    auto c = Des::encryptBlock(k, p);
    EXPECT_EQ(std::vector<std::uint8_t>(c.begin(), c.end()), hex(v.cipher)) << v.key;
  }
}

TEST(Des, KeyBytesFromKeyText) {
  auto k = Des::keyBytes("abc");
  // The explicit length 8 is needed because a plain C string would end at the first zero and
  // compare as "abc".
  EXPECT_EQ(std::string(k.begin(), k.end()), std::string("abc\0\0\0\0\0", 8));
  k = Des::keyBytes("12345678tail");
  EXPECT_EQ(std::string(k.begin(), k.end()), "12345678");
}

TEST(Des, RoundTripAndErrors) {
  // The keys are exactly eight bytes, shorter and longer, so the zero fill and the cut both take
  // part in a round trip.
  for (std::string key : {"8charKey", "k", "a much longer key text"}) {
    auto t = Des::encipherBase64(kPlain, key);
    ASSERT_TRUE(t);
    EXPECT_EQ(Des::decipherBase64(*t, key).value_or(""), kPlain);
  }
  // Only the first 8 bytes count.
  EXPECT_EQ(Des::decipherBase64(*Des::encipherBase64("hi", "12345678AAAA"), "12345678BBBB").value_or(""), "hi");
  auto good = *Des::encipherBase64(kPlain, "8charKey");
  auto raw = *Base64::decode(good);
  // The changed key ends in z (0x7A) instead of y (0x79). DES ignores the lowest bit of each key
  // byte, but these two differ in the next bit as well, so the keys really are different.
  std::pair<std::string, std::string> bad[] = {
      {good, "8charKez"},
      {good, ""},
      {"not base64!", "8charKey"},
      {"", "8charKey"},
      {Base64::encode(std::vector<std::uint8_t>(raw.begin(), raw.end() - 3)), "8charKey"},
  };
  for (const auto& [text, key] : bad) {
    std::string err;
    EXPECT_FALSE(Des::decipherBase64(text, key, &err)) << key;
    EXPECT_FALSE(err.empty());
  }
}

TEST(Pkcs7, PadAndUnpadTable) {
  // The sizes 0, 8 and 16 are already whole blocks and must still grow: 8 becomes 16, while 17
  // becomes 24.
  for (std::size_t n = 0; n <= 17; ++n) {
    std::vector<std::uint8_t> data(n, 0xAB);
    auto padded = Pkcs7::pad(data.data(), data.size(), 8);
    EXPECT_EQ(padded.size() % 8, 0u);
    EXPECT_GT(padded.size(), n);
    ASSERT_TRUE(Pkcs7::unpad(padded, 8));
    // unpad shortens the vector it is given, so padded itself now has to equal the input.
    EXPECT_EQ(padded, data);
  }
  // In order: empty, not a whole block, a count of 0, a count of 9 that exceeds the block, and a
  // count of 2 whose other padding byte is 3.
  std::vector<std::vector<std::uint8_t>> bad = {
      {}, {1, 2, 3}, {0, 0, 0, 0, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1, 3, 2}};
  for (auto b : bad) EXPECT_FALSE(Pkcs7::unpad(b, 8));
}

// ---- the openssl command lines of docs/ciphers.md, run as written there ----

class OpensslInterop : public ::testing::Test {
 protected:
  // A skip leaves before dir_ is set, and the test body does not run. The process id in the folder
  // name keeps test processes running at the same time apart.
  void SetUp() override {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is missing";
    dir_ = std::filesystem::temp_directory_path() / ("kelvara-cipher-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  // Also runs after a skip, when dir_ is still empty. The error_code form keeps a failed removal
  // from throwing.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // script opens it.
  void write(const char* name, const std::string& s) const { std::ofstream(path(name), std::ios::binary) << s; }
  // A file that cannot be opened reads as an empty string.
  std::string read(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Runs a script in the folder with KEY set; true on exit status 0.
  bool sh(const std::string& key, const std::string& script) const {
    // The key travels in a file, so characters such as $ and ! in it need no shell quoting. "set
    // -e" stops the script at the first failing command, and its error output lands in err.txt,
    // which the assertions print.
    write("key.txt", key);
    write("run.sh", "set -e\ncd '" + dir_.string() + "'\nKEY=$(cat key.txt)\n" + script);
    return std::system(("sh '" + path("run.sh") + "' 2>'" + path("err.txt") + "'").c_str()) == 0;
  }
  std::filesystem::path dir_;
};

// printf %s adds no newline that would become part of the key, and od -v stops repeated rows from
// being shortened to a star. A 24-byte key gives 48 digits.
const char* kAesKeyHex = "KEY_HEX=$(printf %s \"$KEY\" | od -An -v -tx1 | tr -d ' \\n')\n";
const char* kAesEncipher =
    "openssl rand 16 > iv.bin\n"
    "IV_HEX=$(od -An -v -tx1 iv.bin | tr -d ' \\n')\n"
    "openssl enc -aes-192-cbc -K \"$KEY_HEX\" -iv \"$IV_HEX\" -in plain.xml -out body.bin\n"
    "cat iv.bin body.bin | openssl base64 -A > c.config\n";
// tail counts from 1, so +17 starts right after the 16 IV bytes that head took.
const char* kAesDecipher =
    "openssl base64 -d -A -in c.config -out all.bin\n"
    "IV_HEX=$(head -c 16 all.bin | od -An -v -tx1 | tr -d ' \\n')\n"
    "tail -c +17 all.bin | openssl enc -d -aes-192-cbc -K \"$KEY_HEX\" -iv \"$IV_HEX\" -out plain.xml\n";
// Does in shell what Des::keyBytes does: "abc" becomes 616263, gets sixteen zeros appended, and is
// cut to 6162630000000000.
const char* kDesKeyHex =
    "DES_HEX=$(printf %s \"$KEY\" | head -c 8 | od -An -v -tx1 | tr -d ' \\n')\n"
    "DES_HEX=$(printf '%s0000000000000000' \"$DES_HEX\" | cut -c1-16)\n";
// The key also serves as the IV, so none is stored with the text. DES lives in the legacy provider
// of OpenSSL 3, and once a provider is named the default one has to be named too.
const char* kDesEncipher =
    "openssl enc -des-cbc -K \"$DES_HEX\" -iv \"$DES_HEX\" -provider legacy -provider default "
    "-base64 -A -in plain.txt -out cipher.txt\n";
const char* kDesDecipher =
    "openssl enc -d -des-cbc -K \"$DES_HEX\" -iv \"$DES_HEX\" -provider legacy -provider default "
    "-base64 -A -in cipher.txt -out plain.txt\n";

TEST_F(OpensslInterop, AesBothWays) {
  write("plain.xml", kPlain);
  ASSERT_TRUE(sh(kAppKey, std::string(kAesKeyHex) + kAesEncipher)) << read("err.txt");
  EXPECT_EQ(Aes::decipherBase64(read("c.config"), kAppKey).value_or("<failed>"), kPlain);

  // Without this the original file could satisfy the last comparison even if the script wrote
  // nothing.
  std::filesystem::remove(path("plain.xml"));
  write("c.config", *Aes::encipherBase64(kPlain, kAppKey));
  ASSERT_TRUE(sh(kAppKey, std::string(kAesKeyHex) + kAesDecipher)) << read("err.txt");
  EXPECT_EQ(read("plain.xml"), kPlain);
}

TEST_F(OpensslInterop, DesBothWays) {
  // Also ends the test early for an openssl that does not know the provider option, since that
  // command fails as well.
  if (std::system("openssl list -cipher-algorithms -provider legacy >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "openssl has no legacy provider";
  for (std::string key : {"8charKey", "abc", "longer than eight"}) {
    write("plain.txt", kPlain);
    ASSERT_TRUE(sh(key, std::string(kDesKeyHex) + kDesEncipher)) << read("err.txt");
    EXPECT_EQ(Des::decipherBase64(read("cipher.txt"), key).value_or("<failed>"), kPlain) << key;
    // Trailing white space that the command may leave after the Base64 text is not part of the
    // comparison.
    std::string theirs = read("cipher.txt");
    while (!theirs.empty() && std::isspace(static_cast<unsigned char>(theirs.back()))) theirs.pop_back();
    // Exact equality is possible because the IV comes from the key. The AES form, with its fresh
    // IV, can only be compared after deciphering.
    EXPECT_EQ(theirs, *Des::encipherBase64(kPlain, key)) << "same bytes for " << key;

    std::filesystem::remove(path("plain.txt"));
    write("cipher.txt", *Des::encipherBase64(kPlain, key));
    ASSERT_TRUE(sh(key, std::string(kDesKeyHex) + kDesDecipher)) << read("err.txt");
    EXPECT_EQ(read("plain.txt"), kPlain) << key;
  }
}

}  // namespace
