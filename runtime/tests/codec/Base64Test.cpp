#include <gtest/gtest.h>

#include "rt/codec/Base64.h"

using rt::codec::Base64;

namespace {

struct Vector {
  const char* plain;
  const char* encoded;
};

// RFC 4648, section 10.
const Vector kRfc4648[] = {{"", ""},
                           {"f", "Zg=="},
                           {"fo", "Zm8="},
                           {"foo", "Zm9v"},
                           {"foob", "Zm9vYg=="},
                           {"fooba", "Zm9vYmE="},
                           {"foobar", "Zm9vYmFy"}};

TEST(Base64, Rfc4648VectorsBothWays) {
  for (const auto& v : kRfc4648) {
    EXPECT_EQ(Base64::encode(std::string_view(v.plain)), v.encoded);
    auto back = Base64::decodeToString(v.encoded);
    ASSERT_TRUE(back) << v.encoded;
    EXPECT_EQ(*back, v.plain);
  }
}

TEST(Base64, AllByteValuesRoundTrip) {
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = std::uint8_t(i);
  auto back = Base64::decode(Base64::encode(all));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, all);
}

TEST(Base64, WhitespaceAndLineBreaksAreSkipped) {
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9v\r\nYmFy", "foobar"}, {" Zm9v\tYmFy \n", "foobar"}, {"Zm\n9v\nYg\n==\n", "foob"}, {"\n", ""}};
  for (auto [in, want] : cases) {
    auto got = Base64::decodeToString(in);
    ASSERT_TRUE(got) << in;
    EXPECT_EQ(*got, want);
  }
}

TEST(Base64, RejectsBadInput) {
  const char* bad[] = {
      "Zg",            // missing padding
      "Zg=",           // short padding
      "Z===",          // too much padding
      "====",          // padding only
      "Zm9v!",         // outside the alphabet
      "Zm9v-_==",      // URL-safe alphabet is not ours
      "Zm=v",          // padding inside a group
      "Zg==Zm9v",      // padding before the end
      "Zh==",          // bits set under the padding
      "Zm9=",          // bits set under the padding
      "Zm9v\x01",      // control character
      "Zm9v\xC3\xA9",  // non-ASCII
  };
  for (const char* b : bad) EXPECT_FALSE(Base64::decode(b)) << b;
}

}  // namespace
