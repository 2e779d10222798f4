/*
 * Draws a label in stages that are each cached: text to runs, runs to a layout, layout to a
 * picture in a texture. Setters only mark stages as outdated; EnsureLayout and EnsureRaster redo
 * them when a result is needed. The layout must be current before a scale is chosen or the picture
 * made, since both read it. Draw runs the stages in that order, puts the picture on a quad, and
 * then adds the inline sprites from their own textures.
 */
#include "platform/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextRaster.h"

namespace wf {

namespace {

// Largest side of a label's picture, in pixels; longer texts are drawn at a smaller scale
// rather than failing to upload.
constexpr float kMaxTextureSide = 8192.0f;
// A label drawn at a scale within this ratio of its picture's scale keeps the picture while
// the scale keeps changing (a zoom animation); once the scale holds still, the picture is
// remade at the exact scale.
constexpr float kScaleSlack = 1.25f;
// Pictures below this scale are not worth the detail: tiny labels share it.
constexpr float kMinScale = 0.25f;

Text::SpriteLookup& DefaultSheet() {
  static Text::SpriteLookup sheet;
  return sheet;
}

// One counter for all labels: raising it outdates each layout that recorded the old number, so no
// list of labels is needed when the default sheet is replaced.
std::uint64_t& SheetVersion() {
  static std::uint64_t version = 1;
  return version;
}

float Factor(HorizontalAlignment a) {
  return a == HorizontalAlignment::Left ? 0.0f : a == HorizontalAlignment::Center ? 0.5f : 1.0f;
}

float Factor(VerticalAlignment a) {
  return a == VerticalAlignment::Top ? 0.0f : a == VerticalAlignment::Middle ? 0.5f : 1.0f;
}

// Alpha is left out because Draw applies it through the quad's tint, so fading a label does not
// remake its picture.
bool SameRgb(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

void Text::SetDefaultSpriteSheet(SpriteLookup lookup) {
  DefaultSheet() = std::move(lookup);
  ++SheetVersion();
}

void Text::SetSpriteSheet(SpriteLookup lookup) {
  spriteSheet = std::move(lookup);
  ContentChanged();
}

void Text::SetText(std::string_view value) {
  if (value == text) return;
  text = std::string(value);
  runsDirty = true;
  ContentChanged();
}

void Text::SetRichText(bool value) {
  if (value == richText) return;
  richText = value;
  runsDirty = true;
  ContentChanged();
}

void Text::SetFontSize(float value) {
  if (!std::isfinite(value) || value <= 0.0f || value == fontSize) return;
  fontSize = value;
  ContentChanged();
}

void Text::SetFontStyle(FontStyle value) {
  if (value == fontStyle) return;
  fontStyle = value;
  ContentChanged();
}

void Text::SetFontFace(std::optional<FontFace> value) {
  if (value == face) return;
  face = std::move(value);
  ContentChanged();
}

void Text::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
  vertical = v;
  // Vertical alignment only shifts the finished block in BlockTopLeft; horizontal alignment is an
  // input of the layout and needs a new one.
  if (h == horizontal) return;
  horizontal = h;
  ContentChanged();
}

void Text::SetWrapping(bool value) {
  if (value == wrapping) return;
  wrapping = value;
  ContentChanged();
}

void Text::SetLineSpacing(float value) {
  if (!std::isfinite(value) || value == lineSpacing) return;
  lineSpacing = value;
  ContentChanged();
}

void Text::SetOutlineColor(Color value) {
  if (value == outlineColor) return;
  outlineColor = value;
  if (outlineWidth > 0.0f) rasterDirty = true;
}

void Text::SetOutlineWidth(float value) {
  value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  if (value == outlineWidth) return;
  outlineWidth = value;
  rasterDirty = true;
}

void Text::SetMaxPreferredWidth(float value) { maxPreferredWidth = std::isfinite(value) ? value : 0.0f; }

// The layout and the remembered preferred size both store the version they were made with, so one
// increment outdates both.
void Text::ContentChanged() {
  ++contentVersion;
  rasterDirty = true;
}

float Text::WrapWidth() const {
  if (!wrapping) return 0.0f;
  const RectTransform* rt = GetRectTransform();
  // A zero-width box would wrap after every character; treat it as no box at all.
  return rt != nullptr && rt->GetSize().x > 0.0f ? rt->GetSize().x : 0.0f;
}

TextLayoutSettings Text::Settings(float maxWidth) const {
  TextLayoutSettings settings;
  settings.face = face ? &*face : nullptr;
  settings.fontSize = fontSize;
  settings.style = fontStyle;
  settings.maxWidth = maxWidth;
  settings.alignment = horizontal;
  settings.lineSpacing = lineSpacing;
  // The lambda below and settings.face refer to data held by the label or the shared default, not
  // to copies. The settings must therefore be used at once, as both callers do by passing them
  // straight to TextLayout::Build.
  const SpriteLookup& sheet = spriteSheet ? spriteSheet : DefaultSheet();
  if (sheet) {
    settings.spriteAspect = [&sheet](std::string_view name) {
      const std::shared_ptr<Sprite> sprite = sheet(name);
      if (!sprite || sprite->Size().y <= 0.0f) return 0.0f;
      return sprite->Size().x / sprite->Size().y;
    };
  }
  return settings;
}

void Text::EnsureLayout() {
  const float wrapWidth = WrapWidth();
  // Resizing the box costs a new layout only with wrapping on, since WrapWidth is 0 otherwise.
  if (layoutVersion == contentVersion && layoutWrapWidth == wrapWidth && layoutSheetVersion == SheetVersion()) return;
  if (runsDirty) {
    runs = richText ? RichText::Parse(text) : RichText::Plain(text);
    runsDirty = false;
  }
  layout = TextLayout::Build(runs, Settings(wrapWidth));
  ++layoutCount;
  layoutVersion = contentVersion;
  layoutWrapWidth = wrapWidth;
  layoutSheetVersion = SheetVersion();
  layoutSprites.clear();
  const SpriteLookup& sheet = spriteSheet ? spriteSheet : DefaultSheet();
  for (const TextPiece& piece : layout.Pieces()) {
    // Holds one entry per sprite piece, in piece order. A sprite that is not found keeps its place
    // as null, because Draw pairs the two lists by counting.
    if (piece.kind == TextPiece::Kind::Sprite) layoutSprites.push_back(sheet ? sheet(piece.text) : nullptr);
  }
  // A new width or default sheet gets here without ContentChanged, so the picture must be outdated
  // here too.
  rasterDirty = true;
}

const TextLayout& Text::GetLayout() {
  EnsureLayout();
  return layout;
}

Vec2 Text::GetPreferredSize(float maxWidth) {
  if (!std::isfinite(maxWidth) || maxWidth < 0.0f) maxWidth = 0.0f;
  // The label's own layout answers when it was made with the same limit.
  if (maxWidth == WrapWidth()) return GetLayout().Size();
  if (preferred && preferred->version == contentVersion && preferred->sheetVersion == SheetVersion() &&
      preferred->maxWidth == maxWidth) {
    return preferred->size;
  }
  // The runs are shared with EnsureLayout. Clearing the flag here does not hide the change from
  // it, because it compares contentVersion as well.
  if (runsDirty) {
    runs = richText ? RichText::Parse(text) : RichText::Plain(text);
    runsDirty = false;
  }
  const Vec2 size = TextLayout::Build(runs, Settings(maxWidth)).Size();
  ++layoutCount;
  preferred = Preferred{contentVersion, SheetVersion(), maxWidth, size};
  return size;
}

Vec2 Text::GetPreferredSize() { return GetPreferredSize(maxPreferredWidth); }

// Reads the layout as it is, so callers run EnsureLayout first. The spare room is shared out by
// the alignment factor: in a box 40 high with its bottom at 0, a block 30 high set to Middle has
// its top at 40 - 10 * 0.5 = 35. A block larger than the box has negative spare room and sticks
// out: 120 in 100, centred, starts 10 before the left edge.
Vec2 Text::BlockTopLeft(const Rect& rect) const {
  const Vec2 size = layout.Size();
  return {rect.x + (rect.width - size.x) * Factor(horizontal),
          rect.YMax() - (rect.height - size.y) * Factor(vertical)};
}

Rect Text::GetTextBounds() {
  EnsureLayout();
  const Vec2 topLeft = BlockTopLeft(GetLocalRect());
  return Rect(topLeft.x, topLeft.y - layout.Size().y, layout.Size().x, layout.Size().y);
}

std::string Text::GetLinkAt(Vec2 designPoint) {
  if (GetGameObject() == nullptr) return {};
  EnsureLayout();
  const Vec2 local = Canvas::DesignToLocal(*GetGameObject()).Apply(designPoint);
  const Vec2 topLeft = BlockTopLeft(GetLocalRect());
  // Layout coordinates run down from the block's top-left corner while local y runs up: a top of
  // 35 and a point at 25 give 10.
  return std::string(layout.LinkAt({local.x - topLeft.x, topLeft.y - local.y}));
}

float Text::ChooseScale(const Affine2D& matrix) {
  float scale = std::sqrt(std::fabs(matrix.Determinant()));
  if (!std::isfinite(scale) || scale <= 0.0f) scale = 1.0f;
  scale = std::max(scale, kMinScale);
  const float longest = std::max(layout.Size().x, layout.Size().y);
  // A side of 5000 at scale 2 would need 10000 pixels, so the scale drops to 8192 / 5000 = 1.6384.
  // This comes after the lower bound and may go below it.
  if (longest * scale > kMaxTextureSide) scale = kMaxTextureSide / longest;
  const bool steady = scale == lastMatrixScale;
  lastMatrixScale = scale;
  if (rasterScale <= 0.0f) return scale;
  const float ratio = scale / rasterScale;
  const bool close = ratio < kScaleSlack && ratio > 1.0f / kScaleSlack;
  // With a picture made at 1, a first draw at 1.1 keeps it; a second draw at 1.1 is steady and
  // returns 1.1, so the picture is remade. At 1.3 it is remade at once. Differences under a
  // thousandth never cause a new picture.
  if (close && (!steady || std::fabs(ratio - 1.0f) < 1e-3f)) return rasterScale;
  return scale;
}

void Text::EnsureRaster(float scale) {
  if (!rasterDirty && scale == rasterScale && SameRgb(color, rasterColor)) return;
  TextRasterStyle style;
  style.color = color;
  style.outlineColor = outlineColor;
  style.outlineWidth = outlineWidth;
  style.scale = scale;
  TextRasterResult result = TextRaster::Draw(layout, style);
  ++rasterCount;
  // Without a surface there is no texture, yet the dirty flag is still cleared: Draw leaves out
  // the picture, still draws sprites, and does not try again until something changes.
  texture = result.surface ? Texture::FromSurface(result.surface.get(), "text") : nullptr;
  shadowTexture.reset();
  texturePadding = result.padding;
  rasterScale = scale;
  rasterColor = color;
  rasterDirty = false;
}

// Shadows take the shadow colour whatever the text's colours: a white copy of the picture
// that the shadow colour then tints.
const std::shared_ptr<Texture>& Text::ShadowTexture() {
  if (!shadowTexture && texture) {
    SDL_Surface* copy = SDL_DuplicateSurface(texture->Surface());
    if (copy != nullptr) {
      for (int y = 0; y < copy->h; ++y) {
        auto* p = static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch;
        // Overwrites the three colour bytes and keeps the fourth, the alpha that holds the glyph
        // shapes. This relies on four-byte pixels with alpha last; rows are found by pitch because
        // they may be padded.
        for (int x = 0; x < copy->w; ++x, p += 4) p[0] = p[1] = p[2] = 255;
      }
      shadowTexture = Texture::FromSurface(copy, "text-shadow");
      SDL_FreeSurface(copy);
    }
  }
  return shadowTexture;
}

void Text::Draw(RenderContext& ctx) {
  EnsureLayout();
  if (layout.Pieces().empty() || color.a <= 0.0f) return;
  const Affine2D& matrix = ctx.Matrix();
  EnsureRaster(ChooseScale(matrix));

  const Rect rect = GetLocalRect();
  Vec2 topLeft = BlockTopLeft(rect);
  // Land the picture on whole pixels of the frame when nothing rotates it, so that the glyphs
  // are copied pixel for pixel instead of being resampled half a pixel off.
  if (std::fabs(matrix.b) < 1e-5f && std::fabs(matrix.c) < 1e-5f && matrix.a != 0.0f && matrix.d != 0.0f) {
    const float pad = static_cast<float>(texturePadding) / rasterScale;
    const Vec2 corner = matrix.Apply({topLeft.x - pad, topLeft.y + pad});
    const Vec2 snapped(std::round(corner.x), std::round(corner.y));
    // The correction is in frame pixels and is divided by the matrix scale to become local units:
    // a corner at 10.3 snaps to 10, and at scale 2 topLeft.x moves by -0.15. Sprites use the same
    // topLeft and so stay aligned with the glyphs.
    topLeft.x += (snapped.x - corner.x) / matrix.a;
    topLeft.y += (snapped.y - corner.y) / matrix.d;
  }
  const Color tint(1.0f, 1.0f, 1.0f, color.a);

  if (texture) {
    const float pad = static_cast<float>(texturePadding) / rasterScale;
    // Uses the picture's own scale, not the matrix's, so a picture kept during a zoom still covers
    // its layout size: 200 pixels made at scale 2 are 100 units.
    const float w = static_cast<float>(texture->Width()) / rasterScale;
    const float h = static_cast<float>(texture->Height()) / rasterScale;
    scratch.Clear();
    scratch.AddQuad(Rect(topLeft.x - pad, topLeft.y + pad - h, w, h), Rect(0, 0, 1, 1), tint);
    const Texture* shown = ctx.IsShadowPass() ? ShadowTexture().get() : texture.get();
    ctx.DrawMesh(scratch, shown, material.get(), rect);
  }

  // Sprites of one texture go out in one draw.
  std::size_t index = 0;
  const Texture* batchTexture = nullptr;
  scratch.Clear();
  for (const TextPiece& piece : layout.Pieces()) {
    if (piece.kind != TextPiece::Kind::Sprite) continue;
    // The index advances before the check below, so a missing sprite uses up its entry and later
    // ones stay matched.
    const std::shared_ptr<Sprite>& sprite = layoutSprites[index++];
    if (!sprite || !sprite->GetTexture()) continue;
    const Texture* spriteTexture = sprite->GetTexture().get();
    // Only neighbours in piece order share a draw: textures A, A, B, A make three. The last batch
    // goes out after the loop.
    if (spriteTexture != batchTexture && !scratch.Empty()) {
      ctx.DrawMesh(scratch, batchTexture, material.get(), rect);
      scratch.Clear();
    }
    batchTexture = spriteTexture;
    const Rect box = layout.SpriteBox(piece);
    scratch.AddQuad(Rect(topLeft.x + box.x, topLeft.y - box.y - box.height, box.width, box.height), sprite->UvRect(), tint);
  }
  if (!scratch.Empty()) ctx.DrawMesh(scratch, batchTexture, material.get(), rect);
}

}  // namespace wf
