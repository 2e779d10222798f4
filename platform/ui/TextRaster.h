#pragma once
// Draws a laid-out text into one picture: every stretch through SDL_ttf at the pixel size it
// will have on screen, outlines first (a second font with an outline, its glyphs drawn N pixels
// up and left of the fill) and fills over them, then underlines and strikethroughs. Inline
// sprites are left out: the label draws them from their own textures.
#include "platform/math/Vec.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace wf {

struct TextRasterStyle {
  // The colour of runs without a colour tag; its alpha is ignored (the label applies it when
  // drawing, so that fades need no new picture).
  Color color = Color::White();
  Color outlineColor = Color::Black();
  // How much the outline thickens each stroke, as a fraction of the run's font size (half of
  // it on each side of the stroke); 0 draws no outline.
  float outlineWidth = 0.0f;
  // Pixels per design unit.
  float scale = 1.0f;
};

struct TextRasterResult {
  // Straight-alpha RGBA32; null when there is nothing to draw.
  SurfacePtr surface;
  // Pixels of margin around the block on every side (outline and overhangs).
  int padding = 0;
};

class TextRaster {
 public:
  // Counts one raster in TextStats.
  static TextRasterResult Draw(const TextLayout& layout, const TextRasterStyle& style);
  // Outline thickness in pixels for a font of pixelSize pixels.
  static int OutlinePixels(float outlineWidth, float pixelSize);
};

}  // namespace wf
