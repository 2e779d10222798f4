/*
 * Checks Base64 in both directions against known pairs, then round trips of many lengths, then the
 * strict refusal of malformed text.
 */
#include "platform/services/Base64.h"

#include <gtest/gtest.h>

namespace {

struct Vector {
  std::string bytes;
  std::string text;
};

TEST(Base64, EncodesAndDecodesTheRfc4648VectorsAndTheWholeAlphabet) {
  const Vector vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xfb\xff\xbf", 3), "+/+/"},
      {std::string("\0\0\0", 3), "AAAA"},
      {"{\"gem\":0.0}", "eyJnZW0iOjAuMH0="},
  };
  for (const Vector& v : vectors) {
    EXPECT_EQ(wf::Base64::Encode(v.bytes), v.text);
    // Starting from old content shows that Decode replaces the output, even when the decoded
    // result is empty.
    std::string out = "stale";
    EXPECT_TRUE(wf::Base64::Decode(v.text, out)) << v.text;
    EXPECT_EQ(out, v.bytes) << v.text;
  }

  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // Suffixes of 0 to 256 bytes cover each remainder modulo three, and so each padding form, while
  // the longest holds every byte value.
  for (std::size_t len = 0; len <= all.size(); ++len) {
    const std::string bytes = all.substr(all.size() - len);
    std::string out;
    ASSERT_TRUE(wf::Base64::Decode(wf::Base64::Encode(bytes), out));
    EXPECT_EQ(out, bytes);
  }
}

TEST(Base64, DecodeRejectsMalformedTextAndLeavesOutputEmpty) {
  // The last row is well formed but not canonical: h is 33, binary 100001, and its low four bits
  // fall outside the single decoded byte.
  const char* invalid[] = {
      "Zg",        "Zg=",       "Zm9vY",     "Zm9vYg=",    // length not a multiple of four
      "Z===",      "====",      "Zm9v====",  "=Zm9",       // padding count or place
      "Zg==Zm9v",  "Zm=v",      "Zg=A",                    // padding inside the text
      "Zm9 ",      "Zm9v\n",    " Zm9v",     "Zm\r\n9v",   // whitespace
      "Zm-v",      "Zm_v",      "Zm9\x80",   "Zm.v",       // characters outside the alphabet
      "Zh==",      "Zm9=",      "AB==",      "AAB=",       // non-zero bits under the padding
  };
  for (const char* text : invalid) {
    std::string out = "stale";
    EXPECT_FALSE(wf::Base64::Decode(text, out)) << text;
    EXPECT_TRUE(out.empty()) << text;
  }
  std::string out;
  // The explicit length carries the zero byte into Decode; as a plain C string the text would end
  // after "Zm".
  EXPECT_FALSE(wf::Base64::Decode(std::string_view("Zm\0v", 4), out));
}

}  // namespace
