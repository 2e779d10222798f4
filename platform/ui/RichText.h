#pragma once
// Rich-text markup: a label's text with tags for colour, size, underline, bold, italic,
// strikethrough, links and inline sprites. Parsing never fails: a tag that is unknown or
// malformed is shown as the characters it was written with.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace wf {

// One stretch of text with a single style, or one inline sprite, or one forced line break.
struct TextRun {
  enum class Kind { Text, Sprite, LineBreak };

  Kind kind = Kind::Text;
  // Text: the characters (UTF-8, no line breaks). Sprite: the sprite's name in the sprite sheet.
  std::string text;
  // The colour tag in force; none means the label's own colour.
  std::optional<Color> color;
  // The run's size is fontSize * sizeScale + sizeOffset: a percent tag scales the label's size,
  // an absolute tag sets the scale to 0 and the offset to the size, "+N" adds to the offset.
  float sizeScale = 1.0f;
  float sizeOffset = 0.0f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  // Id of the innermost link tag in force, empty outside links.
  std::string link;

  float SizeFor(float fontSize) const;
  // True when two runs would look the same and may be merged.
  bool SameStyle(const TextRun& other) const;
  bool operator==(const TextRun&) const = default;
};

class RichText {
 public:
  // Splits markup into runs; neighbouring text of the same style comes out as one run.
  static std::vector<TextRun> Parse(std::string_view markup);
  // Runs for text shown exactly as written (only line breaks are honoured).
  static std::vector<TextRun> Plain(std::string_view text);
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "grey", ...), any case.
  static std::optional<Color> ParseColor(std::string_view value);
  // The visible characters of the markup, tags removed, line breaks as "\n", sprites left out.
  static std::string VisibleText(std::string_view markup);
};

}  // namespace wf
