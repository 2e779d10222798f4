/*
 * Scans description templates by hand and formats the numbers put into them. Both finders return
 * the start of a match and write its end only on success, so a caller walks a text by passing the
 * last end back as the next start.
 */
#include "core/DescriptionText.h"

#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::size_t DescriptionText::FindPlaceholder(std::string_view text, std::size_t from, std::size_t& end) {
  // A brace that fails to match costs one character only: in "{{101}" the match starts at position
  // 1.
  for (std::size_t open = text.find('{', from); open != npos; open = text.find('{', open + 1)) {
    std::size_t i = open + 1;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i > open + 1 && i < text.size() && text[i] == '}') {
      end = i + 1;
      return open;
    }
  }
  return npos;
}

std::size_t DescriptionText::FindToken(std::string_view text, std::size_t from, std::size_t& end) {
  std::size_t i = from;
  while (i < text.size()) {
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    // Every start inside one run of letters reaches the same character after it, so a run that
    // is not followed by "_" and a digit holds no token at all.
    const std::size_t start = i;
    while (i < text.size() && IsLetter(text[i])) ++i;
    // When this fails, scanning goes on from the character after the run, so "a_b_3" still yields
    // "b_3".
    if (i + 1 < text.size() && text[i] == '_' && IsDigit(text[i + 1])) {
      i += 2;
      while (i < text.size() && IsDigit(text[i])) ++i;
      end = i;
      return start;
    }
  }
  return npos;
}

int DescriptionText::CountPlaceholders(std::string_view text) {
  int count = 0;
  std::size_t end = 0;
  for (std::size_t at = FindPlaceholder(text, 0, end); at != npos; at = FindPlaceholder(text, end, end)) ++count;
  return count;
}

std::string DescriptionText::NumberText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to zero, so this assignment drops its sign.
  if (value == 0.0f) value = 0.0f;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  if (const std::size_t e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}
