#include "platform/ui/TextRaster.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextStats.h"

namespace wf {

namespace {

struct Rgba {
  int r = 255, g = 255, b = 255, a = 255;
};

Rgba ToRgba(Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// One glyph picture waiting to be composited, at pixel (x, y) of the block (its top-left).
struct Stamp {
  SurfacePtr surface;
  int x = 0;
  int y = 0;
  Rgba color;
};

struct Bar {
  int x = 0, y = 0, w = 0, h = 0;
  Rgba color;
};

class Canvas {
 public:
  Canvas(SDL_Surface* target, int originX, int originY) : target_(target), ox_(originX), oy_(originY) {}

  // Straight-alpha "over": SDL's own blit would darken the edges of glyphs drawn onto
  // transparent pixels, which then show as dark fringes when the picture is blended again.
  void Blend(int x, int y, Rgba c, int coverage) {
    const int sa = coverage * c.a / 255;
    if (sa <= 0) return;
    x += ox_;
    y += oy_;
    if (x < 0 || y < 0 || x >= target_->w || y >= target_->h) return;
    std::uint8_t* p = static_cast<std::uint8_t*>(target_->pixels) + y * target_->pitch + x * 4;
    const int da = p[3];
    if (da == 0 || sa == 255) {
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = static_cast<std::uint8_t>(sa);
      return;
    }
    const int keep = da * (255 - sa) / 255;
    const int oa = sa + keep;
    p[0] = static_cast<std::uint8_t>((c.r * sa + p[0] * keep) / oa);
    p[1] = static_cast<std::uint8_t>((c.g * sa + p[1] * keep) / oa);
    p[2] = static_cast<std::uint8_t>((c.b * sa + p[2] * keep) / oa);
    p[3] = static_cast<std::uint8_t>(oa);
  }

  // The stamp's pixels are white glyphs whose alpha is the coverage.
  void Draw(const Stamp& stamp) {
    SDL_Surface* s = stamp.surface.get();
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int row = 0; row < s->h; ++row) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + row * s->pitch);
      for (int col = 0; col < s->w; ++col) {
        const int coverage = static_cast<int>(line[col] >> 24);
        if (coverage != 0) Blend(stamp.x + col, stamp.y + row, stamp.color, coverage);
      }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }

  void Draw(const Bar& bar) {
    for (int row = 0; row < bar.h; ++row) {
      for (int col = 0; col < bar.w; ++col) Blend(bar.x + col, bar.y + row, bar.color, 255);
    }
  }

 private:
  SDL_Surface* target_;
  int ox_;
  int oy_;
};

int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

}  // namespace

int TextRaster::OutlinePixels(float outlineWidth, float pixelSize) {
  if (!(outlineWidth > 0.0f)) return 0;
  // The width is what the outline adds to a stroke's thickness: half of it on each side.
  return std::clamp(static_cast<int>(std::lround(outlineWidth * pixelSize * 0.5f)), 1, 64);
}

