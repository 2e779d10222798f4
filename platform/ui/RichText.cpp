/*
 * Turns marked-up text into a flat list of styled runs. Parse repairs the UTF-8 and hands the
 * string to a Parser, which goes through it from left to right, appending plain stretches and
 * passing tag bodies through TagReader to ApplyTag. Open tags are held in one stack or counter per
 * kind, so tags of different kinds may overlap without proper nesting, and each new run copies the
 * style in force at that moment. A tag that is refused costs nothing but its '<', which is
 * appended as text before scanning goes on behind it.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/services/Utf8.h"

namespace wf {

namespace {

// Longest tag we look for; a '<' with no '>' this close is an ordinary character.
constexpr std::size_t kMaxTagLength = 256;
// Sizes beyond this are taken as a typing error rather than a wish for giant text.
constexpr float kMaxSizeValue = 10000.0f;

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

constexpr std::array<NamedColor, 16> kNamedColors{{
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000}, {"green", 0x00FF00},
    {"blue", 0x0000FF}, {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
    {"grey", 0x808080}, {"gray", 0x808080}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF},
    {"brown", 0xA52A2A}, {"pink", 0xFFC0CB}, {"lightblue", 0xADD8E6}, {"gold", 0xFFD700},
}};

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters: bytes of multi-byte UTF-8 characters are negative where char is signed, and
  // std::tolower is undefined for such values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Attribute {
  std::string name;
  std::string value;
  bool hasValue = false;
};

// The inside of one tag: "/name", "#hex", or "name[=value] (attr[=value])*".
struct Tag {
  bool closing = false;
  std::string name;
  std::string value;
  bool hasValue = false;
  std::vector<Attribute> attributes;

  // Expects attr in lower case, as the reader stores names lowered. If an attribute is repeated,
  // the first one counts.
  const Attribute* Find(std::string_view attr) const {
    for (const Attribute& a : attributes) {
      if (a.name == attr) return &a;
    }
    return nullptr;
  }
};

// Reads the text between '<' and '>' with pos as a cursor that only moves forward, so a reader
// serves for one Read. A character that fits nowhere makes Read return nullopt, and the whole tag
// then stays visible as text.
class TagReader {
 public:
  explicit TagReader(std::string_view body) : body(body) {}

  std::optional<Tag> Read() {
    Tag tag;
    if (Peek() == '/') {
      ++pos;
      tag.closing = true;
    }
    if (!tag.closing && Peek() == '#') {
      tag.name = "#";
      // The rest of the body is taken unchecked, spaces included; ParseColor later turns down
      // whatever is not a hex digit.
      tag.value = std::string(body.substr(pos + 1));
      tag.hasValue = true;
      return tag;
    }
    tag.name = Lower(ReadName());
    if (tag.name.empty()) return std::nullopt;
    if (tag.closing) {
      SkipSpaces();
      // A closing tag may carry trailing spaces but nothing else: "/b " is read, "/color=red" is
      // not.
      return AtEnd() ? std::optional<Tag>(tag) : std::nullopt;
    }
    SkipSpaces();
    if (Peek() == '=') {
      ++pos;
      SkipSpaces();
      if (!ReadValue(tag.value)) return std::nullopt;
      tag.hasValue = true;
    }
    while (true) {
      SkipSpaces();
      if (AtEnd()) break;
      // A slash is accepted only as the very last character, the self-closing form "br/".
      if (Peek() == '/' && pos + 1 == body.size()) {
        ++pos;
        break;
      }
      // Attributes must be set off by a space, so name="a"index=1 is refused. The tag name has
      // been read by now, so pos is at least 1.
      if (!IsSpace(body[pos - 1])) return std::nullopt;
      Attribute attr;
      attr.name = Lower(ReadName());
      if (attr.name.empty()) return std::nullopt;
      SkipSpaces();
      if (Peek() == '=') {
        ++pos;
        SkipSpaces();
        if (!ReadValue(attr.value)) return std::nullopt;
        attr.hasValue = true;
      }
      tag.attributes.push_back(std::move(attr));
    }
    return tag;
  }

 private:
  // The '\0' at the end matches none of the characters callers compare with, so they need no
  // separate end check.
  char Peek() const { return pos < body.size() ? body[pos] : '\0'; }
  bool AtEnd() const { return pos >= body.size(); }
  void SkipSpaces() {
    while (!AtEnd() && IsSpace(body[pos])) ++pos;
  }
  std::string_view ReadName() {
    const std::size_t start = pos;
    while (!AtEnd()) {
      const unsigned char c = static_cast<unsigned char>(body[pos]);
      // The first character must be a letter; digits, '-' and '_' are allowed only after it.
      const bool ok = std::isalpha(c) || (pos > start && (std::isdigit(c) || c == '-' || c == '_'));
      if (!ok) break;
      ++pos;
    }
    return body.substr(start, pos - start);
  }
  bool ReadValue(std::string& out) {
    const char quote = Peek();
    if (quote == '"' || quote == '\'') {
      // A quoted value ends at the same kind of quote and has no escapes, so the other kind can
      // stand inside it. Unlike an unquoted value, it may be empty.
      const std::size_t close = body.find(quote, pos + 1);
      if (close == std::string_view::npos) return false;
      out = std::string(body.substr(pos + 1, close - pos - 1));
      pos = close + 1;
      return true;
    }
    const std::size_t start = pos;
    while (!AtEnd() && !IsSpace(body[pos])) {
      // Leaves a final slash for Read to take as the self-closing mark: "sprite=star/" gives
      // "star", while "a/b" keeps its slash.
      if (body[pos] == '/' && pos + 1 == body.size()) break;
      ++pos;
    }
    out = std::string(body.substr(start, pos - start));
    return !out.empty();
  }

  std::string_view body;
  std::size_t pos = 0;
};

std::optional<float> ParseNumber(std::string_view s) {
  // std::from_chars accepts a leading '-' but not a '+'.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string has to be used up, so "12x" fails; std::isfinite drops "inf" and "nan", which
  // from_chars does parse.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

struct SizeState {
  float scale = 1.0f;
  float offset = 0.0f;
};

// "120%", "1.5em", "36", "36px", "+4", "-4px".
std::optional<SizeState> ParseSize(std::string_view raw, SizeState current) {
  const std::string value = Lower(raw);
  std::string_view v = value;
  // A leading sign means a change to the current size. It is combined only with plain or px
  // numbers, hence the early returns for % and em.
  const bool relative = !v.empty() && (v.front() == '+' || v.front() == '-');
  if (EndsWith(v, "%")) {
    if (relative) return std::nullopt;
    const auto n = ParseNumber(v.substr(0, v.size() - 1));
    if (!n || *n <= 0.0f || *n > kMaxSizeValue) return std::nullopt;
    // Replaces the current size rather than multiplying it: 50% inside 50% is still half the
    // label's size, not a quarter.
    return SizeState{*n / 100.0f, 0.0f};
  }
  if (EndsWith(v, "em")) {
    if (relative) return std::nullopt;
    const auto n = ParseNumber(v.substr(0, v.size() - 2));
    // One em equals 100%, so this limit of 100 em matches the limit for percentages.
    if (!n || *n <= 0.0f || *n > kMaxSizeValue / 100.0f) return std::nullopt;
    return SizeState{*n, 0.0f};
  }
  if (EndsWith(v, "px")) v.remove_suffix(2);
  const auto n = ParseNumber(v);
  if (!n || std::fabs(*n) > kMaxSizeValue) return std::nullopt;
  // Keeps the scale and adds up offsets: "+4" inside "120%" gives scale 1.2 and offset 4, so a
  // label of size 30 gets 30 * 1.2 + 4 = 40.
  if (relative) return SizeState{current.scale, current.offset + *n};
  if (*n <= 0.0f) return std::nullopt;
  // With scale 0 the label's font size drops out of SizeFor, leaving just the offset.
  return SizeState{0.0f, *n};
}

bool IsKnownToggle(std::string_view name) { return name == "b" || name == "i" || name == "u" || name == "s"; }

// Holds the open tags and the runs made so far. Run moves the result out and does not reset the
// state, so each parse needs a new Parser.
class Parser {
 public:
  std::vector<TextRun> Run(std::string_view markup) {
    std::size_t i = 0;
    while (i < markup.size()) {
      const char c = markup[i];
      if (noparse) {
        // While noparse is on, tags are not looked at; everything up to the closer is text.
        // Without a closer, that is the rest of the markup.
        const std::size_t end = FindNoparseEnd(markup, i);
        AppendText(markup.substr(i, end - i));
        if (end >= markup.size()) break;
        noparse = false;
        i = end + std::string_view("</noparse>").size();
        continue;
      }
      if (c == '<') {
        const std::size_t close = FindTagEnd(markup, i);
        // ApplyTag returns false only before it has changed any state, so a refused tag leaves no
        // trace in the style.
        if (close != std::string_view::npos && ApplyTag(markup.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
        // Only the '<' is consumed here. The characters behind it are scanned again as ordinary
        // text and AppendChars joins them on, so "1 < 2" still ends up as one run.
        AppendText("<");
        ++i;
        continue;
      }
      const std::size_t next = markup.find('<', i);
      const std::size_t stop = next == std::string_view::npos ? markup.size() : next;
      AppendText(markup.substr(i, stop - i));
      i = stop;
    }
    return std::move(runs);
  }

 private:
  static std::size_t FindTagEnd(std::string_view s, std::size_t open) {
    char quote = '\0';
    // The limit keeps the search short for each '<', so text full of them does not rescan the
    // whole string every time.
    const std::size_t limit = std::min(s.size(), open + kMaxTagLength);
    for (std::size_t j = open + 1; j < limit; ++j) {
      const char c = s[j];
      if (c == '\n' || c == '\r') return std::string_view::npos;
      if (quote != '\0') {
        // Inside quotes '<' and '>' are plain characters, which lets an attribute value contain
        // them. A quote left open finds no end, so the tag is not recognised.
        if (c == quote) quote = '\0';
        continue;
      }
      if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '<') {
        // A second '<' ends the attempt, so in "a < b <i>" the first one becomes text and the real
        // tag is still found.
        return std::string_view::npos;
      } else if (c == '>') {
        return j;
      }
    }
    return std::string_view::npos;
  }

  static std::size_t FindNoparseEnd(std::string_view s, std::size_t from) {
    constexpr std::string_view kEnd = "</noparse>";
    for (std::size_t j = from; j + kEnd.size() <= s.size(); ++j) {
      // Comparing with '<' first avoids building a lowered copy at every position.
      if (s[j] == '<' && Lower(s.substr(j, kEnd.size())) == kEnd) return j;
    }
    return s.size();
  }

  bool ApplyTag(std::string_view body) {
    const std::optional<Tag> parsed = TagReader(body).Read();
    if (!parsed) return false;
    const Tag& tag = *parsed;
    if (tag.closing) return ApplyClosing(tag.name);
    if (IsKnownToggle(tag.name)) {
      if (tag.hasValue || !tag.attributes.empty()) return false;
      // Counted rather than set, so that with two nested bold tags the text stays bold until the
      // second one is closed.
      ++Toggle(tag.name);
      return true;
    }
    if (tag.name == "#") {
      // The reader split off the '#', and ParseColor needs it to tell hex digits from a colour
      // name.
      const auto color = RichText::ParseColor("#" + tag.value);
      if (!color) return false;
      colors.push_back(*color);
      return true;
    }
    if (tag.name == "color") {
      if (!tag.hasValue) return false;
      const auto color = RichText::ParseColor(tag.value);
      if (!color) return false;
      colors.push_back(*color);
      return true;
    }
    if (tag.name == "size") {
      if (!tag.hasValue) return false;
      const auto size = ParseSize(tag.value, CurrentSize());
      if (!size) return false;
      sizes.push_back(*size);
      return true;
    }
    if (tag.name == "link") {
      if (!tag.hasValue) return false;
      links.push_back(tag.value);
      return true;
    }
    if (tag.name == "sprite") return ApplySprite(tag);
    if (tag.name == "br") {
      if (tag.hasValue || !tag.attributes.empty()) return false;
      // A line break carries the current style too, so it has a size and colour even on an empty
      // line.
      TextRun run = Style();
      run.kind = TextRun::Kind::LineBreak;
      runs.push_back(std::move(run));
      return true;
    }
    if (tag.name == "noparse") {
      if (tag.hasValue || !tag.attributes.empty()) return false;
      noparse = true;
      return true;
    }
    return false;
  }

  // A known closing tag with nothing left to close is swallowed, so stray closers from
  // concatenated texts do not show up as characters.
  bool ApplyClosing(const std::string& name) {
    if (IsKnownToggle(name)) {
      int& count = Toggle(name);
      if (count > 0) --count;
      return true;
    }
    if (name == "color") return Pop(colors);
    if (name == "size") return Pop(sizes);
    if (name == "link") return Pop(links);
    // A stray noparse closer is swallowed as well. Other names return false and stay visible.
    return name == "noparse";
  }

  bool ApplySprite(const Tag& tag) {
    std::string name;
    // The short form "sprite=star" counts only without name or index attributes; where they are
    // present, name is tried before index and the short value is ignored.
    if (tag.hasValue && !tag.Find("name") && !tag.Find("index")) {
      name = tag.value;
    } else if (const Attribute* a = tag.Find("name"); a && a->hasValue) {
      name = a->value;
    } else if (const Attribute* idx = tag.Find("index"); idx && idx->hasValue) {
      const auto n = ParseNumber(idx->value);
      if (!n || *n < 0.0f || *n != std::floor(*n)) return false;
      // The index is only checked to be a whole number of at least 0; the run keeps it as written,
      // so "07" stays "07".
      name = idx->value;
    }
    if (name.empty()) return false;
    TextRun run = Style();
    run.kind = TextRun::Kind::Sprite;
    run.text = std::move(name);
    runs.push_back(std::move(run));
    return true;
  }

  template <typename T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  int& Toggle(std::string_view name) {
    if (name == "b") return bold;
    if (name == "i") return italic;
    if (name == "u") return underline;
    return strike;
  }

  SizeState CurrentSize() const { return sizes.empty() ? SizeState{} : sizes.back(); }

  TextRun Style() const {
    // Takes the innermost colour, size and link, and treats a toggle as on while its counter is
    // above zero. With no open tags this equals a default TextRun.
    TextRun run;
    if (!colors.empty()) run.color = colors.back();
    const SizeState size = CurrentSize();
    run.sizeScale = size.scale;
    run.sizeOffset = size.offset;
    run.bold = bold > 0;
    run.italic = italic > 0;
    run.underline = underline > 0;
    run.strikethrough = strike > 0;
    if (!links.empty()) run.link = links.back();
    return run;
  }

  void AppendText(std::string_view text) {
    std::size_t start = 0;
    // Runs one step past the end so that the last stretch is appended by the same code.
    for (std::size_t j = 0; j <= text.size(); ++j) {
      const bool end = j == text.size();
      // '\r' also ends a stretch but adds nothing, so "\r\n" gives a single line break.
      if (!end && text[j] != '\n' && text[j] != '\r' && text[j] != '\t') continue;
      AppendChars(text.substr(start, j - start));
      if (!end) {
        if (text[j] == '\n') {
          TextRun run = Style();
          run.kind = TextRun::Kind::LineBreak;
          runs.push_back(std::move(run));
        } else if (text[j] == '\t') {
          AppendChars(" ");
        }
      }
      start = j + 1;
    }
  }

  void AppendChars(std::string_view chars) {
    if (chars.empty()) return;
    TextRun style = Style();
    // Runs are merged by look, not by tags: an empty bold pair between two words leaves them in
    // one run. A sprite or line break in between keeps them apart.
    if (!runs.empty() && runs.back().kind == TextRun::Kind::Text && runs.back().SameStyle(style)) {
      runs.back().text.append(chars);
      return;
    }
    style.text = std::string(chars);
    runs.push_back(std::move(style));
  }

  std::vector<TextRun> runs;
  std::vector<Color> colors;
  std::vector<SizeState> sizes;
  std::vector<std::string> links;
  int bold = 0;
  int italic = 0;
  int underline = 0;
  int strike = 0;
  bool noparse = false;
};

}  // namespace

float TextRun::SizeFor(float fontSize) const { return fontSize * sizeScale + sizeOffset; }

bool TextRun::SameStyle(const TextRun& other) const {
  // Leaves out kind and text, so a caller that merges runs has to check kind itself.
  return color == other.color && sizeScale == other.sizeScale && sizeOffset == other.sizeOffset &&
         bold == other.bold && italic == other.italic && underline == other.underline &&
         strikethrough == other.strikethrough && link == other.link;
}

// Malformed UTF-8 becomes U+FFFD here, so nothing downstream (layout, SDL_ttf) sees bad bytes.
std::vector<TextRun> RichText::Parse(std::string_view markup) {
  if (!Utf8::IsValid(markup)) return Parser().Run(Utf8::Sanitize(markup));
  return Parser().Run(markup);
}

std::vector<TextRun> RichText::Plain(std::string_view raw) {
  // The sanitized copy is made only for malformed input. It must outlive text, which may be a view
  // into it.
  const std::string sanitized = Utf8::IsValid(raw) ? std::string() : Utf8::Sanitize(raw);
  const std::string_view text = sanitized.empty() ? raw : std::string_view(sanitized);
  std::vector<TextRun> runs;
  std::size_t start = 0;
  for (std::size_t j = 0; j <= text.size(); ++j) {
    // As in AppendText, the step past the end flushes the last line. Empty lines give no text run,
    // so "a\n\nb" becomes a, break, break, b.
    if (j < text.size() && text[j] != '\n') continue;
    std::string line(text.substr(start, j - start));
    std::erase(line, '\r');
    std::replace(line.begin(), line.end(), '\t', ' ');
    if (!line.empty()) {
      TextRun run;
      run.text = std::move(line);
      runs.push_back(std::move(run));
    }
    if (j < text.size()) {
      TextRun br;
      br.kind = TextRun::Kind::LineBreak;
      runs.push_back(std::move(br));
    }
    start = j + 1;
  }
  return runs;
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    // Checked up front because HexDigit's -1 would otherwise flow into the channel arithmetic.
    for (char c : hex) {
      if (HexDigit(c) < 0) return std::nullopt;
    }
    auto channel = [&](std::size_t index, std::size_t digits) {
      // Multiplying by 17 doubles the digit: F becomes 255 and 8 becomes 136 (0x88), so "#F80"
      // means "#FF8800".
      if (digits == 1) return static_cast<float>(HexDigit(hex[index]) * 17) / 255.0f;
      return static_cast<float>(HexDigit(hex[index * 2]) * 16 + HexDigit(hex[index * 2 + 1])) / 255.0f;
    };
    switch (hex.size()) {
      case 3: return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1.0f};
      case 4: return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
      case 6: return Color{channel(0, 2), channel(1, 2), channel(2, 2), 1.0f};
      case 8: return Color{channel(0, 2), channel(1, 2), channel(2, 2), channel(3, 2)};
      default: return std::nullopt;
    }
  }
  const std::string name = Lower(value);
  for (const NamedColor& named : kNamedColors) {
    if (named.name == name) return Color::FromRgb(named.rgb);
  }
  return std::nullopt;
}

std::string RichText::VisibleText(std::string_view markup) {
  std::string out;
  for (const TextRun& run : Parse(markup)) {
    if (run.kind == TextRun::Kind::Text) out += run.text;
    if (run.kind == TextRun::Kind::LineBreak) out += '\n';
  }
  return out;
}

}  // namespace wf
