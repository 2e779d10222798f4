/*
 * Turns rich-text runs into pieces with an x position and lines with a top, height and baseline,
 * in design units. Build hands the runs to a Builder, which measures a font for each run, cuts the
 * text into items that know whether a line may break before them, places them line by line and
 * finally shifts the lines for alignment. These steps share the builder's members and must keep
 * that order: placing needs the item widths, and aligning needs the widest line. Pieces refer to
 * runs and lines by index, so neither list may be reordered afterwards.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/services/Utf8.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextStats.h"

namespace wf {

namespace {

// Largest font size a run may ask for, in design units.
constexpr float kMaxRunSize = 400.0f;
// Tolerance on the line width, so that text laid out at its own preferred width never wraps
// because of float rounding.
constexpr float kWidthEpsilon = 0.01f;
// Stands for an inline sprite when deciding where lines may break: it behaves like a Chinese
// character.
constexpr char32_t kObject = 0xFFFC;

// The plain space and the full-width one. A no-break space is not included, so it stays inside its
// word.
bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000; }

// Kana lie inside the first range. The full-width forms count too, so their punctuation reaches
// the break rules as Chinese text does.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) ||
         c == kObject;
}

// Punctuation that must not begin a line.
bool IsClosing(char32_t c) {
  switch (c) {
    case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')': case U']':
    case U'}': case U'%':
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1B:
    case 0xFF1A: case 0xFF09: case 0xFF3D: case 0xFF5D: case 0x3009: case 0x300B: case 0x300D:
    case 0x300F: case 0x3011: case 0x3015: case 0x3017: case 0x201D: case 0x2019: case 0x2026:
    case 0x30FC: case 0xFF05:
      return true;
    default:
      return false;
  }
}

// Punctuation that must not end a line.
bool IsOpening(char32_t c) {
  switch (c) {
    case U'(': case U'[': case U'{':
    case 0xFF08: case 0xFF3B: case 0xFF5B: case 0x3008: case 0x300A: case 0x300C: case 0x300E:
    case 0x3010: case 0x3014: case 0x3016: case 0x201C: case 0x2018:
      return true;
    default:
      return false;
  }
}

// ASCII letters without digits, so "well-known" may break after its hyphen while "3-4" stays
// whole.
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// Whether a line may end between two neighbouring characters.
bool CanBreak(char32_t before, char32_t after) {
  // The order of the tests matters. Refusing a break before a space keeps spaces at the end of the
  // line they follow. A break after a space is granted before punctuation is looked at, so "foo
  // (bar" can still wrap in front of the bracket.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  if (IsClosing(after) || IsOpening(before)) return false;
  if (IsCjk(before) || IsCjk(after)) return true;
  return before == U'-' && IsLetter(after);
}

// Font and vertical measures of one run, already divided back into design units. Without a font
// the measures stay 0, but size is still set, because sprites take their width from it.
struct RunMetrics {
  std::shared_ptr<Font> font;
  float size = 0.0f;
  FontStyle style = FontStyle::Regular;
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineSkip = 0.0f;
};

// A stretch of one run before it has a position. A newline item carries no text and uses its run
// just for the height of an empty line.
struct Item {
  TextPiece::Kind kind = TextPiece::Kind::Glyphs;
  std::uint32_t run = 0;
  std::string text;
  float width = 0.0f;
  bool breakBefore = false;
  bool newline = false;
};

// Serves one layout: the pen and line state start at zero and are not reset between runs of Run.
// It keeps references to the output, settings and face, which must outlive it.
class Builder {
 public:
  // Example for the measuring scale: font size 3 gives 16 / 3 = 5.33, whose log2 of 2.4 rounds up
  // to 3, so scale is 8 and the text is measured at 24 pixels.
  Builder(TextLayout::Fields& out, const TextLayoutSettings& settings, const FontFace& face)
      : out(out), settings(settings), face(face) {
    // Tiny sizes (world-space labels) are measured at a multiple, so that SDL_ttf works with
    // real pixel sizes; everything is divided back into design units.
    scale = settings.fontSize >= 8.0f ? 1.0f : std::exp2(std::ceil(std::log2(16.0f / std::max(settings.fontSize, 0.01f))));
    wrap = settings.maxWidth > 0.0f;
    maxWidth = settings.maxWidth + kWidthEpsilon;
  }

  void Run() {
    metrics.reserve(out.runs.size());
    // metrics[i] must describe runs[i], since items and pieces look both up with the same index.
    for (const TextRun& run : out.runs) metrics.push_back(Measure(run));
    base = Measure(TextRun{});
    CollectItems();
    PlaceItems();
    Align();
  }

 private:
  RunMetrics Measure(const TextRun& run) {
    RunMetrics m;
    m.size = TextLayout::RunSize(run, settings.fontSize);
    m.style = TextLayout::RunStyle(run, settings.style);
    const int px = std::max(1, static_cast<int>(std::lround(m.size * scale)));
    m.font = FontLibrary::Instance().GetFont(face, px, m.style);
    if (m.font) {
      m.ascent = static_cast<float>(m.font->Ascent()) / scale;
      m.descent = static_cast<float>(m.font->Descent()) / scale;
      m.lineSkip = static_cast<float>(m.font->LineSkip()) / scale;
    }
    return m;
  }

  float Width(std::uint32_t run, std::string_view text) const {
    const RunMetrics& m = metrics[run];
    return m.font ? static_cast<float>(m.font->MeasureWidth(text)) / scale : 0.0f;
  }

  // prev is carried from run to run, so a change of style in the middle of a word opens a new item
  // without a permitted break, and both halves wrap together.
  void CollectItems() {
    char32_t prev = 0;
    for (std::uint32_t r = 0; r < out.runs.size(); ++r) {
      const TextRun& run = out.runs[r];
      if (run.kind == TextRun::Kind::LineBreak) {
        Item item;
        item.run = r;
        item.newline = true;
        items.push_back(std::move(item));
        // With prev at 0 the first item after a line break has no break before it.
        prev = 0;
        continue;
      }
      if (run.kind == TextRun::Kind::Sprite) {
        Item item;
        item.kind = TextPiece::Kind::Sprite;
        item.run = r;
        item.text = run.text;
        float aspect = settings.spriteAspect ? settings.spriteAspect(run.text) : 0.0f;
        // Written as a negated comparison so that NaN is caught as well; such sprites get a square
        // place.
        if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
        item.width = metrics[r].size * aspect;
        item.breakBefore = prev != 0 && CanBreak(prev, kObject);
        items.push_back(std::move(item));
        prev = kObject;
        continue;
      }
      const std::string_view text = run.text;
      Item current;
      bool open = false;
      for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        char32_t cp = 0;
        Utf8::DecodeNext(text, offset, cp);
        const bool space = IsSpace(cp);
        const bool breakHere = prev != 0 && CanBreak(prev, cp);
        const TextPiece::Kind kind = space ? TextPiece::Kind::Space : TextPiece::Kind::Glyphs;
        // "Hi, 你好" becomes four items: "Hi,", the space, "你" and "好". The last two have
        // breakBefore set; the space does not, so it stays with "Hi,".
        if (!open || breakHere || kind != current.kind) {
          if (open) Flush(current);
          current = Item{};
          current.kind = kind;
          current.run = r;
          current.breakBefore = breakHere;
          open = true;
        }
        current.text.append(text.substr(start, offset - start));
        prev = cp;
      }
      if (open) Flush(current);
    }
  }

  void Flush(Item& item) {
    item.width = Width(item.run, item.text);
    items.push_back(std::move(item));
  }

  // Works on groups: an item and those after it up to the next permitted break or newline. A group
  // moves to the next line as a whole and is split only if it is too wide for a line.
  void PlaceItems() {
    std::size_t i = 0;
    bool endedWithNewline = false;
    while (i < items.size()) {
      if (items[i].newline) {
        FinishLine(items[i].run);
        endedWithNewline = true;
        ++i;
        continue;
      }
      endedWithNewline = false;
      std::size_t end = i + 1;
      while (end < items.size() && !items[end].newline && !items[end].breakBefore) ++end;
      // content leaves out the group's trailing spaces. With a limit of 100 and the pen at 50, a
      // word of 50 followed by a space of 10 still fits, and the space hangs over the edge.
      float content = 0.0f;
      float total = 0.0f;
      for (std::size_t k = i; k < end; ++k) {
        total += items[k].width;
        if (items[k].kind != TextPiece::Kind::Space) content = total;
      }
      if (wrap && hasContent && pen + content > maxWidth) FinishLine(items[i].run);
      // Tested again because FinishLine may just have put the pen back to 0.
      if (wrap && pen + content > maxWidth) {
        PlaceBroken(i, end);
      } else {
        for (std::size_t k = i; k < end; ++k) Place(items[k].kind, items[k].run, items[k].text, items[k].width);
      }
      i = end;
    }
    // Text ending in a line break gets one more, empty line: "a" and a break make two lines. No
    // items at all make no line.
    if (out.pieces.size() > lineStart || endedWithNewline) {
      FinishLine(items.empty() ? 0 : items.back().run);
    }
  }

  // A word wider than the line: as many characters as fit go on each line.
  void PlaceBroken(std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const Item& item = items[k];
      if (item.kind == TextPiece::Kind::Space) {
        Place(item.kind, item.run, item.text, item.width);
        continue;
      }
      if (item.kind == TextPiece::Kind::Sprite) {
        if (hasContent && pen + item.width > maxWidth) FinishLine(item.run);
        Place(item.kind, item.run, item.text, item.width);
        continue;
      }
      std::string rest = item.text;
      float restWidth = item.width;
      // With a limit of 100, a word of 25 characters each 10 wide is cut into 10, 10 and 5. The
      // last part leaves the pen at 50, and what follows continues on that line.
      while (!rest.empty()) {
        if (pen + restWidth <= maxWidth) {
          Place(item.kind, item.run, rest, restWidth);
          break;
        }
        const RunMetrics& m = metrics[item.run];
        const int room = static_cast<int>(std::floor((maxWidth - pen) * scale));
        std::size_t bytes = m.font ? m.font->FitBytes(rest, room) : 0;
        // Nothing fits here. A line with content is closed and the same text is tried on a fresh
        // one; otherwise one character is taken even if it sticks out, or the loop would not end.
        if (bytes == 0) {
          if (hasContent) {
            FinishLine(item.run);
            continue;
          }
          bytes = Utf8::NextOffset(rest, 0);
        }
        // SDL_ttf's fitting and its sizing round differently; trust the sizing, which is
        // what the line's width is made of.
        const std::size_t first = Utf8::NextOffset(rest, 0);
        // Stops at the first character, so every pass consumes something.
        while (bytes > first && pen + Width(item.run, std::string_view(rest).substr(0, bytes)) > maxWidth) {
          bytes = Utf8::PrevOffset(rest, bytes);
        }
        const std::string head = rest.substr(0, bytes);
        Place(item.kind, item.run, head, Width(item.run, head));
        rest.erase(0, bytes);
        if (rest.empty()) break;
        restWidth = Width(item.run, rest);
        FinishLine(item.run);
      }
    }
  }

  // The open line is not in out.lines yet, so the list's size is its index. lineWidth follows the
  // pen only for non-space pieces: spaces between words are counted once the next word is placed,
  // trailing ones are not.
  void Place(TextPiece::Kind kind, std::uint32_t run, const std::string& text, float width) {
    TextPiece piece;
    piece.kind = kind;
    piece.run = run;
    piece.text = text;
    piece.x = pen;
    piece.width = width;
    piece.size = metrics[run].size;
    piece.style = metrics[run].style;
    piece.line = static_cast<std::uint32_t>(out.lines.size());
    out.pieces.push_back(std::move(piece));
    pen += width;
    if (kind != TextPiece::Kind::Space) {
      hasContent = true;
      lineWidth = pen;
    }
  }

  // emptyRun gives an empty line the height of the size in force at its line break.
  void FinishLine(std::uint32_t emptyRun) {
    TextLine line;
    line.firstPiece = static_cast<std::uint32_t>(lineStart);
    line.pieceCount = static_cast<std::uint32_t>(out.pieces.size() - lineStart);
    float ascent = 0.0f;
    float descent = 0.0f;
    float skip = 0.0f;
    auto take = [&](const RunMetrics& m) {
      ascent = std::max(ascent, m.ascent);
      descent = std::max(descent, m.descent);
      skip = std::max(skip, m.lineSkip);
    };
    for (std::size_t p = lineStart; p < out.pieces.size(); ++p) take(metrics[out.pieces[p].run]);
    if (line.pieceCount == 0) take(emptyRun < metrics.size() ? metrics[emptyRun] : base);
    // Height beyond ascent and descent is split evenly above and below. Ascent 30, descent 8 and
    // skip 42 give height 42 and baseline 32.
    line.height = std::max(skip, ascent + descent);
    line.baseline = ascent + (line.height - ascent - descent) * 0.5f;
    line.width = lineWidth;
    // Spacing goes between lines, not above the first: two lines of 42 with spacing 4 have tops 0
    // and 46 and a block height of 88.
    if (!out.lines.empty()) y += settings.lineSpacing;
    line.top = y;
    y += line.height;
    out.lines.push_back(line);
    lineStart = out.pieces.size();
    pen = 0.0f;
    lineWidth = 0.0f;
    hasContent = false;
  }

  // Lines are aligned within the widest line, not within maxWidth. Next to a line of 100, one of
  // 60 moves by 20 when centred and by 40 when right-aligned. The shift is added to each piece's
  // x, so this must run once.
  void Align() {
    float width = 0.0f;
    for (const TextLine& line : out.lines) width = std::max(width, line.width);
    const float factor = settings.alignment == HorizontalAlignment::Left     ? 0.0f
                         : settings.alignment == HorizontalAlignment::Center ? 0.5f
                                                                              : 1.0f;
    for (TextLine& line : out.lines) {
      line.left = (width - line.width) * factor;
      for (std::uint32_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p) out.pieces[p].x += line.left;
    }
    out.size = Vec2(width, y);
  }

  TextLayout::Fields& out;
  const TextLayoutSettings& settings;
  const FontFace& face;
  float scale = 1.0f;
  bool wrap = false;
  float maxWidth = 0.0f;
  std::vector<RunMetrics> metrics;
  RunMetrics base;
  std::vector<Item> items;
  // Index of the open line's first piece; FinishLine moves it on and clears the three values
  // below.
  std::size_t lineStart = 0;
  float pen = 0.0f;
  float lineWidth = 0.0f;
  bool hasContent = false;
  float y = 0.0f;
};

}  // namespace

// With no face the layout keeps its runs but has no pieces or lines. The face is copied, so the
// result does not depend on the caller's pointer.
TextLayout TextLayout::Build(std::vector<TextRun> runs, const TextLayoutSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  TextLayout layout;
  layout.fields.runs = std::move(runs);
  const FontFace* face = settings.face != nullptr ? settings.face : FontLibrary::Instance().DefaultFace();
  if (face != nullptr) {
    layout.fields.face = *face;
    layout.fields.hasFace = true;
    Builder(layout.fields, settings, *face).Run();
  }
  TextStats::AddLayout(std::chrono::steady_clock::now() - started);
  return layout;
}

// The far edges are excluded, so a point where two pieces meet belongs to the right-hand one. The
// view points into this layout's runs and is valid only while they are.
std::string_view TextLayout::LinkAt(Vec2 point) const {
  for (const TextLine& line : fields.lines) {
    if (point.y < line.top || point.y >= line.top + line.height) continue;
    for (std::uint32_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p) {
      const TextPiece& piece = fields.pieces[p];
      if (point.x >= piece.x && point.x < piece.x + piece.width) return fields.runs[piece.run].link;
    }
  }
  return {};
}

// For size 40 and a baseline at 32 the centre is 18 and the box runs from -2 to 38, so a sprite
// can reach above the block.
Rect TextLayout::SpriteBox(const TextPiece& piece) const {
  const TextLine& line = fields.lines[piece.line];
  const float baseline = line.top + line.baseline;
  // Centred on the middle of a capital letter's height, which sits near 0.35 em above the baseline.
  const float centre = baseline - piece.size * 0.35f;
  return Rect(piece.x, centre - piece.size * 0.5f, piece.width, piece.size);
}

// A size of 5000 becomes 400. A size that is not finite falls back to fontSize, which is returned
// unclamped.
float TextLayout::RunSize(const TextRun& run, float fontSize) {
  const float size = run.SizeFor(fontSize);
  if (!std::isfinite(size)) return fontSize;
  return std::clamp(size, 0.5f, kMaxRunSize);
}

// Styles are combined as bits, so a run can add bold or italic to the base style but cannot remove
// them.
FontStyle TextLayout::RunStyle(const TextRun& run, FontStyle base) {
  int style = static_cast<int>(base);
  if (run.bold) style |= static_cast<int>(FontStyle::Bold);
  if (run.italic) style |= static_cast<int>(FontStyle::Italic);
  return static_cast<FontStyle>(style);
}

}  // namespace wf
