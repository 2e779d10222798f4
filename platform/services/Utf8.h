#pragma once
// UTF-8 checks and code-point helpers for text layout and input fields. Offsets are byte
// offsets into the string; malformed bytes count as one code point each (decoded as U+FFFD)
// so that walking a bad string always makes progress.
#include <cstddef>
#include <string>
#include <string_view>

namespace wf {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Rejects truncated sequences, overlong forms, surrogates (U+D800..U+DFFF) and values above U+10FFFF.
  static bool IsValid(std::string_view text);

  // Decodes the code point at offset and moves offset past it. Returns false at the end of the
  // text (offset unchanged) or on a malformed sequence (codePoint = U+FFFD, offset moves one byte).
  static bool DecodeNext(std::string_view text, std::size_t& offset, char32_t& codePoint);
  static std::u32string Decode(std::string_view text);

  // Appends the UTF-8 form of codePoint; surrogates and values above U+10FFFF append U+FFFD.
  static void Append(std::string& out, char32_t codePoint);
  static std::string Encode(std::u32string_view codePoints);

  // Byte offset of the code point after / before the one at offset (clamped to the text).
  static std::size_t NextOffset(std::string_view text, std::size_t offset);
  static std::size_t PrevOffset(std::string_view text, std::size_t offset);

  // The text with every malformed byte replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);

  static std::size_t Count(std::string_view text);
  // The longest prefix holding at most maxCodePoints code points; never splits a sequence.
  static std::string_view Truncate(std::string_view text, std::size_t maxCodePoints);
};

}  // namespace wf
