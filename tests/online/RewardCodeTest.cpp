/*
 * Follows a redeem code from the input field to the player's profile. Redeem types a code,
 * triggers the request and waits; an accepted answer is granted, announced in a toast and
 * confirmed with a second call, while a refused or unreadable one ends after the first. Tests on
 * the real server logic check the redemption and confirmation counts, and those on the fake check
 * the exact requests. Gems and the vip flag are read from the global GameManager, so gem checks
 * compare with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "online/RewardCode.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Clipboard.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

// Built during static initialisation, before a fixture has started the game. Toasts for gems end
// with this label, so 500 gems read as "获得500" followed by it.
const std::string kGem = GameLabel::ConvertUrlLabel(UrlLabel::Crystal);

class RewardCodeTest : public OnlineFixture {
 protected:
  RewardCode* OpenCodeView() {
    // The id has to be stored before the view opens, since the view shows it; it is also the
    // userId sent with each request.
    Prefs::SetString("gamerID", "player-1");
    auto* view = dynamic_cast<RewardCode*>(ui->CreatePopupView(View::RewardCode));
    EXPECT_NE(view, nullptr);
    return view;
  }
  // Types the code and presses the redeem button's action, then waits for the answers.
  void Redeem(RewardCode* view, const std::string& typed) {
    view->inputField->SetText(typed);
    view->GetRewardByCode();
    // Waits for the confirmation as well as the first answer. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    ASSERT_TRUE(SettleCalls());
  }
  int Gems() const { return GameManager::instance->playerData.GetGem(); }
};

TEST_F(RewardCodeTest, TextsComeFromThePackWithTheCopyLink) {
  StartWithFake();
  RewardCode* view = OpenCodeView();
  EXPECT_EQ(view->title->GetText(), "兑换码");
  EXPECT_EQ(view->bt->GetText(), "兑换");
  EXPECT_EQ(view->gamerIDTx->GetText(), "玩家ID：player-1  <#40A0FF><u>复制</u></color>");
  EXPECT_FALSE(view->mask->IsActiveSelf());
  // The copy holds the bare id, without the label and link markup shown in the text.
  view->CopyId();
  EXPECT_EQ(Clipboard::GetText(), "player-1");
}

TEST_F(RewardCodeTest, AnEmptyOrBlankCodeIsNotSent) {
  StartWithFake();
  RewardCode* view = OpenCodeView();
  for (const char* typed : {"", "   ", " \t "}) Redeem(view, typed);
  EXPECT_TRUE(fake->Requests().empty());
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"请输入兑换码", "请输入兑换码", "请输入兑换码"}));
  EXPECT_FALSE(view->mask->IsActiveSelf());
}

TEST_F(RewardCodeTest, AServerCodeIsTrimmedGrantedOnceAndConfirmed) {
  StartWithServer();
  // The record holds reward type, item id and amount: type 0 grants the amount in gems, here 500,
  // and type 1 sets the vip flag and ignores the amount of 0.
  ASSERT_TRUE(database->AddCode("SPRING", {0, "", 500}, 1));
  ASSERT_TRUE(database->AddCode("NOADS", {1, "", 0}, 1));
  RewardCode* view = OpenCodeView();
  const int before = Gems();

  Redeem(view, "  SPRING \t");
  EXPECT_EQ(Gems(), before + 500);
  // The counts are looked up under the bare "SPRING", so the blanks and the tab must have been
  // removed before sending.
  EXPECT_EQ(database->RedemptionCount("SPRING"), 1);
  EXPECT_EQ(database->ConfirmedCount("SPRING"), 1);
  EXPECT_FALSE(view->mask->IsActiveSelf());

  // The second time the server refuses: its message is shown and logged, nothing is granted.
  Redeem(view, "SPRING");
  EXPECT_EQ(Gems(), before + 500);
  EXPECT_TRUE(Logged(std::string(CloudFunctions::kAlreadyRedeemed)));

  EXPECT_FALSE(GameManager::instance->playerData.vip);
  Redeem(view, "NOADS");
  EXPECT_TRUE(GameManager::instance->playerData.vip);
  EXPECT_EQ(database->ConfirmedCount("NOADS"), 1);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"获得500" + kGem, std::string(CloudFunctions::kAlreadyRedeemed),
                                                    "解锁永久免广告特权"}));
  // The typed text stays in the field.
  EXPECT_EQ(view->inputField->GetText(), "NOADS");
}

TEST_F(RewardCodeTest, EveryRewardTypeIsConfirmedAndOnlyKnownOnesGrant) {
  StartWithFake();
  RewardCode* view = OpenCodeView();
  const int before = Gems();
  fake->Answer("GetRewardByCode_WF", 200,
               R"({"success":true,"message":"","data":{"rewardType":0,"itemId":"","amount":0}})");
  Redeem(view, "ZERO");
  // Type 5 is unknown: its amount of 300 is not granted and no toast appears, yet the code is
  // still confirmed.
  fake->Answer("GetRewardByCode_WF", 200,
               R"({"success":true,"message":"","data":{"rewardType":5,"itemId":"x","amount":300}})");
  Redeem(view, "ODD");
  EXPECT_EQ(Gems(), before);
  EXPECT_FALSE(GameManager::instance->playerData.vip);
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"获得0" + kGem});

  const auto requests = fake->Requests();
  // Two codes with a redeem and a confirmation each make 4 requests; indexes 1 and 3 are the
  // confirmations, which repeat the body of the redeem before them.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].path, "/GetRewardByCode_WF");
  EXPECT_EQ(requests[0].body, "{\"code\":\"ZERO\",\"userId\":\"player-1\"}");
  EXPECT_EQ(requests[1].path, "/GetRewardFinish_WF");
  EXPECT_EQ(requests[1].body, requests[0].body);
  EXPECT_EQ(requests[3].path, "/GetRewardFinish_WF");
  EXPECT_EQ(requests[3].body, "{\"code\":\"ODD\",\"userId\":\"player-1\"}");
}

TEST_F(RewardCodeTest, TheMaskGoesWhateverTheAnswer) {
  StartWithFake();
  RewardCode* view = OpenCodeView();
  const int before = Gems();
  view->inputField->SetText("CODE");
  // Called directly and not through Redeem, which would wait for the answer and miss the moment
  // when the mask is up.
  view->GetRewardByCode();
  EXPECT_TRUE(view->mask->IsActiveSelf());
  ASSERT_TRUE(SettleCalls());
  // "{}" with a success status: no reward record, refused with an empty message.
  EXPECT_FALSE(view->mask->IsActiveSelf());

  fake->Answer("GetRewardByCode_WF", 200, "not json");
  Redeem(view, "CODE");
  EXPECT_FALSE(view->mask->IsActiveSelf());
  EXPECT_TRUE(Logged("The reward answer cannot be read"));

  fake->Answer("GetRewardByCode_WF", 400, R"({"success":false,"message":"bad request: \"code\" must be 1 to 64 bytes long"})");
  Redeem(view, "CODE");
  EXPECT_FALSE(view->mask->IsActiveSelf());
  EXPECT_EQ(Gems(), before);
  const std::vector<std::string> toasts = ToastTexts();
  ASSERT_FALSE(toasts.empty());
  // The server's own message is preferred to the status line when the error body carries one.
  EXPECT_EQ(toasts.back(), "Error: bad request: \"code\" must be 1 to 64 bytes long");
  // No confirmation went out for any of them.
  for (const auto& request : fake->Requests()) EXPECT_EQ(request.path, "/GetRewardByCode_WF");
}

}  // namespace
}  // namespace wf::test
