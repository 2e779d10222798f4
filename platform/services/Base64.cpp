/*
 * Converts between bytes and Base64 text, three bytes to four characters. Encode packs a group
 * into a 24-bit number and cuts it into 6-bit indexes; Decode collects 6-bit values in an
 * accumulator and takes bytes off it. Both rest on the same alphabet, which the reverse table is
 * built from at compile time.
 */
#include "platform/services/Base64.h"

#include <array>
#include <cstdint>

namespace wf {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kInvalid = 0xFF;

// Covers all 256 byte values, so Decode can look up any character without a range check. '=' maps
// to kInvalid, which is how padding in the wrong place is refused.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Without the casts a negative char would be sign-extended and overwrite the bits of its
    // neighbours.
    const std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16 |
                            static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    out.push_back(kAlphabet[n >> 18 & 63]);
    out.push_back(kAlphabet[n >> 12 & 63]);
    out.push_back(kAlphabet[n >> 6 & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One byte left gives two characters and "==", two give three and "=": "M" is 0x4D0000 here
    // and becomes "TQ==".
    std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[n >> 18 & 63]);
    out.push_back(kAlphabet[n >> 12 & 63]);
    out.push_back(rest == 2 ? kAlphabet[n >> 6 & 63] : '=');
    out.push_back('=');
  }
  return out;
}

bool Base64::Decode(std::string_view text, std::string& out) {
  out.clear();
  if (text.size() % 4 != 0) return false;
  std::size_t padding = 0;
  // The index is in range, since a non-empty text has at least 4 characters by now.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::string result;
  result.reserve(text.size() / 4 * 3);
  const std::size_t dataChars = text.size() - padding;
  std::uint32_t bits = 0;
  int bitCount = 0;
  // "TQ==" brings in 12 bits: 8 leave as "M" and 4 zero bits remain. "TR==" leaves 0001 instead
  // and is refused after the loop.
  for (std::size_t i = 0; i < dataChars; ++i) {
    const std::uint8_t v = kDecode[static_cast<unsigned char>(text[i])];
    if (v == kInvalid) return false;
    bits = (bits << 6 | v) & 0xFFFFFF;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      result.push_back(static_cast<char>(bits >> bitCount & 0xFF));
    }
  }
  // The bits left over in the last group must be zero, or two texts would decode alike.
  if (bitCount > 0 && (bits & ((1u << bitCount) - 1)) != 0) return false;
  out = std::move(result);
  return true;
}

}  // namespace wf
