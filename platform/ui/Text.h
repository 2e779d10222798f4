#pragma once
// A label: rich text (colour, size, underline, bold, italic, links, inline sprites) laid out in
// the object's RectTransform and drawn from one cached picture. The picture is made again only
// when something that shows in it changes: the text, the font size or style, the wrap width,
// the alignment, the colour (not its alpha), the outline or the scale it is drawn at. A label
// that does not change costs no layout and no raster from frame to frame.
//
// The font comes from FontLibrary (fontconfig; one face for Chinese and English). Text is laid
// out in local units and drawn at the pixel size it has on screen, so it stays crisp when the
// canvas is scaled. Inline sprites come from a sprite-sheet lookup that the game registers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Graphic.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Font.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextLayout.h"

namespace wf {

class Sprite;
class Texture;

class Text : public Graphic, public ILayoutElement {
 public:
  // Answers the sprite for a sprite tag's name, or null when the sheet has none of that name.
  using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

  // The sheet of every label without one of its own. Labels lay out again on their next use.
  static void SetDefaultSpriteSheet(SpriteLookup lookup);
  void SetSpriteSheet(SpriteLookup lookup);

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  // With rich text off, tags are shown as written.
  bool IsRichText() const { return richText; }
  void SetRichText(bool value);

  // In local units (design units on a canvas).
  float GetFontSize() const { return fontSize; }
  void SetFontSize(float value);
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value);
  // Null: FontLibrary's default face.
  void SetFontFace(std::optional<FontFace> face);

  HorizontalAlignment GetHorizontalAlignment() const { return horizontal; }
  VerticalAlignment GetVerticalAlignment() const { return vertical; }
  void SetAlignment(HorizontalAlignment h, VerticalAlignment v);
  // Wrap lines at the RectTransform's width (on by default); off keeps each paragraph on one line.
  bool IsWrapping() const { return wrapping; }
  void SetWrapping(bool value);
  // Extra local units between lines.
  float GetLineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value);

  Color GetOutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color value);
  // How much the outline thickens each stroke, as a fraction of the font size, half on each
  // side (0.1 at size 40 puts 2 units of outline around every stroke); 0: none. Clamped to [0, 1].
  float GetOutlineWidth() const { return outlineWidth; }
  void SetOutlineWidth(float value);

  // The size of the text laid out with lines no wider than maxWidth (no limit when maxWidth is
  // 0 or less): what an auto-sized box (toast, tooltip) needs to hold it.
  Vec2 GetPreferredSize(float maxWidth);
  // The layout-element query of layout groups and size fitters: the size with the width limit
  // set below.
  Vec2 GetPreferredSize() override;
  float GetMaxPreferredWidth() const { return maxPreferredWidth; }
  void SetMaxPreferredWidth(float value);

  // The id of the link whose text lies under the point (design units, as pointer events give
  // it), or the empty string.
  std::string GetLinkAt(Vec2 designPoint);

  // The laid-out block inside the RectTransform, in local units (lower-left corner, y up).
  Rect GetTextBounds();
  // The layout for the current settings, made now if anything changed.
  const TextLayout& GetLayout();
  // How many layouts this label has made (for tests: nothing changes, nothing is laid out).
  std::uint64_t LayoutCount() const { return layoutCount; }
  std::uint64_t RasterCount() const { return rasterCount; }

  void Draw(RenderContext& ctx) override;

 private:
  TextLayoutSettings Settings(float maxWidth) const;
  float WrapWidth() const;
  void ContentChanged();
  void EnsureLayout();
  void EnsureRaster(float scale);
  float ChooseScale(const Affine2D& matrix);
  Vec2 BlockTopLeft(const Rect& rect) const;
  const std::shared_ptr<Texture>& ShadowTexture();

  std::string text;
  bool richText = true;
  float fontSize = 36.0f;
  FontStyle fontStyle = FontStyle::Regular;
  std::optional<FontFace> face;
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;
  bool wrapping = true;
  float lineSpacing = 0.0f;
  Color outlineColor = Color::Black();
  float outlineWidth = 0.0f;
  float maxPreferredWidth = 0.0f;
  SpriteLookup spriteSheet;

  // Parsed once per text; layouts copy them.
  std::vector<TextRun> runs;
  bool runsDirty = true;
  // Bumped by every change that alters the lines; the caches below remember the one they saw.
  std::uint64_t contentVersion = 1;

  TextLayout layout;
  std::uint64_t layoutVersion = 0;
  float layoutWrapWidth = -1.0f;
  std::uint64_t layoutSheetVersion = 0;
  std::vector<std::shared_ptr<Sprite>> layoutSprites;

  struct Preferred {
    std::uint64_t version = 0;
    std::uint64_t sheetVersion = 0;
    float maxWidth = 0.0f;
    Vec2 size;
  };
  std::optional<Preferred> preferred;

  std::shared_ptr<Texture> texture;
  std::shared_ptr<Texture> shadowTexture;
  int texturePadding = 0;
  bool rasterDirty = true;
  float rasterScale = 0.0f;
  float lastMatrixScale = 0.0f;
  Color rasterColor;
  Mesh scratch;

  std::uint64_t layoutCount = 0;
  std::uint64_t rasterCount = 0;
};

}  // namespace wf
