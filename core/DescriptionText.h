#pragma once
// The pieces of description templates that GameManager's description functions work with:
// numbered placeholders ("{" digits "}"), tokens (letters "_" digits, such as buff_3) and the
// text of a number. Scanning finds the same matches, in the same order, as the patterns
// "{\d+}" and "[a-zA-Z]+_\d+" would (ASCII letters and digits only), without a regex engine:
// descriptions are filled by the thousand when a card list opens.
#include <cstddef>
#include <string>
#include <string_view>

class DescriptionText {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  // The start of the first placeholder at or after from, with end one past its "}"; npos when
  // there is none.
  static std::size_t FindPlaceholder(std::string_view text, std::size_t from, std::size_t& end);
  // The start of the first token at or after from, with end one past its last digit; npos when
  // there is none.
  static std::size_t FindToken(std::string_view text, std::size_t from, std::size_t& end);
  static int CountPlaceholders(std::string_view text);

  // The general number format: at most 7 significant digits, no trailing zeros, no exponent for
  // ordinary sizes (0.15, 15, 12.3, 1234567; 1.234568E+07). Negative zero is written 0, and
  // the values that are not numbers NaN, Infinity and -Infinity.
  static std::string NumberText(float value);
};
