// A title shrunk to fit its bar keeps the space between its words once drawn, at the sizes the
// board draws card titles (bold, outlined, a third of the design size and up).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextRaster.h"

namespace wf {
namespace {

constexpr float kFullSize = 40.0f;
constexpr float kRoom = 244.0f;
constexpr float kOutline = 0.12f;
// A column counts as ink from a quarter of full coverage on.
constexpr int kInk = 64;

TextLayout Lay(const std::string& text, float size) {
  TextLayoutSettings settings;
  settings.fontSize = size;
  settings.style = FontStyle::Bold;
  return TextLayout::Build(RichText::Plain(text), settings);
}

// The size a title takes in its bar: full size, or smaller in proportion when it is too wide.
float FittedSize(const std::string& title) {
  const float needed = Lay(title, kFullSize).Size().x;
  return needed > kRoom ? kFullSize * kRoom / needed : kFullSize;
}

// Runs of empty columns between the first and the last inked column of the picture.
int InkGaps(const std::string& text, float size, float scale) {
  TextRasterStyle style;
  style.outlineWidth = kOutline;
  style.scale = scale;
  const TextRasterResult drawn = TextRaster::Draw(Lay(text, size), style);
  if (!drawn.surface) return 0;
  SDL_Surface* s = drawn.surface.get();
  std::vector<bool> inked(static_cast<std::size_t>(s->w), false);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (row[x * 4 + 3] >= kInk) inked[static_cast<std::size_t>(x)] = true;
    }
  }
  const auto first = std::find(inked.begin(), inked.end(), true);
  const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
  int gaps = 0;
  for (auto it = first; it < last; ++it) {
    if (!*it && *(it - 1)) ++gaps;
  }
  return gaps;
}

// Words split at ASCII and ideographic spaces.
std::vector<std::string> Words(const std::string& title) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < title.size();) {
    const bool ideographic = title.compare(i, 3, "\u3000") == 0;
    if (title[i] == ' ' || ideographic) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      i += ideographic ? 3 : 1;
      continue;
    }
    word += title[i++];
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

TEST(TextSpacesTest, FittedTitlesKeepTheSpacesBetweenTheirWords) {
  ASSERT_NE(FontLibrary::Instance().DefaultFace(), nullptr) << "no font installed";
  const char* titles[] = {
      "Heirloom Blade", "Heirloom Sword", "Leather Armour", "Guardian Plate", "Berserker Helm", "Haunted Graves",
      "Evolution Tome", "Wishing Well",   "Alpha Wolf",     "The Dragon King",
      "传家 宝刃",      "巨龙之王　卡尔", "低语森林",       "迷雾沼泽 Lv.2",
  };
  for (const char* title : titles) {
    const float size = FittedSize(title);
    const std::vector<std::string> words = Words(title);
    for (const float scale : {0.35f, 0.5f, 1.0f}) {
      // Letters of one word may stand apart on their own; each space must add one more gap.
      int withinWords = 0;
      for (const std::string& word : words) withinWords += InkGaps(word, size, scale);
      EXPECT_GE(InkGaps(title, size, scale), withinWords + static_cast<int>(words.size()) - 1)
          << '"' << title << "\" at size " << size << ", scale " << scale;
    }
  }
}

}  // namespace
}  // namespace wf
