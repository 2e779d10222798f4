/*
 * Exercises the floating battle labels in two layers: the static conversions that turn an amount
 * into rich text, and the labels that the interface creates, moves and parks. The layers meet in
 * the static GameLabel::outlineColor, which a conversion writes and a label created afterwards
 * takes over, so the order of calls matters. The scene tests note a label's local position right
 * after creation, advance the clock and judge the motion by the difference. The times chosen fall
 * just before and just after the end of a label's life.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/UIManager.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

Color Hex(std::uint32_t rgb) { return Color::FromRgb(rgb); }

// Compares channel by channel, so a failure names the channel that differs; the tolerance leaves
// room for float rounding in the conversion from hex.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f);
  EXPECT_NEAR(actual.g, expected.g, 1e-6f);
  EXPECT_NEAR(actual.b, expected.b, 1e-6f);
  EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST(GameLabelConversionTest, DamageAndHealTextsWithTheirOutlines) {
  struct Case {
    int amount;
    std::vector<int> types;
    bool crit;
    std::string text;
    Color outline;
  };
  const std::string magicCrit = "<sprite name=\"6\">";
  const std::string crit = "<sprite name=\"5\">";
  // A crit widens the size from 100% to 130% and puts a sprite after the number. The two crit rows
  // differ in their first type, 1 and 0, and expect sprite 6 and sprite 5. An amount of 0 keeps
  // its minus sign and reads "-0".
  const std::vector<Case> cases = {
      {57, {1, 3}, true, "<color=#FF5E3A><size=130%>-57" + magicCrit + "</size></color>", Color::Black()},
      {12, {0, 2}, false, "<color=#FF4500><size=100%>-12</size></color>", Color::Black()},
      {40, {0, 2}, true, "<color=#FF4500><size=130%>-40" + crit + "</size></color>", Color::Black()},
      {3, {0, 1}, false, "<color=white><size=100%>-3</size></color>", Color::Black()},
      {0, {1, 5}, false, "<color=#8B5A2B><size=100%>-0</size></color>", Hex(0xD2B48C)},
      {9, {1, 6}, false, "<color=#9932CC><size=100%>-9</size></color>", Hex(0xFFFFFF)},
      {9, {1, 8}, false, "<color=#FFFFF0><size=100%>-9</size></color>", Hex(0xFFD700)},
      {9, {0, 10}, false, "<color=#32CD32><size=100%>-9</size></color>", Hex(0x006400)},
      // The last entry that sets each colour wins: Wind's text, Earth's outline.
      {5, {5, 7}, false, "<color=#87CEEB><size=100%>-5</size></color>", Hex(0xD2B48C)},
      // Unknown types change nothing.
      {5, {-1, 40}, false, "<color=white><size=100%>-5</size></color>", Color::Black()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameLabel::ConvertDamageLabel(c.amount, c.types, c.crit), c.text);
    // Has to follow its own conversion directly, because the next case overwrites the shared
    // colour. The black rows after coloured ones show that nothing is carried over from the case
    // before.
    ExpectColor(GameLabel::outlineColor, c.outline);
  }
  EXPECT_EQ(GameLabel::ConvertHealLabel(30, true), "<color=#66BB6A><size=130%>+30<sprite name=\"7\"></size></color>");
  ExpectColor(GameLabel::outlineColor, Hex(0xF5F5DC));
  EXPECT_EQ(GameLabel::ConvertHealLabel(8, false), "<color=#66BB6A><size=100%>+8</size></color>");
}

class GameLabelTest : public PopUpFixture {
 protected:
  // The label's offset from where it started, in its layer's units.
  static Vec3 Moved(const GameLabel* label, Vec3 start) { return label->GetTransform()->GetLocalPosition() - start; }
};

// Black comes last, right after gold, so the third label can be black only if a conversion without
// a special outline sets the colour anew.
TEST_F(GameLabelTest, ALabelWithoutConversionTakesTheOutlineOfTheLatestOne) {
  const std::vector<std::pair<std::function<void()>, Color>> before = {
      {[] { GameLabel::ConvertHealLabel(5, false); }, Hex(0xF5F5DC)},
      {[] { GameLabel::ConvertDamageLabel(5, std::vector<int>{1, 8}, false); }, Hex(0xFFD700)},
      {[] { GameLabel::ConvertDamageLabel(5, std::vector<int>{0, 2}, false); }, Color::Black()},
  };
  for (const auto& [convert, outline] : before) {
    // The returned text is dropped on purpose of the check: what counts here is the colour the
    // call leaves behind.
    convert();
    GameLabel* miss = ui->CreateLabel("miss", {1.0f, 2.0f, 0.0f}, GameLabelType::Dmg);
    ASSERT_NE(miss, nullptr);
    ASSERT_NE(miss->text, nullptr);
    EXPECT_EQ(miss->text->GetText(), "miss");
    ExpectColor(miss->text->GetOutlineColor(), outline);
    EXPECT_FLOAT_EQ(miss->text->GetOutlineWidth(), 0.1f);
    EXPECT_EQ(miss->GetGameObject()->GetParent(), ui->gameInfoParent);
  }
}

TEST_F(GameLabelTest, LabelsStartOverTheirWorldPosition) {
  GameLabel* label = ui->CreateLabel("+1", {2.5f, -1.0f, 3.0f}, GameLabelType::Other);
  const Vec3 local = label->GetTransform()->GetLocalPosition();
  // One world unit is 100 units of the layer, so 2.5 becomes 250 and -1 becomes -100. Depth is
  // flattened to 0 in the layer, while sourcePos keeps the full world position with its z of 3.
  EXPECT_NEAR(local.x, 250.0f, 1e-3f);
  EXPECT_NEAR(local.y, -100.0f, 1e-3f);
  EXPECT_EQ(local.z, 0.0f);
  EXPECT_EQ(label->sourcePos, Vec3(2.5f, -1.0f, 3.0f));
}

TEST_F(GameLabelTest, HealsFloatUpAndDamageJumpsAsideForOneAndAHalfSeconds) {
  GameLabel* heal = ui->CreateLabel("+30", {0, 0, 0}, GameLabelType::Other);
  const Vec3 healStart = heal->GetTransform()->GetLocalPosition();
  std::vector<std::pair<GameLabel*, Vec3>> hits;
  // The checks below need at least one hit on each side. If the side is drawn evenly for each
  // label, forty on one side would be a chance of 2 in 2^40.
  for (int i = 0; i < 40; ++i) {
    GameLabel* hit = ui->CreateLabel("-1", {0, 0, 0}, GameLabelType::Dmg);
    hits.emplace_back(hit, hit->GetTransform()->GetLocalPosition());
  }
  // Stops 0.05 s short of the 1.5 s life, so the labels are still active and almost at their goal.
  // The bounds of 99 and 160 are therefore one unit wider than the final 100 to 159.
  AdvanceSeconds(1.45f);
  EXPECT_TRUE(heal->GetGameObject()->IsActiveSelf());
  EXPECT_GT(Moved(heal, healStart).y, 80.0f);
  bool left = false;
  bool right = false;
  for (const auto& [hit, start] : hits) {
    const float offset = Moved(hit, start).x;
    EXPECT_GE(std::fabs(offset), 99.0f);
    EXPECT_LE(std::fabs(offset), 160.0f);
    left = left || offset < 0.0f;
    right = right || offset > 0.0f;
  }
  EXPECT_TRUE(left && right);
  // Brings the total to 1.55 s, past the end: the labels are parked, yet their last position can
  // still be read.
  AdvanceSeconds(0.1f);
  EXPECT_FALSE(heal->GetGameObject()->IsActiveSelf());
  EXPECT_NEAR(Moved(heal, healStart).y, 100.0f, 1e-3f);
  for (const auto& [hit, start] : hits) {
    EXPECT_FALSE(hit->GetGameObject()->IsActiveSelf());
    const float offset = Moved(hit, start).x;
    // The landing offset is a whole number, and the height is back at the start, so the jump is
    // sideways only in its result.
    EXPECT_EQ(offset, std::round(offset));
    EXPECT_GE(std::fabs(offset), 100.0f);
    EXPECT_LE(std::fabs(offset), 159.0f);
    EXPECT_NEAR(Moved(hit, start).y, 0.0f, 1e-3f);
  }
  // One heal and forty hits.
  EXPECT_EQ(ui->labelPool.Size(), 41);
  // The next label is the first one parked.
  EXPECT_EQ(ui->CreateLabel("-2", {0, 0, 0}, GameLabelType::Dmg), heal);
}

TEST_F(GameLabelTest, PromptsAtOnePlaceStackAndEachStaysOneAndThreeQuarterSeconds) {
  const Vec3 spot{1.0f, 1.0f, 0.0f};
  std::vector<std::pair<GameLabel*, Vec3>> prompts;
  for (int i = 0; i < 3; ++i) {
    GameLabel* prompt = ui->CreateLabel("!", spot, GameLabelType::Prompt);
    prompts.emplace_back(prompt, prompt->GetTransform()->GetLocalPosition());
  }
  // Shares its y with the stack and differs only in x, so it shows that prompts stack by place and
  // not by their number.
  GameLabel* elsewhere = ui->CreateLabel("!", {-2.0f, 1.0f, 0.0f}, GameLabelType::Prompt);
  const Vec3 elsewhereStart = elsewhere->GetTransform()->GetLocalPosition();
  AdvanceSeconds(0.3f);
  // The first prompt stays put and later ones settle higher, at 0, 35 and 70 units above their
  // starts.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Moved(prompts[i].first, prompts[i].second).y, 35.0f * i, 1e-3f);
  EXPECT_NEAR(Moved(elsewhere, elsewhereStart).y, 0.0f, 1e-3f);
  // The total is now 1.7 s, just under the 1.75 s life; the next step takes it to 1.8 s.
  AdvanceSeconds(1.4f);
  EXPECT_TRUE(prompts[0].first->GetGameObject()->IsActiveSelf());
  AdvanceSeconds(0.1f);
  for (const auto& [prompt, start] : prompts) EXPECT_FALSE(prompt->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace wf::test
