/*
 * Opens SDL_ttf faces and uses them to measure, cut and draw UTF-8 text. Open is the one way to
 * make a Font; it starts SDL_ttf when needed and hands the handle to the constructor, which sets
 * the style and stores the metrics. The Font owns that handle until its destructor.
 */
#include "platform/ui/Font.h"

#include <algorithm>

#include "platform/services/Log.h"

namespace wf {

namespace {

// The SDL_ttf styles are bit flags, so bold italic is the two combined.
int TtfStyle(FontStyle style) {
  switch (style) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    case FontStyle::Regular: break;
  }
  return TTF_STYLE_NORMAL;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const FontFace& face, int pixelSize, FontStyle style, int outline) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  // A size of zero or less opens at 1 pixel, and the same clamped size is stored below.
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), std::max(1, pixelSize), face.index);
  if (font == nullptr) {
    Log::Error("Text: cannot open font " + face.file + ": " + TTF_GetError());
    return nullptr;
  }
  return std::unique_ptr<Font>(new Font(font, std::max(1, pixelSize), style, std::max(0, outline)));
}

Font::Font(TTF_Font* opened, int size, FontStyle fontStyle, int outlinePixels)
    : handle(opened), pixelSize(size), style(fontStyle), outline(outlinePixels) {
  TTF_SetFontStyle(handle, TtfStyle(style));
  TTF_SetFontKerning(handle, 1);
  // Metrics are read before the outline is set: with an outline SDL_ttf grows them by it,
  // and layout works with the fill's metrics in both fonts so that outline and fill line up.
  ascent = TTF_FontAscent(handle);
  // SDL_ttf gives the descent as a negative offset from the baseline; -5 is stored as 5.
  descent = -TTF_FontDescent(handle);
  lineSkip = TTF_FontLineSkip(handle);
  if (outline > 0) TTF_SetFontOutline(handle, outline);
}

Font::~Font() {
  // A font outliving TTF_Quit (a static cache torn down late) must not be closed again.
  if (TTF_WasInit() != 0) TTF_CloseFont(handle);
}

int Font::MeasureWidth(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  // SDL_ttf needs a terminated string, which a string_view does not promise.
  const std::string text(utf8);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(handle, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::size_t Font::FitBytes(std::string_view utf8, int maxWidth) const {
  if (utf8.empty() || maxWidth <= 0) return 0;
  const std::string text(utf8);
  int extent = 0;
  int count = 0;
  if (TTF_MeasureUTF8(handle, text.c_str(), maxWidth, &extent, &count) != 0) return 0;
  // SDL_ttf counts characters, so the count is turned into bytes by stepping over UTF-8
  // continuation bytes. For "aéb" with two characters fitting, the result is 3 bytes.
  std::size_t bytes = 0;
  for (int n = 0; n < count && bytes < utf8.size(); ++n) {
    ++bytes;
    while (bytes < utf8.size() && (static_cast<unsigned char>(utf8[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return bytes;
}

bool Font::HasGlyph(char32_t codePoint) const { return TTF_GlyphIsProvided32(handle, codePoint) != 0; }

SurfacePtr Font::Render(std::string_view utf8, SDL_Color color) const {
  if (utf8.empty()) return nullptr;
  const std::string text(utf8);
  SurfacePtr surface(TTF_RenderUTF8_Blended(handle, text.c_str(), color));
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    // The conversion runs before reset frees the old surface; if it fails, the result is null.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  return surface;
}

}  // namespace wf
