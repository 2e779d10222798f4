/*
 * Follows toasts from creation to their return to the pool: their stacking, their lifetime, their
 * text by index and the game code that raises them. Tests create toasts through UIManager or
 * through game code, advance the simulated clock, then read the layer through Toasts and
 * ToastTexts. Timings and distances come from the RemindBoard component itself, so the checks
 * follow its settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/LotterySystem.h"
#include "core/MainGameData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "presentation/RemindBoard.h"
#include "presentation/UIManager.h"
#include "tests/presentation/PopUpFixture.h"

namespace wf::test {
namespace {

class RemindBoardTest : public PopUpFixture {
 protected:
  static float Height(const GameObject* toast) { return toast->GetTransform()->GetLocalPosition().y; }
  static const RemindBoard& Board(const GameObject* toast) { return *toast->GetComponent<RemindBoard>(); }
  // The vertical distance between neighbouring toasts, which is the toast's own height plus the
  // gap.
  static float Slot(const GameObject* toast) {
    return Board(toast).rectTransform->GetSize().y + Board(toast).spacing;
  }
  // Long enough for the next position check and the move it starts, with a few frames to spare.
  void SettleMoves(const GameObject* toast) {
    AdvanceSeconds(Board(toast).loopInterval + Board(toast).moveDuration + 6 * kFrameStep);
  }
};

TEST_F(RemindBoardTest, ToastsStackAtTheNextPositionCheckAndOnlyRise) {
  ui->CreateRemindBoard("一");
  ui->CreateRemindBoard("二");
  ui->CreateRemindBoard("三");
  const std::vector<GameObject*> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 3u);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"一", "二", "三"}));
  const float slot = Slot(toasts[0]);
  EXPECT_GT(slot, Board(toasts[0]).spacing);
  StepFrames(1);
  for (const GameObject* toast : toasts) EXPECT_EQ(Height(toast), 0.0f) << "nothing moves before the check";

  SettleMoves(toasts[0]);
  // A toast rises one slot for each newer one beneath it: the first of three has two below it and
  // ends at 2 slots, the last stays at 0.
  EXPECT_FLOAT_EQ(Height(toasts[0]), 2 * slot);
  EXPECT_FLOAT_EQ(Height(toasts[1]), slot);
  EXPECT_FLOAT_EQ(Height(toasts[2]), 0.0f);

  // The tooltip shares the layer: it lifts every toast by a slot, and they stay up after it goes.
  GameObject* tooltip = ui->CreateAffixDes("提示", {0, -300});
  SettleMoves(toasts[0]);
  // The tooltip counts as one more newer object, so 2 slots become 3 and 0 becomes 1.
  EXPECT_FLOAT_EQ(Height(toasts[0]), 3 * slot);
  EXPECT_FLOAT_EQ(Height(toasts[2]), slot);
  ui->affixDesPool.Put(tooltip);
  SettleMoves(toasts[0]);
  EXPECT_FLOAT_EQ(Height(toasts[0]), 3 * slot);
  EXPECT_FLOAT_EQ(Height(toasts[2]), slot);
}

TEST_F(RemindBoardTest, EachToastLeavesRecoverTimeAfterItWasMadeAndComesBackFresh) {
  ui->CreateRemindBoard("早");
  GameObject* early = Toasts().front();
  const float life = Board(early).recoverTime;
  AdvanceSeconds(0.5f);
  ui->CreateRemindBoard("晚");
  GameObject* late = Toasts().back();

  // The early toast is already 0.5 s old, so this stops four frames before its end. The next eight
  // frames carry the clock four frames past it, while the late toast still has about 0.5 s to
  // live.
  AdvanceSeconds(life - 0.5f - 4 * kFrameStep);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"早", "晚"}));
  AdvanceSeconds(8 * kFrameStep);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"晚"});
  EXPECT_FALSE(early->IsActiveSelf());
  EXPECT_EQ(ui->remindBoardPool.Size(), 1);

  // The parked toast is the next one, at height 0, with routines of its own.
  ui->CreateRemindBoard("再");
  EXPECT_EQ(Toasts().back(), early);
  EXPECT_EQ(Height(early), 0.0f);
  AdvanceSeconds(0.5f);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"再"}) << "the late toast has gone meanwhile";
  EXPECT_FALSE(late->IsActiveSelf());
  // Together with the 0.5 s above, the reused toast reaches its full life plus four frames. It is
  // timed from its second creation, not its first.
  AdvanceSeconds(life - 0.5f + 4 * kFrameStep);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(RemindBoardTest, ToastsByIndexReplaceEveryMarkAndGuardTheIndex) {
  struct Case {
    int index;
    std::string content;
    std::string shown;
  };
  // The content goes into every mark of the text, and empty content just removes the marks. Index
  // 0 has no mark, so its content is dropped, and the {0} of index 3 is not a mark and stays as
  // written. Indexes outside the table, negative ones included, show the out-of-range message.
  const std::vector<Case> cases = {
      {2, "7", "第7天：第7波敌人来袭7"},
      {2, "", "第天：第波敌人来袭"},
      {0, "x", "请先选择一个被动技能"},
      {3, "9", "花费{0}金币"},
      {5, "", "超出索引"},
      {999, "", "超出索引"},
      {-1, "", "超出索引"},
  };
  for (const Case& c : cases) {
    ui->CreateRemindBoard(c.index, c.content);
    EXPECT_EQ(ToastTexts().back(), c.shown) << c.index << " with \"" << c.content << "\"";
  }
  root->languageManager->languageId = 1;
  ui->CreateRemindBoard(1, "!");
  EXPECT_EQ(ToastTexts().back(), "Crafted!");
}

TEST_F(RemindBoardTest, RecipeUnlocksAndLotteryProblemsShowToasts) {
  root->configManager = std::make_unique<ConfigManager>();
  root->configManager->recipes.resize(1);
  root->configManager->recipes[0].resultItems = {2};
  MainGameData run;
  EXPECT_TRUE(run.UnlockRecipe(0));
  // The second unlock of the same recipe returns false and adds no toast, which is why a single
  // text is expected below.
  EXPECT_FALSE(run.UnlockRecipe(0));
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"解锁<color=#00BFFF>铁剑</color>"});

  // The only prize has a negative probability, which gives a toast naming prize 5. With no
  // positive total to draw from, DrawPrize returns -1 and a second toast reports that.
  LotterySystem lottery({5.0f}, {-0.5f}, {-1.0f}, {0.0f}, {}, nullptr);
  EXPECT_EQ(lottery.DrawPrize(), -1);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"解锁<color=#00BFFF>铁剑</color>", "奖品ID:5 概率不能为负数",
                                                    "可用奖品概率总和必须大于0"}));
}

}  // namespace
}  // namespace wf::test
