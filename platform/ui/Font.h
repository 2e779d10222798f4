#pragma once
// One opened font face at one pixel size, style and outline: a thin owner of a TTF_Font.
// Fonts are shared through FontLibrary, which caches them; a Font is never copied.
#include <memory>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace wf {

// A font file and the face inside it (a .ttc file holds several).
struct FontFace {
  std::string file;
  long index = 0;
  std::string family;

  bool operator==(const FontFace&) const = default;
};

enum class FontStyle : int { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Font {
 public:
  // Opens the face at pixelSize (one pixel per point: SDL_ttf's default 72 dpi). An outline of
  // N pixels grows every glyph by N on each side. Returns nullptr (and logs) when it fails.
  static std::unique_ptr<Font> Open(const FontFace& face, int pixelSize, FontStyle style, int outline);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int PixelSize() const { return pixelSize; }
  FontStyle Style() const { return style; }
  int Outline() const { return outline; }
  // Vertical metrics in pixels, without the outline: ascent above the baseline, descent below
  // it (a positive number), and the distance between two baselines.
  int Ascent() const { return ascent; }
  int Descent() const { return descent; }
  int LineSkip() const { return lineSkip; }

  // Width in pixels of the text drawn on one line; 0 for empty text or on failure.
  int MeasureWidth(std::string_view utf8) const;
  // How many bytes of utf8, cut at a character boundary, fit in maxWidth pixels.
  std::size_t FitBytes(std::string_view utf8, int maxWidth) const;
  bool HasGlyph(char32_t codePoint) const;
  // The text as straight-alpha ARGB8888 in the given colour; nullptr for empty text or on failure.
  SurfacePtr Render(std::string_view utf8, SDL_Color color) const;

 private:
  Font(TTF_Font* opened, int size, FontStyle fontStyle, int outlinePixels);

  TTF_Font* handle;
  int pixelSize;
  FontStyle style;
  int outline;
  int ascent = 0;
  int descent = 0;
  int lineSkip = 0;
};

}  // namespace wf
