#pragma once
// Lines and positions of rich text: measures every stretch with SDL_ttf, wraps at spaces and
// between Chinese characters (never before closing punctuation such as "，。！？" or after
// opening punctuation), breaks a word that is wider than the line on its own, and aligns the
// lines. Works in design units with y going DOWN from the block's top-left corner; the label
// turns that into its own y-up space. Needs no renderer.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"

namespace wf {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
  // Null: the library's default face; no face at all gives an empty layout.
  const FontFace* face = nullptr;
  float fontSize = 36.0f;
  FontStyle style = FontStyle::Regular;
  // Lines wrap when this is above zero.
  float maxWidth = 0.0f;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  // Extra design units between two lines.
  float lineSpacing = 0.0f;
  // Width over height of the named inline sprite; 0 (or no function) for an unknown sprite,
  // which then keeps a square place and draws nothing.
  std::function<float(std::string_view name)> spriteAspect;
};

// One stretch of one line in one style: some characters, the spaces after them, or a sprite.
struct TextPiece {
  enum class Kind { Glyphs, Space, Sprite };

  Kind kind = Kind::Glyphs;
  std::uint32_t run = 0;
  // Glyphs and Space: the characters; Sprite: the sprite's name.
  std::string text;
  float x = 0.0f;
  float width = 0.0f;
  // Design size of the run's font.
  float size = 0.0f;
  FontStyle style = FontStyle::Regular;
  std::uint32_t line = 0;
};

struct TextLine {
  float top = 0.0f;
  float height = 0.0f;
  // Distance from the line's top to its baseline.
  float baseline = 0.0f;
  float left = 0.0f;
  // Width of the line's content; spaces at its end do not count.
  float width = 0.0f;
  std::uint32_t firstPiece = 0;
  std::uint32_t pieceCount = 0;
};

class TextLayout {
 public:
  // What Build produces; kept together so the builder can fill it in one place.
  struct Fields {
    std::vector<TextRun> runs;
    std::vector<TextPiece> pieces;
    std::vector<TextLine> lines;
    Vec2 size;
    FontFace face;
    bool hasFace = false;
  };

  TextLayout() = default;
  // Counts one layout in TextStats.
  static TextLayout Build(std::vector<TextRun> runs, const TextLayoutSettings& settings);

  const std::vector<TextRun>& Runs() const { return fields.runs; }
  const std::vector<TextPiece>& Pieces() const { return fields.pieces; }
  const std::vector<TextLine>& Lines() const { return fields.lines; }
  // The block holding every line: widest line by the sum of line heights and spacings.
  Vec2 Size() const { return fields.size; }
  // The face the layout measured with; null when no font could be found.
  const FontFace* Face() const { return fields.hasFace ? &fields.face : nullptr; }

  // The link of the stretch at this point of the block (y down from its top), empty if none.
  std::string_view LinkAt(Vec2 point) const;
  // Where the sprite sits, in block space (x, y = its top-left corner): a square of the run's size (widened by the sprite's
  // aspect) centred on the text.
  Rect SpriteBox(const TextPiece& piece) const;

  // Design size of a font for a run, the same in layout and raster: clamped so that a typing
  // error in a size tag cannot ask for an enormous font.
  static float RunSize(const TextRun& run, float fontSize);
  static FontStyle RunStyle(const TextRun& run, FontStyle base);

 private:
  Fields fields;
};

}  // namespace wf
