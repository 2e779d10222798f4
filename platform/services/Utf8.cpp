/*
 * Converts between UTF-8 and code points and walks text by code point, accepting malformed input.
 * Every forward step rests on SequenceLength, which either recognises a whole well-formed sequence
 * or returns 0. The walking methods then treat that single byte as a unit of its own, so their
 * loops always advance and Count agrees with the length of Decode's result.
 */
#include "platform/services/Utf8.h"

#include <cstdint>

namespace wf {
namespace {

// Length of the well-formed sequence at offset, 0 when malformed (RFC 3629 table: the second
// byte's range excludes overlongs after E0/F0, surrogates after ED and values above F4 8F).
std::size_t SequenceLength(std::string_view text, std::size_t offset, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[offset + i]); };
  const std::size_t left = text.size() - offset;
  const std::uint8_t b0 = byte(0);
  if (b0 < 0x80) {
    codePoint = b0;
    return 1;
  }
  std::size_t length;
  std::uint8_t low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed; the test must also come before the
  // reads of the following bytes.
  if (left < length) return 0;
  const std::uint8_t b1 = byte(1);
  if (b1 < low || b1 > high) return 0;
  // The shift leaves the lead byte's payload bits: masks 0x1F, 0x0F and 0x07 for lengths 2, 3 and
  // 4. For E2 82 AC the value goes 0x02, 0x82, 0x20AC.
  char32_t cp = b0 & (0x7F >> length);
  cp = cp << 6 | (b1 & 0x3F);
  for (std::size_t i = 2; i < length; ++i) {
    const std::uint8_t b = byte(i);
    if ((b & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (b & 0x3F);
  }
  codePoint = cp;
  return length;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
  char32_t cp;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(text, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// False has two meanings: at the end nothing is changed, while on a malformed byte the offset
// moves by one and codePoint becomes the replacement. Callers that loop test the offset themselves
// to tell them apart.
bool Utf8::DecodeNext(std::string_view text, std::size_t& offset, char32_t& codePoint) {
  if (offset >= text.size()) return false;
  const std::size_t n = SequenceLength(text, offset, codePoint);
  if (n == 0) {
    codePoint = kReplacement;
    ++offset;
    return false;
  }
  offset += n;
  return true;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  char32_t cp;
  for (std::size_t i = 0; i < text.size();) {
    DecodeNext(text, i, cp);
    out.push_back(cp);
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
  // Surrogates and values above the Unicode range have no valid encoding, so they are replaced
  // before the length is chosen.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // U+00E9 gives C3 (0xC0 with the top bits, 3) and A9 (0x80 with the low six bits, 0x29).
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | cp >> 18));
    out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) Append(out, cp);
  return out;
}

std::size_t Utf8::NextOffset(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  char32_t cp;
  const std::size_t n = SequenceLength(text, offset, cp);
  return offset + (n == 0 ? 1 : n);
}

std::size_t Utf8::PrevOffset(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  if (offset == 0) return 0;
  // Step back over at most three continuation bytes, then accept the lead byte only if its
  // sequence ends exactly at offset; otherwise the byte before offset stands alone.
  for (std::size_t back = 2; back <= 4 && back <= offset; ++back) {
    // With E2 82 AC and offset 3, back = 2 lands on the continuation byte 82 and goes on; back = 3
    // finds E2, whose length 3 matches, so the result is 0. For "ab" and offset 2, 'b' is no
    // continuation byte, so the loop stops and the result is 1.
    const std::size_t start = offset - back;
    const auto lead = static_cast<std::uint8_t>(text[start]);
    if ((static_cast<std::uint8_t>(text[start + 1]) & 0xC0) != 0x80) break;
    if ((lead & 0xC0) == 0x80) continue;
    char32_t cp;
    if (SequenceLength(text, start, cp) == back) return start;
    break;
  }
  return offset - 1;
}

// Well-formed bytes are copied unchanged and each malformed byte becomes one replacement
// character, so the result can be longer than the input.
std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t cp;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    if (DecodeNext(text, i, cp)) {
      out.append(text.substr(start, i - start));
    } else {
      Append(out, kReplacement);
    }
  }
  return out;
}

std::size_t Utf8::Count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i = NextOffset(text, i)) ++count;
  return count;
}

// Cuts only between units, so a well-formed sequence is never split. The result is a view into the
// caller's text and is valid only as long as that storage is.
std::string_view Utf8::Truncate(std::string_view text, std::size_t maxCodePoints) {
  std::size_t end = 0;
  for (std::size_t n = 0; n < maxCodePoints && end < text.size(); ++n) end = NextOffset(text, end);
  return text.substr(0, end);
}

}  // namespace wf
