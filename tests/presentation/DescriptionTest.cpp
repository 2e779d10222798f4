/*
 * Checks how description templates become the text a player reads: number and percentage formats,
 * numbered placeholders filled with values, and name_number tokens replaced from language tables.
 * ConvertRealDes fills the placeholders and expands the tokens, and affix descriptions show the
 * same results for each kind. Most tests walk a table of inputs and expected texts. Bad input has
 * three outcomes that must stay distinct: the word null, an empty text, or an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/AffixValue.h"
#include "core/DescriptionText.h"
#include "core/GameManager.h"
#include "tests/presentation/LanguageFixture.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

class DescriptionTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The language pack is added through the root's language manager, so the root has to be built
    // first.
    root = BuildRoot();
    root->languageManager->AddLanguage(FixturePack());
  }

  GameManager* root = nullptr;
};

struct PercentCase {
  float value;
  const char* text;
};

// 0.0125 is 1.25 percent and goes down to 1.2, while 0.0035 is 0.35 and goes up to 0.4: the even
// digit wins both times. A zero decimal is dropped, so 0.5 gives 50%.
TEST_F(DescriptionTest, PercentagesKeepOneDecimalAndRoundTiesToEven) {
  const PercentCase cases[] = {
      {0.1234f, "12.3%"}, {0.5f, "50%"},  {0.0125f, "1.2%"}, {0.0035f, "0.4%"}, {0.0045f, "0.4%"},
      {0.0005f, "0%"},    {-0.1f, "-10%"}, {1.5f, "150%"},   {0.15f, "15%"},   {0.0f, "0%"},
  };
  for (const PercentCase& c : cases) EXPECT_EQ(GameManager::ConvertToPercentage(c.value), c.text) << c.value;
}

struct NumberCase {
  float value;
  const char* text;
};

// Seven digits hide the float error of 0.1 + 0.05. Eight digits before the point no longer fit, so
// 12345678 is rounded and takes an exponent. Negative zero loses its sign.
TEST_F(DescriptionTest, NumbersUseTheGeneralFormatWithSevenDigits) {
  const NumberCase cases[] = {
      {15.0f, "15"},           {0.1f + 0.05f, "0.15"}, {12.3f, "12.3"},          {-2.5f, "-2.5"},
      {1234567.0f, "1234567"}, {1.0f / 3.0f, "0.3333333"}, {12345678.0f, "1.234568E+07"}, {0.00001f, "1E-05"},
      {-0.0f, "0"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(DescriptionText::NumberText(c.value), c.text) << c.value;
}

struct UpValuesCase {
  int maxLv;
  float base;
  float step;
  bool percentage;
  const char* text;
};

// Level 1 is already one step above the base: base 10 and step 5 list 15, 20, 25. A step of zero
// gives the base alone without brackets, and a highest level of zero or below leaves the brackets
// empty.
TEST_F(DescriptionTest, ValuesAtEveryLevel) {
  const UpValuesCase cases[] = {
      {3, 10.0f, 5.0f, false, "[ 15 / 20 / 25 ]"},
      {3, 10.0f, 0.0f, false, "10"},
      {3, 0.1f, 0.05f, true, "[ 15% / 20% / 25% ]"},
      {3, 0.1f, 0.0f, true, "10%"},
      {1, 0.1f, 0.05f, false, "[ 0.15 ]"},
      {0, 1.0f, 1.0f, false, "[  ]"},
      {-2, 1.0f, 1.0f, true, "[  ]"},
  };
  for (const UpValuesCase& c : cases) {
    EXPECT_EQ(root->GetTextOfUpValues(c.maxLv, c.base, c.step, c.percentage), c.text) << c.text;
  }
}

struct FillCase {
  const char* name;
  const char* str;
  std::vector<float> values;
  const char* text;
};

// A 1 as second digit asks for a percentage, a 1 as third digit for a plus sign. Values go by
// position in the text, and a repeated placeholder still uses up its position: in
// {000}+{000}={001} with 1, 2, 3 the value 2 is skipped and the last one shows 3.
TEST_F(DescriptionTest, PlaceholdersReadTheirSecondAndThirdDigits) {
  const FillCase cases[] = {
      {"sign digit", "攻击{001}", {5.0f}, "攻击+5"},
      {"percent digit", "{010}", {0.25f}, "25%"},
      {"no plus before a negative value", "{011}", {-0.1f}, "-10%"},
      {"plus before zero", "{001}", {0.0f}, "+0"},
      {"plain", "{000}点", {3.5f}, "3.5点"},
      {"first digit and digits past the third are not read", "{9110}", {0.5f}, "+50%"},
      {"other digits than 1 ask for nothing", "{022}", {0.5f}, "0.5"},
      {"numbered by order, not by digits", "{900}/{000}", {1.0f, 2.0f}, "1/2"},
      {"a repeat shows the first one's value", "{000}+{000}={001}", {1.0f, 2.0f, 3.0f}, "1+1=+3"},
      {"more placeholders than values", "{000} {000} {010} {001}", {7.0f}, "7 7 null null"},
      {"a placeholder past the values may be short", "{0}", {}, "null"},
      {"braces without digits stay", "{} {a} {1a} {{000}}", {4.0f}, "{} {a} {1a} {4}"},
  };
  for (const FillCase& c : cases) EXPECT_EQ(root->ConvertRealDes(c.str, c.values), c.text) << c.name;
}

TEST_F(DescriptionTest, PerLevelValuesListEveryLevelUpToTheHighest) {
  // The second step is zero, so that placeholder shows its base value once instead of a list.
  EXPECT_EQ(root->ConvertRealDesWithLevel("暴击{010}，伤害{001}", {0.1f, 2.0f}, {0.05f, 0.0f}, 3),
            "暴击[ 15% / 20% / 25% ]，伤害+2");
  // The listed values are -1 + 1 = 0 and -1 + 2 = 1.
  EXPECT_EQ(root->ConvertRealDesWithLevel("{001}", {-1.0f}, {1.0f}, 2), "[ 0 / 1 ]")
      << "the plus follows the base value, not the listed ones";
}

// The same short placeholder gives null when it has no value but throws when it has one, because
// only then are its digits read.
TEST_F(DescriptionTest, BrokenTemplatesFailTheDescription) {
  EXPECT_THROW(root->ConvertRealDes("{00}", {1.0f}), std::invalid_argument) << "a placeholder with a value needs three digits";
  EXPECT_THROW(root->ConvertRealDesWithLevel("{000}{000}{001}", {1.0f, 2.0f, 3.0f}, {0.0f}, 1), std::out_of_range)
      << "a placeholder with a value needs its per-level value";
  // A known name with a number missing from its table throws, whereas an unknown name such as
  // foo_3 becomes null.
  EXPECT_THROW(GameManager::ReplaceId("buff_13"), std::out_of_range);
  EXPECT_THROW(GameManager::ReplaceId("condition_1"), std::invalid_argument) << "a token that names itself";
}

struct TokenCase {
  const char* name;
  const char* str;
  // A std::string, unlike the other tables, because expected texts are joined with BuffLink at run
  // time.
  std::string text;
};

// A token is letters, an underscore and all the digits that follow, so replacing buff_1 must not
// touch the start of buff_12.
TEST_F(DescriptionTest, TokensExpandFromTheirTables) {
  const TokenCase cases[] = {
      {"buff link", "施加buff_1", "施加" + BuffLink(1)},
      {"a longer token is its own", "buff_1与buff_12", BuffLink(1) + "与" + BuffLink(12)},
      {"one link per occurrence", "buff_12, buff_1, buff_12", BuffLink(12) + ", " + BuffLink(1) + ", " + BuffLink(12)},
      {"two digits", "property_10/property_1", "属性10/属性1"},
      {"tables", "target_0 dmgType_1 callback_0 character_2 chance_0", "自身 魔法 回合开始时 灰狼 暴击率"},
      {"nested", "stat_0，condition_0", "造成魔法伤害，暴击率高于属性10时"},
      {"inserted text is not searched again", "target_1", "buff_1"},
      {"unknown key", "foo_3", "null"},
      {"a token followed by an underscore stays", "buff_1_2 buff_1", "buff_1_2 " + BuffLink(1)},
      {"letters before digits are not a token", "x2buff_3 abc", "x2" + BuffLink(3) + " abc"},
      {"no tokens", "普通文本 _1 a_ 100%", "普通文本 _1 a_ 100%"},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(GameManager::ReplaceId(c.str), c.text) << c.name;
}

TEST_F(DescriptionTest, FilledTemplatesHaveTheirTokensExpanded) {
  EXPECT_EQ(root->ConvertRealDes("对target_0造成{000}点dmgType_0伤害并施加buff_2", {12.0f}),
            "对自身造成12点物理伤害并施加" + BuffLink(2));
}

TEST_F(DescriptionTest, AffixDescriptions) {
  EXPECT_EQ(root->GetAffixDes(0, {5.0f}), "攻击力+5");
  EXPECT_EQ(root->GetAffixDes(1, {0.2f, 3.0f}), "暴击率+20%，持续3回合");
  // Describing a kind outside the table gives an empty text, but constructing an AffixValue from
  // the kind alone throws.
  EXPECT_EQ(root->GetAffixDes(3, {1.0f}), "") << "a kind past the table";
  EXPECT_EQ(root->GetAffixDes(-1, {1.0f}), "");

  EXPECT_EQ(root->GetAffixsDes({}), "");
  EXPECT_EQ(root->GetAffixsDes({AffixValue(0, {5.0f})}), "攻击力+5");
  // Lines are joined with a newline between them and none at the end. The value -1 shows its own
  // minus and gets no plus.
  EXPECT_EQ(root->GetAffixsDes({AffixValue(0, {5.0f}), AffixValue(2, {}), AffixValue(0, {-1.0f})}),
            "攻击力+5\n施加" + BuffLink(1) + "\n攻击力-1");
}

TEST_F(DescriptionTest, AnAffixKindAloneGetsAZeroPerPlaceholder) {
  EXPECT_EQ(AffixValue(1).values, std::vector<float>(2, 0.0f));
  EXPECT_EQ(AffixValue(2).values, std::vector<float>());
  EXPECT_THROW(AffixValue(3), std::out_of_range);
}

}  // namespace
}  // namespace wf::test
