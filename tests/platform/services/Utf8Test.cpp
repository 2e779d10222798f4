/*
 * Checks UTF-8 validation, decoding, encoding, counting, cutting and repair against tables of byte
 * strings. One rule ties the tests together: a byte that belongs to no well-formed sequence counts
 * as one code point and is read as U+FFFD. Count, Sanitize, DecodeNext, NextOffset, PrevOffset and
 * Truncate must agree on that rule, so a change to how one of them steps over bad bytes has to be
 * made in the others too.
 */
#include "platform/services/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Valid {
  std::string text;
  std::u32string codePoints;
};

const std::vector<Valid>& ValidCases() {
  // The entries sit on both sides of each change in encoded length (U+007F and U+0080, U+07FF and
  // U+0800, U+FFFF and U+10000) and of the surrogate gap (U+D7FF and U+E000). The NUL entry passes
  // its length because a plain literal would end at the zero byte and give an empty string.
  static const std::vector<Valid> cases = {
      {"", U""},
      {"abc", U"abc"},
      {std::string("\0", 1), std::u32string(1, U'\0')},
      {"\x7f", U"\x7f"},
      {"\xc2\x80", U"\u0080"},
      {"\xc3\xa9", U"é"},
      {"\xdf\xbf", U"\u07ff"},
      {"\xe0\xa0\x80", U"\u0800"},
      {"中文", U"中文"},
      {"\xed\x9f\xbf", U"\ud7ff"},
      {"\xee\x80\x80", U"\ue000"},
      {"\xef\xbf\xbf", U"\uffff"},
      {"\xf0\x90\x80\x80", U"\U00010000"},
      {"😀 ok", U"😀 ok"},
      {"\xf4\x8f\xbf\xbf", U"\U0010ffff"},
  };
  return cases;
}

TEST(Utf8, WellFormedTextDecodesAndEncodesBack) {
  for (const Valid& c : ValidCases()) {
    EXPECT_TRUE(wf::Utf8::IsValid(c.text)) << c.text;
    EXPECT_EQ(wf::Utf8::Decode(c.text), c.codePoints) << c.text;
    EXPECT_EQ(wf::Utf8::Encode(c.codePoints), c.text) << c.text;
    EXPECT_EQ(wf::Utf8::Count(c.text), c.codePoints.size()) << c.text;
    EXPECT_EQ(wf::Utf8::Sanitize(c.text), c.text) << c.text;
  }
}

TEST(Utf8, RejectsOverlongsSurrogatesOutOfRangeAndBrokenSequences) {
  struct Invalid {
    const char* why;
    std::string text;
    std::size_t count;  // code points when each bad byte counts as one
  };
  // Truncated "\xe4\xb8" counts as 2, one for each byte, not as one broken character.
  // "\xe4\xc3\xa9" also gives 2: E4 is bad alone, then C3 A9 is a whole é. The literal "\x80" "a"
  // is split because a hex escape would take the a as another digit.
  const Invalid cases[] = {
      {"overlong NUL", "\xc0\x80", 2},
      {"overlong 2-byte", "\xc1\xbf", 2},
      {"overlong 3-byte", "\xe0\x80\x80", 3},
      {"overlong 3-byte top", "\xe0\x9f\xbf", 3},
      {"overlong 4-byte", "\xf0\x8f\xbf\xbf", 4},
      {"surrogate low end", "\xed\xa0\x80", 3},
      {"surrogate high end", "\xed\xbf\xbf", 3},
      {"above U+10FFFF", "\xf4\x90\x80\x80", 4},
      {"F5 lead", "\xf5\x80\x80\x80", 4},
      {"FF byte", "a\xff", 2},
      {"lone continuation", "\x80" "a", 2},
      {"truncated 2-byte", "a\xc3", 2},
      {"truncated 3-byte", "\xe4\xb8", 2},
      {"truncated 4-byte", "\xf0\x9f\x98", 3},
      {"bad continuation", "\xc3\x28", 2},
      {"lead then lead", "\xe4\xc3\xa9", 2},
      {"extra continuation", "\xc3\xa9\xa9", 2},
  };
  for (const Invalid& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_FALSE(wf::Utf8::IsValid(c.text));
    EXPECT_EQ(wf::Utf8::Count(c.text), c.count);
    const std::string clean = wf::Utf8::Sanitize(c.text);
    EXPECT_TRUE(wf::Utf8::IsValid(clean));
    // Each bad byte becomes its own U+FFFD, so repair leaves the count unchanged even though the
    // text grows.
    EXPECT_EQ(wf::Utf8::Count(clean), c.count);
    EXPECT_NE(clean.find("\xef\xbf\xbd"), std::string::npos);
  }
}

