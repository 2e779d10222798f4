/*
 * Exercises the leaderboard popup against two back ends: a server whose database is filled with
 * UpsertScore, and a fake that returns prepared answers. Each test starts one of them before it
 * touches the UI, opens or clicks its way to the popup, then steps frames so the request can be
 * answered and the rows built. Results are read from the row objects under the board's content,
 * its row pool, and the toasts and log entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "online/RankBoard.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

class RankBoardTest : public OnlineFixture {
 protected:
  struct Row {
    std::string rank;
    std::string nickname;
    std::string score;
    Color color;
  };
  // Copies the texts and colour out of the live row objects, so the result stays usable after the
  // board has parked them. The order is that of the children, which is why rows[0] can be compared
  // with first place.
  std::vector<Row> Rows(RankBoard* board) const {
    std::vector<Row> rows;
    for (GameObject* row : board->content->GetChildren()) {
      rows.push_back({row->FindChild("Rank")->GetComponent<Text>()->GetText(),
                      row->FindChild("Nickname")->GetComponent<Text>()->GetText(),
                      row->FindChild("Score")->GetComponent<Text>()->GetText(), row->GetComponent<Image>()->color});
    }
    return rows;
  }
};

TEST_F(RankBoardTest, RowsFollowTheServersOrderOneAFrameWithThePlayersOwnRowMarked) {
  StartWithServer();
  Prefs::SetString("gamerID", "me");
  // Scores 9, 7 and 3 give ranks 1, 2 and 3. Raising "me" to 12 further down moves it ahead of 9,
  // which shows that the score decides the order and not the order of insertion.
  database->UpsertScore("rival", 9, "Rival", 117, 1);
  database->UpsertScore("me", 7, "Me", 117, 2);
  database->UpsertScore("third", 3, "Third", 117, 3);
  auto* board = dynamic_cast<RankBoard*>(ui->CreatePopupView(View::RankBoard));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->title->GetText(), "排行榜");
  // Stops at the first frame that has any row, so the count of exactly 1 can be checked before two
  // more frames bring the total to 3.
  ASSERT_TRUE(StepUntil([&] { return board->content->GetChildCount() > 0; }));
  // The first row arrives alone; the next ones one frame after another.
  EXPECT_EQ(board->content->GetChildCount(), 1);
  StepFrames(2);
  const std::vector<Row> rows = Rows(board);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].rank, "1");
  EXPECT_EQ(rows[0].nickname, "Rival");
  EXPECT_EQ(rows[0].score, "9");
  EXPECT_EQ(rows[1].rank, "2");
  EXPECT_EQ(rows[1].nickname, "Me");
  EXPECT_EQ(rows[2].score, "3");
  EXPECT_EQ(rows[0].color, RankBoard::kOtherRow);
  EXPECT_EQ(rows[1].color, RankBoard::kOwnRow);
  EXPECT_EQ(rows[2].color, RankBoard::kOtherRow);

  // Closing parks the rows; opening again reuses them and shows the list afresh.
  board->Close();
  EXPECT_EQ(board->content->GetChildCount(), 0);
  EXPECT_EQ(board->rankMesPool.Size(), 3);
  database->UpsertScore("me", 12, "Me", 117, 4);
  auto* again = dynamic_cast<RankBoard*>(ui->CreatePopupView(View::RankBoard));
  ASSERT_EQ(again, board);
  ASSERT_TRUE(StepUntil([&] { return board->content->GetChildCount() == 3; }));
  // An empty pool proves the reuse: had the three rows been created anew, the parked ones would
  // still be here.
  EXPECT_EQ(board->rankMesPool.Size(), 0);
  const std::vector<Row> reopened = Rows(board);
  EXPECT_EQ(reopened[0].nickname, "Me");
  EXPECT_EQ(reopened[0].color, RankBoard::kOwnRow);
  EXPECT_EQ(reopened[1].color, RankBoard::kOtherRow);
}

TEST_F(RankBoardTest, TheMenusLeaderboardButtonOpensIt) {
  StartWithServer();
  // The menu offers the leaderboard once a run has been won.
  root->playerData.UnlockAchievement(0);
  // The menu is closed and opened again because the unlock made above counts from the next
  // opening.
  OpenView(View::GameMenu)->Close();
  ui->CreatePopupView(View::GameMenu);
  AdvanceSeconds(1.5f);
  GameObject* button = OpenView(View::GameMenu)->GetGameObject()->FindChild("Buttons/MoreButtons/RankBoard");
  ASSERT_NE(button, nullptr);
  Click(EventSystem::LocalToDesign(*button, {0.0f, 0.0f}));
  StepFrames(2);
  EXPECT_NE(OpenView(View::RankBoard), nullptr);
}

TEST_F(RankBoardTest, AnAnswerForAClosedBoardIsDroppedAndAFailureShowsOnlyTheToast) {
  StartWithFake();
  fake->Answer("GetScore_Wrenfold", 200, R"({"data":[{"_id":"a","score":4,"nickname":"A"}]})");
  auto* board = dynamic_cast<RankBoard*>(ui->CreatePopupView(View::RankBoard));
  ASSERT_NE(board, nullptr);
  // No frame has been stepped since the popup opened, so the answer can only reach a board that is
  // already closed.
  board->Close();
  ASSERT_TRUE(SettleCalls());
  // Rows appear one a frame, so a few extra frames give a wrongly accepted answer time to show.
  StepFrames(3);
  EXPECT_EQ(board->content->GetChildCount(), 0);

  fake->Answer("GetScore_Wrenfold", 503, "");
  ui->CreatePopupView(View::RankBoard);
  ASSERT_TRUE(SettleCalls());
  StepFrames(2);
  EXPECT_EQ(board->content->GetChildCount(), 0);
  // With an empty body the toast falls back to the status line. Comparing the whole list also
  // rules out a second toast.
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Error: HTTP/1.1 503 Service Unavailable"});

  // A success whose text is no leaderboard is logged, not shown as rows.
  fake->Answer("GetScore_Wrenfold", 200, R"({"data":[{"_id":1}]})");
  board->Close();
  ui->CreatePopupView(View::RankBoard);
  ASSERT_TRUE(SettleCalls());
  StepFrames(2);
  EXPECT_EQ(board->content->GetChildCount(), 0);
  EXPECT_TRUE(Logged("The leaderboard answer cannot be read"));
}

}  // namespace
}  // namespace wf::test
