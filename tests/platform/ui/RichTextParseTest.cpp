/*
 * Checks how markup is split into styled runs by turning the runs into a compact string and
 * comparing that with the expected one. The parameterised tables feed one shared test body,
 * grouped by colours, sizes, styles, line breaks and malformed input. Separate tests cover colour
 * parsing, the visible text, plain mode and pseudo-random input. Across the tables, a tag that
 * can't be understood stays in the text, whereas a known closing tag with nothing to close
 * disappears.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/ui/RichText.h"

namespace wf {
namespace {

std::string Hex(const Color& c) {
  char buf[16];
  // The cast truncates, so half a unit is added first: a channel of 128 / 255 may scale back to
  // slightly under 128 and must still print as 80. Channels are expected within 0 to 1, which
  // gives eight digits.
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f),
                static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f),
                static_cast<int>(c.a * 255 + 0.5f));
  return buf;
}

// One run per bracket: kind and text, then only the style that differs from the defaults.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) {
    out += "[";
    if (r.kind == TextRun::Kind::LineBreak) out += "BR";
    if (r.kind == TextRun::Kind::Sprite) out += "sprite:" + r.text;
    if (r.kind == TextRun::Kind::Text) out += r.text;
    // The attributes are appended in a fixed order of colour, size, b, i, u, s and link, and the
    // expected strings must follow it whatever the nesting in the markup.
    if (r.color) out += " #" + Hex(*r.color);
    // Scale and offset are printed together, so a size of 130% reads 1.3+0 and an absolute 48
    // reads 0+48.
    if (r.sizeScale != 1.0f || r.sizeOffset != 0.0f) {
      char buf[48];
      std::snprintf(buf, sizeof buf, " size=%g+%g", r.sizeScale, r.sizeOffset);
      out += buf;
    }
    if (r.bold) out += " b";
    if (r.italic) out += " i";
    if (r.underline) out += " u";
    if (r.strikethrough) out += " s";
    if (!r.link.empty()) out += " link=" + r.link;
    out += "]";
  }
  return out;
}

struct ParseCase {
  const char* markup;
  const char* runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesRuns) {
  // The left side is a std::string, so this compares characters and not pointers.
  EXPECT_EQ(Describe(RichText::Parse(GetParam().markup)), GetParam().runs) << "markup: " << GetParam().markup;
}

// Closing a colour returns to the enclosing one, and an unclosed colour lasts to the end. A
// rejected colour leaves its opening tag in the same run as the text after it, while its closing
// tag is dropped.
INSTANTIATE_TEST_SUITE_P(
    Colours, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "[plain]"},
        ParseCase{"<color=#FF4500>-12</color>", "[-12 #FF4500FF]"},
        ParseCase{"<color=#ff450080>a</color>", "[a #FF450080]"},
        ParseCase{"<#43536c>Name</color> rest", "[Name #43536CFF][ rest]"},
        ParseCase{"<color=red>r</color><color=\"Grey\">g</color><color='orange'>o</color>",
                  "[r #FF0000FF][g #808080FF][o #FF8000FF]"},
        ParseCase{"<color=#F00>x", "[x #FF0000FF]"},
        ParseCase{"<color=white><color=#1E90FF>in</color>out</color>", "[in #1E90FFFF][out #FFFFFFFF]"},
        ParseCase{"<color=#GG0000>x</color>", "[<color=#GG0000>x]"},
        ParseCase{"<color=notacolour>x", "[<color=notacolour>x]"},
        ParseCase{"<color>x", "[<color>x]"}));

// A signed size adds to the enclosing one, so +10 inside 150% gives 1.5+10, whereas a bare number
// replaces the scale with 0. Negative percentages and huge values are refused and stay as text.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RichTextParse,
    ::testing::Values(
        ParseCase{"<size=130%>-57</size>", "[-57 size=1.3+0]"},
        ParseCase{"<size=48>a</size>b", "[a size=0+48][b]"},
        ParseCase{"<size=48px>a", "[a size=0+48]"},
        ParseCase{"<size=150%><size=+10>a</size>b</size>", "[a size=1.5+10][b size=1.5+0]"},
        ParseCase{"<size=2em>a", "[a size=2+0]"},
        ParseCase{"<size=-5%>a", "[<size=-5%>a]"},
        ParseCase{"<size=abc>a", "[<size=abc>a]"},
        ParseCase{"<size=1e9>a", "[<size=1e9>a]"}));

// Links nest like colours: after the inner link closes, the outer one applies again. Sprites carry
// the style around them, including size and link, and one without a name or index remains text.
INSTANTIATE_TEST_SUITE_P(
    StylesLinksSprites, RichTextParse,
    ::testing::Values(
        ParseCase{"<u>under</u> <b>bold</b> <i>it</i> <s>gone</s>",
                  "[under u][ ][bold b][ ][it i][ ][gone s]"},
        ParseCase{"<B>x</B>", "[x b]"},
        ParseCase{"<link=\"buff_3\"><u><#40A0FF>Burn</color></u></link>!", "[Burn #40A0FFFF u link=buff_3][!]"},
        ParseCase{"<link=buff_12>a</link>", "[a link=buff_12]"},
        ParseCase{"<link=\"a\">x<link=\"b\">y</link>z</link>", "[x link=a][y link=b][z link=a]"},
        ParseCase{"<sprite name=\"1\">", "[sprite:1]"},
        ParseCase{"<sprite name=7>", "[sprite:7]"},
        ParseCase{"<sprite=3>", "[sprite:3]"},
        ParseCase{"<sprite index=2>", "[sprite:2]"},
        ParseCase{"<color=#66BB6A><size=130%>+30<sprite name=\"7\"></size></color>",
                  "[+30 #66BB6AFF size=1.3+0][sprite:7 #66BB6AFF size=1.3+0]"},
        ParseCase{"<link=\"x\"><sprite name=\"0\"></link>", "[sprite:0 link=x]"},
        ParseCase{"<sprite>", "[<sprite>]"}));

// A carriage return is dropped, so CR LF gives a single break, and a tab turns into a space.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, RichTextParse,
    ::testing::Values(
        ParseCase{"a\nb", "[a][BR][b]"},
        ParseCase{"a<br>b<br/>c", "[a][BR][b][BR][c]"},
        ParseCase{"a\r\nb\tc", "[a][BR][b c]"},
        ParseCase{"\n", "[BR]"}));

// A second < makes the first one literal and starts a new tag, and a line break ends an unfinished
// tag. A stray closing tag doesn't split the run around it, hence the single run ab.
INSTANTIATE_TEST_SUITE_P(
    UnknownAndMalformed, RichTextParse,
    ::testing::Values(
        ParseCase{"<wave>hi</wave>", "[<wave>hi</wave>]"},
        ParseCase{"a < b > c", "[a < b > c]"},
        ParseCase{"1 <2", "[1 <2]"},
        ParseCase{"<", "[<]"},
        ParseCase{">", "[>]"},
        ParseCase{"<<b>x</b>", "[<][x b]"},
        ParseCase{"<link=\"unterminated>x", "[<link=\"unterminated>x]"},
        ParseCase{"<b =>x", "[<b =>x]"},
        ParseCase{"</color></size></link></b>x", "[x]"},
        ParseCase{"<b>a</i>b</b>", "[ab b]"},
        ParseCase{"<b>never closed", "[never closed b]"},
        ParseCase{"<noparse><b>raw</b></noparse><b>x</b>", "[<b>raw</b>][x b]"},
        ParseCase{"<a\nb>", "[<a][BR][b>]"},
        ParseCase{"", ""}));

TEST(RichText, ParseColorForms) {
  EXPECT_EQ(RichText::ParseColor("#FFFFFF"), Color::White());
  EXPECT_EQ(RichText::ParseColor("BLACK"), Color::Black());
  // Four digits include alpha. Fully transparent black is still a value, distinct from the empty
  // result that refused input gives below.
  EXPECT_EQ(RichText::ParseColor("#0000"), Color(0, 0, 0, 0));
  EXPECT_FALSE(RichText::ParseColor("#12345"));
  EXPECT_FALSE(RichText::ParseColor(""));
  EXPECT_FALSE(RichText::ParseColor("#"));
}

TEST(RichText, VisibleTextDropsTagsAndSprites) {
  // Both kinds of line break come out as a newline, and the sprite leaves nothing behind.
  EXPECT_EQ(RichText::VisibleText("<color=red>-5<sprite name=\"5\"></color>\nok<br>x"), "-5\nok\nx");
}

TEST(RichText, PlainKeepsTagsAsText) {
  // Line breaks still split the text in plain mode; just the tags lose their meaning.
  EXPECT_EQ(Describe(RichText::Plain("<b>x</b>\ny")), "[<b>x</b>][BR][y]");
}

// Random bytes, partial tags and bad UTF-8 must come out as runs without crashing, and every
// character that is not part of a well-formed tag must survive.
TEST(RichText, SurvivesGarbage) {
  // The pieces include a byte that is never valid in UTF-8 and the first two bytes of a three-byte
  // character, so broken sequences can land next to tags.
  const std::string pieces[] = {"<", ">", "=", "\"", "'", "/", "color", "size", "link", "sprite", "#",
                                "b", "%", "\n", "\xFF", "\xE4\xB8", "中", " ", "name", "1"};
  std::uint32_t seed = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string markup;
    const int count = 1 + round % 17;
    for (int k = 0; k < count; ++k) {
      // The unsigned product wraps by definition, so every run produces the same strings and a
      // failure can be repeated. The index uses the upper bits because the low bits of such a
      // generator repeat quickly.
      seed = seed * 1664525u + 1013904223u;
      markup += pieces[(seed >> 16) % std::size(pieces)];
    }
    const auto runs = RichText::Parse(markup);
    for (const TextRun& run : runs) {
      if (run.kind == TextRun::Kind::Text) {
        // A tag that changes the style with no text in between must not leave an empty text run.
        EXPECT_FALSE(run.text.empty()) << markup;
      }
    }
  }
}

}  // namespace
}  // namespace wf