TEST(Utf8, DecodeNextReportsMalformedBytesOneAtATime) {
  const std::string text = "a\xffé\xe4\xb8";
  std::size_t offset = 0;
  char32_t cp = 0;
  struct Step {
    bool ok;
    char32_t cp;
    std::size_t offset;
  };
  // The offset moves past a bad byte by exactly one, so a caller's loop ends: a is at 0, FF at 1,
  // é fills 2 and 3, and the cut-off E4 B8 fails twice, at 4 and 5.
  const Step steps[] = {{true, U'a', 1}, {false, 0xFFFD, 2}, {true, U'é', 4}, {false, 0xFFFD, 5}, {false, 0xFFFD, 6}};
  for (const Step& s : steps) {
    EXPECT_EQ(wf::Utf8::DecodeNext(text, offset, cp), s.ok);
    EXPECT_EQ(cp, s.cp);
    EXPECT_EQ(offset, s.offset);
  }
  // At the end of the text the call returns false as well, but the offset stays put, which tells
  // the end from a bad byte.
  EXPECT_FALSE(wf::Utf8::DecodeNext(text, offset, cp));
  EXPECT_EQ(offset, text.size());
}

TEST(Utf8, AppendReplacesCodePointsThatHaveNoEncoding) {
  for (char32_t cp : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    std::string out;
    wf::Utf8::Append(out, cp);
    EXPECT_EQ(out, "\xef\xbf\xbd") << static_cast<unsigned>(cp);
  }
}

TEST(Utf8, NextAndPrevOffsetsWalkTheSameBoundariesBothWays) {
  const std::string texts[] = {
      "a中😀b", "\xff\xe4\xb8\xad\x80", "\xc3\xa9\xa9z", "\xe4\xc3\xa9", "\xf0\x9f\x98", "x\xf4\x90\x80\x80y", "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    std::vector<std::size_t> forward{0};
    while (forward.back() < text.size()) forward.push_back(wf::Utf8::NextOffset(text, forward.back()));
    std::vector<std::size_t> backward{text.size()};
    while (backward.back() > 0) backward.push_back(wf::Utf8::PrevOffset(text, backward.back()));
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward, backward);
    // A text of n code points has n + 1 boundaries, counting both ends; the empty text has the
    // single boundary 0.
    EXPECT_EQ(forward.size() - 1, wf::Utf8::Count(text));
  }
  // An offset beyond the text is treated as its end.
  EXPECT_EQ(wf::Utf8::NextOffset("ab", 9), 2u);
  EXPECT_EQ(wf::Utf8::PrevOffset("ab", 9), 1u);
}

TEST(Utf8, TruncateKeepsWholeCodePoints) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string expected;
  };
  // The limit is in code points, not bytes: 2 keeps "a中", which is four bytes long.
  const Case cases[] = {
      {"a中😀b", 0, ""},       {"a中😀b", 1, "a"},  {"a中😀b", 2, "a中"},
      {"a中😀b", 3, "a中😀"}, {"a中😀b", 4, "a中😀b"}, {"a中😀b", 99, "a中😀b"},
      {"\xff中", 1, "\xff"},   {"", 3, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wf::Utf8::Truncate(c.text, c.max), c.expected) << c.text << " " << c.max;
  }
}

}  // namespace
