#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <string>
#include <string_view>

namespace wf {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Strict: the length must be a multiple of 4, only the alphabet is accepted (no whitespace),
  // "=" may only end the text (at most two), and the bits that padding drops must be zero.
  // On failure returns false and leaves out empty.
  static bool Decode(std::string_view text, std::string& out);
};

}  // namespace wf
