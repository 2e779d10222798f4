/*
 * Picks font faces by querying fontconfig and caches opened fonts, dropping the least recently
 * used. The cache is a map from settings to font plus a list of the same keys, newest first; each
 * map entry holds an iterator to its list node, so the two must change together. Files that failed
 * to open are remembered and not tried again until Clear. The default face is kept apart from the
 * cache and survives Clear.
 */
#include "platform/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "platform/services/Log.h"
#include "platform/services/Utf8.h"

namespace wf {

namespace {

// Fonts kept open at once. Labels use a handful of sizes; the bound only matters when sizes
// are animated, where each step would otherwise leave a font open for good.
constexpr std::size_t kMaxCachedFonts = 48;

// Latin letters, digits, Chinese and the full-width punctuation both languages use.
constexpr std::string_view kDefaultSample = "Aa0,.!?，。！？：“”中文字体汉语";

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

// Turns the sample into a character set, has fontconfig sort the installed fonts against it, and
// returns the first one that passes the filters below. An empty sample demands no characters, so
// coverage then rejects nothing.
std::optional<FontFace> FontLibrary::FindFace(std::string_view sampleText, std::string_view family,
                                              std::string_view language) {
  if (FcInit() == FcFalse) {
    Log::Error("Text: fontconfig cannot start");
    return std::nullopt;
  }
  std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
  std::size_t offset = 0;
  char32_t cp = 0;
  while (offset < sampleText.size()) {
    Utf8::DecodeNext(sampleText, offset, cp);
    // Spaces, control characters and undecodable bytes must not become demands on the font: "A 0"
    // asks for just A and 0.
    if (cp > U' ' && cp != Utf8::kReplacement) FcCharSetAddChar(wanted.get(), cp);
  }
  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (!family.empty()) {
    // A string_view need not end in a null character, which fontconfig expects, so the name is
    // copied first.
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  }
  if (!language.empty()) {
    const std::string lang(language);
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
  }
  // Both substitutions must run before sorting: they apply the user's configuration and fill in
  // the defaults the matcher relies on.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  // The first FcFalse turns trimming off. Trimming drops fonts whose characters earlier ones
  // already cover between them, which could remove the single face that has them all.
  std::unique_ptr<FcFontSet, FontSetDeleter> sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  // fontconfig ranks by family and language before coverage, so the best-ranked face may lack
  // some of the sample's characters: take the first that has them all.
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    // The character set and strings fetched here belong to the font pattern, so what is returned
    // is copied before the set is destroyed.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch) continue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable == FcFalse) continue;
    if (FcCharSetIsSubset(wanted.get(), has) == FcFalse) continue;
    FontFace face;
    face.file = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    FcChar8* name = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch) face.family = reinterpret_cast<const char*>(name);
    return face;
  }
  return std::nullopt;
}

const FontFace* FontLibrary::DefaultFace() {
  // The flag is separate from the result so that a failed search is not repeated on each call.
  if (!defaultSearched) {
    defaultSearched = true;
    defaultFace = FindFace(kDefaultSample, {}, "zh-cn");
    if (!defaultFace) {
      defaultFace = FindFace("Aa0");
      if (defaultFace) {
        Log::Warning("Text: no installed font covers Chinese; using " + defaultFace->family);
      } else {
        Log::Error("Text: no usable font found; text will not be drawn");
      }
    }
  }
  return defaultFace ? &*defaultFace : nullptr;
}

void FontLibrary::SetDefaultFace(const FontFace& face) {
  defaultFace = face;
  defaultSearched = true;
}

std::shared_ptr<Font> FontLibrary::GetFont(const FontFace& face, int pixelSize, FontStyle style, int outline) {
  Key key{face.file, face.index, pixelSize, static_cast<int>(style), outline};
  if (auto it = fonts.find(key); it != fonts.end()) {
    // splice relinks the node without invalidating iterators, so the one stored in the entry stays
    // usable.
    recent.splice(recent.begin(), recent, it->second.use);
    return it->second.font;
  }
  if (failedFiles.contains(face.file)) return nullptr;
  std::shared_ptr<Font> font = Font::Open(face, pixelSize, style, outline);
  ++openCount;
  if (!font) {
    failedFiles[face.file] = true;
    return nullptr;
  }
  // The list takes its copy of the key first, because the next line moves the key away and needs
  // the new node's iterator.
  recent.push_front(key);
  fonts.emplace(std::move(key), Entry{font, recent.begin()});
  while (fonts.size() > kMaxCachedFonts) {
    // The map entry goes first, since its key is read from the list node that pop_back destroys.
    // The newest font is at the front and is never the one dropped.
    fonts.erase(recent.back());
    recent.pop_back();
  }
  return font;
}

void FontLibrary::Clear() {
  fonts.clear();
  recent.clear();
  failedFiles.clear();
}

}  // namespace wf
