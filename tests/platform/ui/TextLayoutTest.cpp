/*
 * Checks how marked up text is broken into lines, aligned, measured and searched for links, and
 * how fonts are cached, without a canvas or renderer. Lay parses and lays out a text at font size
 * 32, and LineTexts turns the result back into one string per line to compare. Many wrap widths
 * are measured with WidthOf from the same font, so those expectations do not depend on which font
 * is installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStats.h"

namespace wf {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes the framework skip the test body, so the tests may use the
    // default face without checking it.
    ASSERT_NE(FontLibrary::Instance().DefaultFace(), nullptr) << "no font installed";
  }

  // A maxWidth of 0 turns wrapping off, and only breaks in the text start a new line.
  static TextLayout Lay(std::string_view markup, float maxWidth = 0.0f,
                        HorizontalAlignment align = HorizontalAlignment::Left) {
    TextLayoutSettings settings;
    settings.fontSize = 32.0f;
    settings.maxWidth = maxWidth;
    settings.alignment = align;
    return TextLayout::Build(RichText::Parse(markup), settings);
  }

  static float WidthOf(std::string_view markup) { return Lay(markup).Size().x; }

  // The text of each line, spaces at the line's end removed; sprites as "[name]".
  static std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.Lines()) {
      std::string text;
      // A line owns a run of consecutive pieces. They are joined with nothing between them, so a
      // word cut into several pieces by a style reads as one word again. A space at the start of a
      // line would stay and fail the comparison.
      for (std::uint32_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p) {
        const TextPiece& piece = layout.Pieces()[p];
        text += piece.kind == TextPiece::Kind::Sprite ? "[" + piece.text + "]" : piece.text;
      }
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out.push_back(text);
    }
    return out;
  }

  using Lines = std::vector<std::string>;
};

TEST_F(TextLayoutTest, UnwrappedTextIsOneLinePerBreak) {
  EXPECT_EQ(LineTexts(Lay("one two three")), (Lines{"one two three"}));
  EXPECT_EQ(LineTexts(Lay("a\nb<br>c")), (Lines{"a", "b", "c"}));
  EXPECT_EQ(LineTexts(Lay("a\n\nb")), (Lines{"a", "", "b"}));
  // A break at the end opens one more, empty line, while an empty text has no line at all.
  EXPECT_EQ(LineTexts(Lay("end\n")), (Lines{"end", ""}));
  EXPECT_TRUE(Lay("").Lines().empty());
  EXPECT_EQ(Lay("").Size(), Vec2(0, 0));
}

TEST_F(TextLayoutTest, WrapsLatinAtSpaces) {
  // The wider of the two pairs, so that both expected lines fit whichever the font makes longer.
  const float twoWords = std::max(WidthOf("alpha beta"), WidthOf("gamma delta"));
  EXPECT_EQ(LineTexts(Lay("alpha beta gamma delta", twoWords)), (Lines{"alpha beta", "gamma delta"}));
  // The space before a wrapped word never starts the next line, and styles do not split words.
  EXPECT_EQ(LineTexts(Lay("alpha <color=red>be</color>ta gamma", twoWords)), (Lines{"alpha beta", "gamma"}));
  // One unit too narrow for the first two words, so the second has to move down.
  EXPECT_EQ(LineTexts(Lay("alpha beta gamma", WidthOf("alpha beta") - 1.0f)), (Lines{"alpha", "beta", "gamma"}));
}

TEST_F(TextLayoutTest, WrapsChineseBetweenCharacters) {
  const float three = WidthOf("你好世");
  // Eight characters at three to a line give 3, 3 and 2; no spaces are needed to break.
  EXPECT_EQ(LineTexts(Lay("你好世界你好世界", three)), (Lines{"你好世", "界你好", "世界"}));
}

TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
  // "你好" fits and "，" would be next: the comma takes "好" along to the next line.
  const float two = WidthOf("你好");
  EXPECT_EQ(LineTexts(Lay("你好，世界！", two)), (Lines{"你", "好，", "世", "界！"}));
  // Opening punctuation stays with what follows it.
  EXPECT_EQ(LineTexts(Lay("他说“你好”", WidthOf("他说“"))), (Lines{"他说", "“你", "好”"}));
}

TEST_F(TextLayoutTest, WrapsMixedText) {
  const float width = WidthOf("Deal 5 点伤害");
  EXPECT_EQ(LineTexts(Lay("Deal 5 点伤害给敌人 then rest", width)), (Lines{"Deal 5 点伤害", "给敌人 then", "rest"}));
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheLine) {
  const std::string word = "Supercalifragilisticexpialidocious";
  const float maxWidth = WidthOf("Supercal");
  const TextLayout layout = Lay("go " + word + " now", maxWidth);
  const Lines lines = LineTexts(layout);
  // The word has 34 letters and is cut to the width of its first eight. It begins on a line of its
  // own instead of filling up the one with "go".
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "go");
  EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "now");
  std::string joined;
  for (const std::string& line : lines) joined += line;
  // Joined again, the lines give the whole word: no letter is lost or doubled at a cut, and no
  // hyphen is added.
  EXPECT_EQ(joined, "go" + word + "now");
  // The small allowance covers rounding when piece widths are added up.
  for (const TextLine& line : layout.Lines()) EXPECT_LE(line.width, maxWidth + 0.01f);
  // Even a line narrower than one letter shows every letter, one per line.
  EXPECT_EQ(LineTexts(Lay("abc", 1.0f)), (Lines{"a", "b", "c"}));
}

TEST_F(TextLayoutTest, PreferredWidthLaysOutTheSameLines) {
  const std::string text = "Heal <color=#66BB6A>30</color> 点生命 and <u>more</u>";
  const TextLayout free = Lay(text);
  // A box made exactly as wide as the measured text must not wrap it, so the fit test has to
  // accept an equal width.
  EXPECT_EQ(LineTexts(Lay(text, free.Size().x)), LineTexts(free));
}

TEST_F(TextLayoutTest, SizeGrowsWithTextAndRespectsMaxWidth) {
  const Vec2 shortSize = Lay("短文本 short").Size();
  const Vec2 longSize = Lay("短文本 short, and then a much longer sentence").Size();
  EXPECT_GT(longSize.x, shortSize.x);
  // One line of the same font size has the same height however long it is.
  EXPECT_FLOAT_EQ(longSize.y, shortSize.y);

  const float maxWidth = 200.0f;
  const Vec2 wrapped = Lay("短文本 short, and then a much longer sentence", maxWidth).Size();
  EXPECT_LE(wrapped.x, maxWidth);
  // More than 2.5 times one line's height means at least three lines.
  EXPECT_GT(wrapped.y, 2.5f * shortSize.y);
  EXPECT_GT(Lay("a\nb").Size().y, Lay("a").Size().y * 1.9f);
  EXPECT_GT(Lay("<size=200%>big</size>").Size().y, Lay("big").Size().y * 1.8f);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBlock) {
  const TextLayout centre = Lay("wide line here\nx", 0.0f, HorizontalAlignment::Center);
  const TextLayout right = Lay("wide line here\nx", 0.0f, HorizontalAlignment::Right);
  const TextLine& wide = centre.Lines()[0];
  const TextLine& narrow = centre.Lines()[1];
  // Without a maximum width the block is as wide as its longest line, so that line starts at 0 and
  // the short one is placed within its width.
  EXPECT_FLOAT_EQ(wide.left, 0.0f);
  EXPECT_NEAR(narrow.left + narrow.width * 0.5f, centre.Size().x * 0.5f, 0.01f);
  EXPECT_NEAR(right.Lines()[1].left + right.Lines()[1].width, right.Size().x, 0.01f);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
  const TextLayout layout = Lay("see <link=\"buff_3\"><u>Burn</u></link> and <link=buff_5>Chill</link>\nnone");
  // Returns a copy of the first piece with this text. If there is none it records a failure and
  // returns an empty piece, so the test goes on.
  auto piece = [&](std::string_view text) {
    for (const TextPiece& p : layout.Pieces()) {
      if (p.text == text) return p;
    }
    ADD_FAILURE() << "no piece " << text;
    return TextPiece{};
  };
  const TextPiece burn = piece("Burn");
  const TextPiece chill = piece("Chill");
  const TextPiece see = piece("see");
  const float y = layout.Lines()[0].height * 0.5f;
  // One unit inside the left edge and, next, one inside the right: the whole width of the word
  // answers.
  EXPECT_EQ(layout.LinkAt({burn.x + 1.0f, y}), "buff_3");
  EXPECT_EQ(layout.LinkAt({burn.x + burn.width - 1.0f, y}), "buff_3");
  EXPECT_EQ(layout.LinkAt({chill.x + chill.width * 0.5f, y}), "buff_5");
  EXPECT_EQ(layout.LinkAt({see.x + see.width * 0.5f, y}), "");
  // One unit past the word lies the space behind it, which is not part of the link.
  EXPECT_EQ(layout.LinkAt({burn.x + burn.width + 1.0f, y}), "");
  // The same x on the second line, where "none" has no link; y grows downwards from the top of the
  // block.
  EXPECT_EQ(layout.LinkAt({burn.x + 1.0f, layout.Lines()[1].top + 2.0f}), "");
  EXPECT_EQ(layout.LinkAt({burn.x + 1.0f, -1.0f}), "");
}

TEST_F(TextLayoutTest, SpritesTakeRoomAndWrapLikeCharacters) {
  TextLayoutSettings settings;
  settings.fontSize = 32.0f;
  // Width divided by height. A result of 0 stands for an unknown sprite, which is laid out as a
  // square: 2 gives 2 * 32 = 64 and 0 gives 32.
  settings.spriteAspect = [](std::string_view name) { return name == "wide" ? 2.0f : 0.0f; };
  const TextLayout layout = TextLayout::Build(RichText::Parse("<sprite name=\"wide\">x<sprite name=\"none\">"), settings);
  ASSERT_EQ(layout.Pieces().size(), 3u);
  EXPECT_FLOAT_EQ(layout.Pieces()[0].width, 64.0f);
  EXPECT_FLOAT_EQ(layout.Pieces()[2].width, 32.0f);
  const Rect box = layout.SpriteBox(layout.Pieces()[0]);
  // The sprite may stick out of the single line by at most one unit at either edge.
  EXPECT_GE(box.y, -1.0f);
  EXPECT_LE(box.y + box.height, layout.Size().y + 1.0f);

  // Two characters fit on a line; the comma after a sprite goes with the sprite.
  settings.maxWidth = 70.0f;
  // Two places of 32 make 64 and fit into 70, while a third would need 96. The lookup knows no
  // sprite "0", so it takes a square place like a character.
  const TextLayout wrapped = TextLayout::Build(RichText::Parse("价格<sprite name=\"0\">，多少"), settings);
  EXPECT_EQ(LineTexts(wrapped), (Lines{"价格", "[0]，", "多少"}));
}

TEST_F(TextLayoutTest, CountsEveryLayout) {
  // The counter runs on through all tests in the process, so only the difference means something.
  const auto before = TextStats::Layouts();
  Lay("one");
  Lay("two");
  EXPECT_EQ(TextStats::Layouts(), before + 2);
}

TEST_F(TextLayoutTest, FontsAreCachedBySizeStyleAndOutline) {
  FontLibrary& library = FontLibrary::Instance();
  const FontFace& face = *library.DefaultFace();
  const auto a = library.GetFont(face, 23);
  const auto opened = library.OpenCount();
  EXPECT_EQ(library.GetFont(face, 23), a);
  EXPECT_EQ(library.OpenCount(), opened);
  EXPECT_NE(library.GetFont(face, 23, FontStyle::Bold), a);
  EXPECT_NE(library.GetFont(face, 23, FontStyle::Regular, 2), a);
  EXPECT_NE(library.GetFont(face, 24), a);
  // Bold, an outline of 2 and size 24 open one font each, while the repeated request opens none.
  // This needs sizes that nothing in the process has opened before, or the difference would be
  // smaller.
  EXPECT_EQ(library.OpenCount(), opened + 3);
}

TEST_F(TextLayoutTest, DefaultFaceCoversBothLanguages) {
  const FontFace* face = FontLibrary::Instance().DefaultFace();
  const auto font = FontLibrary::Instance().GetFont(*face, 20);
  ASSERT_TRUE(font);
  // The cast prints the code point as a number, such as 65 for A, so a failure names the missing
  // character.
  for (char32_t c : std::u32string(U"Az09中文伤害，。！？")) EXPECT_TRUE(font->HasGlyph(c)) << static_cast<int>(c);
}

}  // namespace
}  // namespace wf