TextRasterResult TextRaster::Draw(const TextLayout& layout, const TextRasterStyle& style) {
  const auto started = std::chrono::steady_clock::now();
  TextRasterResult result;
  const FontFace* face = layout.Face();
  const float scale = style.scale > 0.0f && std::isfinite(style.scale) ? style.scale : 1.0f;
  if (face == nullptr || layout.Pieces().empty()) {
    TextStats::AddRaster(std::chrono::steady_clock::now() - started);
    return result;
  }
  FontLibrary& library = FontLibrary::Instance();
  const SDL_Color white{255, 255, 255, 255};
  const Rgba outline = ToRgba(style.outlineColor);

  std::vector<Stamp> outlines;
  std::vector<Stamp> fills;
  std::vector<Bar> bars;
  // The layout measured the words at the design size; drawn smaller, hinting rounds every
  // glyph's advance up to whole pixels, so a word comes out wider than its place and eats the
  // space after it, which the outlines then close. Each line keeps, in pixels, where the last
  // word's ink ended and how wide the spaces after it are at the drawn size, and pushes the
  // rest of the line right when the next word would start too early.
  std::uint32_t currentLine = 0;
  int shift = 0;
  int inkEnd = 0;
  bool hasInk = false;
  int spaceAfterInk = 0;
  for (const TextPiece& piece : layout.Pieces()) {
    const TextLine& line = layout.Lines()[piece.line];
    const TextRun& run = layout.Runs()[piece.run];
    Rgba color = ToRgba(run.color ? *run.color : style.color.WithAlpha(1.0f));
    const int px = PixelSize(piece.size, scale);
    if (piece.line != currentLine) {
      currentLine = piece.line;
      shift = 0;
      hasInk = false;
      spaceAfterInk = 0;
    }
    int x = static_cast<int>(std::lround(piece.x * scale)) + shift;
    const int baseline = static_cast<int>(std::lround((line.top + line.baseline) * scale));
    const int n = OutlinePixels(style.outlineWidth, static_cast<float>(px));

    if (piece.kind == TextPiece::Kind::Space) {
      if (const std::shared_ptr<Font> font = library.GetFont(*face, px, piece.style)) {
        spaceAfterInk += font->MeasureWidth(piece.text);
      }
    } else if (hasInk && spaceAfterInk > 0) {
      // Between two outlined words at least half a space, and a pixel, stays clear.
      const int gap = std::max(spaceAfterInk, 2 * n + std::max(1, spaceAfterInk / 2));
      if (x < inkEnd + gap) {
        shift += inkEnd + gap - x;
        x = inkEnd + gap;
      }
    }

    if (piece.kind == TextPiece::Kind::Glyphs) {
      const std::shared_ptr<Font> font = library.GetFont(*face, px, piece.style);
      if (!font) continue;
      const int top = baseline - font->Ascent();
      if (SurfacePtr fill = font->Render(piece.text, white)) fills.push_back({std::move(fill), x, top, color});
      inkEnd = x + font->MeasureWidth(piece.text);
      hasInk = true;
      spaceAfterInk = 0;
      if (n > 0 && outline.a > 0) {
        const std::shared_ptr<Font> thick = library.GetFont(*face, px, piece.style, n);
        if (thick) {
          if (SurfacePtr ring = thick->Render(piece.text, white)) outlines.push_back({std::move(ring), x - n, top - n, outline});
        }
      }
    }
    if (piece.kind == TextPiece::Kind::Sprite) {
      // The label draws the sprite in its place; the next word keeps its distance from it.
      inkEnd = x + static_cast<int>(std::lround(piece.width * scale));
      hasInk = true;
      spaceAfterInk = 0;
    }
    if (run.underline || run.strikethrough) {
      // Spaces after a line's last word are not underlined.
      const float lineEnd = line.left + line.width;
      const float right = std::min(piece.x + piece.width, lineEnd);
      if (right > piece.x) {
        const int w = static_cast<int>(std::lround(right * scale)) + shift - x;
        const int thickness = std::max(1, static_cast<int>(std::lround(px / 16.0f)));
        if (run.underline) bars.push_back({x, baseline + std::max(1, px / 10), w, thickness, color});
        if (run.strikethrough) bars.push_back({x, baseline - static_cast<int>(std::lround(px * 0.3f)), w, thickness, color});
      }
    }
  }

  // The picture holds the block and whatever ink spills out of it (outlines, overhangs).
  int minX = 0;
  int minY = 0;
  int maxX = static_cast<int>(std::ceil(layout.Size().x * scale));
  int maxY = static_cast<int>(std::ceil(layout.Size().y * scale));
  auto extend = [&](int x, int y, int w, int h) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x + w);
    maxY = std::max(maxY, y + h);
  };
  for (const Stamp& s : outlines) extend(s.x, s.y, s.surface->w, s.surface->h);
  for (const Stamp& s : fills) extend(s.x, s.y, s.surface->w, s.surface->h);
  for (const Bar& b : bars) extend(b.x, b.y, b.w, b.h);
  if (fills.empty() && bars.empty()) {
    TextStats::AddRaster(std::chrono::steady_clock::now() - started);
    return result;
  }
  result.padding = std::max({-minX, -minY, maxX - static_cast<int>(std::ceil(layout.Size().x * scale)),
                             maxY - static_cast<int>(std::ceil(layout.Size().y * scale)), 0});
  const int pad = result.padding;
  const int width = static_cast<int>(std::ceil(layout.Size().x * scale)) + 2 * pad;
  const int height = static_cast<int>(std::ceil(layout.Size().y * scale)) + 2 * pad;
  result.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
  if (!result.surface) {
    TextStats::AddRaster(std::chrono::steady_clock::now() - started);
    return result;
  }
  SDL_FillRect(result.surface.get(), nullptr, 0);
  Canvas canvas(result.surface.get(), pad, pad);
  // All outlines before any fill, so that a neighbour's outline never covers a letter.
  for (const Stamp& s : outlines) canvas.Draw(s);
  for (const Stamp& s : fills) canvas.Draw(s);
  for (const Bar& b : bars) canvas.Draw(b);
  TextStats::AddRaster(std::chrono::steady_clock::now() - started);
  return result;
}

}  // namespace wf
