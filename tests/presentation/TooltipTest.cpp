/*
 * Checks the tooltip's text, its place on the layer and its reuse. AffixDesText appends an
 * explanation for each buff mentioned in a text, and CreateAffixDes shows the result in a pooled
 * box near the pressed point. At most one tooltip is shown at a time, so a test can create one
 * after another without putting them back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AffixDes.h"
#include "presentation/UIManager.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

// Stands before each glossary entry, so a text with two buffs contains it twice.
const std::string kRule = "\n<#43536c>—————————————————</color>\n";

class TooltipTest : public PopUpFixture {
 protected:
  // Counts by tag. A tooltip parked in the pool is not found, so this gives the visible ones.
  int ShownTooltips() const {
    return static_cast<int>(GameObject::FindGameObjectsWithTag(UIManager::kAffixDesTag).size());
  }
};

TEST_F(TooltipTest, TheGlossaryListsEachBuffOnceInOrderOfFirstMention) {
  EXPECT_EQ(UIManager::AffixDesText("造成buff_3，附加buff_5，再次buff_3"),
            "造成buff_3，附加buff_5，再次buff_3" + kRule + "中毒：每回合受到毒素伤害" + kRule + "眩晕：跳过下一回合");
  // buff_1 and buff_12 are different buffs; "buff_" without a number is text.
  EXPECT_EQ(UIManager::AffixDesText("buff_12 buff_1 buff_"),
            "buff_12 buff_1 buff_" + kRule + "荆棘：反弹近战伤害" + kRule + "灼烧：每回合受到火焰伤害");
  // Without a buff the text comes back unchanged, with no rule after it.
  EXPECT_EQ(UIManager::AffixDesText("没有状态"), "没有状态");
  root->languageManager->SetLanguageId(1);
  EXPECT_EQ(UIManager::AffixDesText("buff_2"), "buff_2" + kRule + "Frozen：Cannot act");
}

TEST_F(TooltipTest, ABuffPastTheTablesFailsTheTooltip) {
  // Number 12 still has an entry and 13 is the first without one. The long number does not even
  // fit a 64-bit integer, yet it must fail with the same exception. Neither failure may leave a
  // tooltip on screen.
  EXPECT_THROW(ui->CreateAffixDes("buff_13", {0, 0}), std::out_of_range);
  EXPECT_THROW(ui->CreateAffixDes("buff_99999999999999999999999", {0, 0}), std::out_of_range);
  EXPECT_EQ(ShownTooltips(), 0);
}

TEST_F(TooltipTest, TheTooltipSitsBesideTheFingerInsideTheLayer) {
  const Vec2 layer = ui->remindParent->GetRectTransform()->GetSize();
  struct Case {
    const char* where;
    Vec2 press;
  };
  const Case cases[] = {{"centre", {0, 0}},       {"top edge", {100, 520}}, {"left edge", {-950, -200}},
                        {"right edge", {955, 0}}, {"bottom left", {-940, -530}}};
  for (const Case& c : cases) {
    GameObject* tooltip = ui->CreateAffixDes("灼烧伤害提高 buff_1", c.press);
    ASSERT_NE(tooltip, nullptr);
    const Vec2 size = tooltip->GetRectTransform()->GetSize();
    const Vec3 at = tooltip->GetTransform()->GetLocalPosition();
    // The farthest the box's centre may be from the middle of the layer. With a layer 1920 wide
    // and a box 400 wide it is 960 - 200 = 760, so a press at -950 puts the centre at -760.
    const float reach = layer.x / 2 - size.x / 2;
    EXPECT_FLOAT_EQ(at.x, std::clamp(c.press.x, -reach, reach)) << c.where;
    // The box sits 40 above the finger unless its top would pass the layer's edge. With a layer
    // 1080 high and a box 200 high the limit is 540 - 240 = 300, so a press at 520 puts the centre
    // below, at 520 - 140 = 380.
    const bool below = c.press.y > layer.y / 2 - (size.y + 40);
    EXPECT_FLOAT_EQ(at.y, c.press.y + (below ? -1.0f : 1.0f) * (size.y / 2 + 40)) << c.where;
    EXPECT_GE(at.x - size.x / 2, -layer.x / 2 - 0.01f) << c.where;
    EXPECT_LE(at.x + size.x / 2, layer.x / 2 + 0.01f) << c.where;
  }
  // The top press is the one that goes below the finger; the left press meets the left edge.
  GameObject* top = ui->CreateAffixDes("灼烧伤害提高 buff_1", {100, 520});
  EXPECT_LT(top->GetTransform()->GetLocalPosition().y, 520.0f);
  GameObject* left = ui->CreateAffixDes("灼烧伤害提高 buff_1", {-950, -200});
  EXPECT_FLOAT_EQ(left->GetTransform()->GetLocalPosition().x - left->GetRectTransform()->GetSize().x / 2,
                  -layer.x / 2);
}

TEST_F(TooltipTest, ASecondPressWithoutReleaseLeavesOneTooltipAtTheSecondPlace) {
  GameObject* first = ui->CreateAffixDes("短", {-300, 0});
  GameObject* second = ui->CreateAffixDes("这一段文字要长得多，所以提示框会变宽也会变高。buff_4", {300, -100});
  EXPECT_EQ(ShownTooltips(), 1);
  EXPECT_EQ(second, first) << "the shown tooltip went back to the pool and came out again";
  // The reused box is placed anew for the second press, and 300 is far enough from the edges to
  // need no clamping.
  EXPECT_FLOAT_EQ(second->GetTransform()->GetLocalPosition().x, 300.0f);
  const AffixDes* box = second->GetComponent<AffixDes>();
  // The text is renewed as well: this is the explanation of buff_4, which only the second text
  // mentions.
  EXPECT_NE(box->label->GetText().find("护盾：抵挡伤害"), std::string::npos);
  // The box grows around its text.
  EXPECT_GT(second->GetRectTransform()->GetSize().y, box->label->GetPreferredSize(box->maxWidth).y);

  ui->affixDesPool.Put(second);
  EXPECT_EQ(ShownTooltips(), 0);
}

}  // namespace
}  // namespace wf::test
