#pragma once
// Finds font faces through fontconfig and keeps the opened fonts, one per (face, pixel size,
// style, outline). Nothing names a font file: the default face is the best installed face that
// covers both Latin and Chinese text.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/ui/Font.h"

namespace wf {

class FontLibrary {
 public:
  static FontLibrary& Instance();

  // The face covering every character of sampleText best, as fontconfig ranks the installed
  // faces (optionally asking for a family and a language such as "zh-cn"); none when no
  // installed face holds all of them.
  static std::optional<FontFace> FindFace(std::string_view sampleText, std::string_view family = {},
                                          std::string_view language = {});

  // The face used by labels that ask for none: found once, on first use. Falls back to any
  // face fontconfig offers (logging a warning) when no face covers Chinese; none when there
  // is no usable font at all, in which case labels draw nothing.
  const FontFace* DefaultFace();
  // Replaces the default face (a test or a settings choice).
  void SetDefaultFace(const FontFace& face);

  // The font for these settings, opened on first request and kept while it is among the most
  // recently used ones. Holders keep it alive past an eviction. Null when the face cannot be
  // opened (logged once per face).
  std::shared_ptr<Font> GetFont(const FontFace& face, int pixelSize, FontStyle style = FontStyle::Regular,
                                int outline = 0);

  std::size_t CachedFontCount() const { return fonts.size(); }
  // How many fonts were opened so far (cache misses), for tests of the cache.
  std::uint64_t OpenCount() const { return openCount; }
  // Drops every cached font; call before TTF_Quit.
  void Clear();

 private:
  FontLibrary() = default;

  using Key = std::tuple<std::string, long, int, int, int>;
  struct Entry {
    std::shared_ptr<Font> font;
    std::list<Key>::iterator use;
  };

  std::optional<FontFace> defaultFace;
  bool defaultSearched = false;
  std::map<Key, Entry> fonts;
  std::list<Key> recent;
  std::map<std::string, bool> failedFiles;
  std::uint64_t openCount = 0;
};

}  // namespace wf
