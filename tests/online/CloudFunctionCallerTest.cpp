/*
 * Sends calls through the cloud caller and checks both ends of them: the request a fake HTTP
 * server recorded, and the callback result and toasts on the game's side. A test starts the game
 * before it looks for the caller, then issues calls and lets SettleCalls step frames until none is
 * pending, since the answers arrive while frames run. One test uses an address that refuses the
 * connection instead, to follow a transfer that never gets an HTTP answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "online/CloudFunctionCaller.h"
#include "platform/storage/Prefs.h"
#include "screens/GameOver.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

class CloudFunctionCallerTest : public OnlineFixture {
 protected:
  struct Outcome {
    bool called = false;
    bool success = false;
    std::string text;
  };
  // The callback keeps a reference, so the Outcome must live until the call has ended; the tests
  // declare it first and settle before they read it. The called flag tells a reported failure from
  // a callback that never ran.
  CloudFunctionCaller::Callback Record(Outcome& outcome) {
    return [&outcome](bool success, const std::string& text) {
      outcome = {true, success, text};
    };
  }
};

TEST_F(CloudFunctionCallerTest, BodiesAreTheDictionaryInOrderOrAnEmptyObject) {
  StartWithFake();
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  ASSERT_NE(caller, nullptr);
  Outcome time;
  caller->GetNetTimeAsync(Record(time));
  CloudFunctionCaller::Dictionary param = CloudFunctionCaller::Dictionary::object();
  param["userId"] = "u-1";
  param["code"] = "码";
  param["amount"] = 7;
  caller->CallFunc("Ordered", {}, param);
  ASSERT_TRUE(SettleCalls());

  const auto requests = fake->Requests(true);
  int times = 0;
  int ordered = 0;
  for (const auto& request : requests) {
    EXPECT_EQ(request.contentType, "application/json");
    if (request.path == "/lowcode-datasource") {
      ++times;
      EXPECT_EQ(request.body, "{}");
    } else {
      ++ordered;
      EXPECT_EQ(request.path, "/Ordered");
      // Sorted keys would put amount first, so the exact string pins the order of insertion, and
      // the character 码 must arrive as plain UTF-8 rather than as an escape.
      EXPECT_EQ(request.body, "{\"userId\":\"u-1\",\"code\":\"码\",\"amount\":7}");
    }
  }
  EXPECT_GE(times, 1);
  EXPECT_EQ(ordered, 1);
  EXPECT_TRUE(time.called);
  EXPECT_TRUE(time.success);
  EXPECT_EQ(time.text, "{}");
  EXPECT_TRUE(ToastTexts().empty());
}

TEST_F(CloudFunctionCallerTest, TheGameOverScoreGoesOutAsItsRecord) {
  StartWithFake();
  Prefs::SetString("gamerID", "player-7");
  bool taken = false;
  GameOver::scoreSender(GameOver::RankScoreBody(4, "Ann"), [&](bool success) { taken = success; });
  ASSERT_TRUE(SettleCalls());
  const auto requests = fake->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/SetScore_Wrenfold");
  std::string version;
  // The version travels as a number: the dots go and stoi drops leading zeros, so 0.1.2 would
  // become 012 and then 12.
  for (const char c : GameManager::version) {
    if (c != '.') version += c;
  }
  EXPECT_EQ(requests[0].body,
            "{\"id\":\"player-7\",\"score\":5,\"nickname\":\"Ann\",\"version\":" + std::to_string(std::stoi(version)) + "}");
  EXPECT_TRUE(taken);
}

TEST_F(CloudFunctionCallerTest, FailuresToastTheReasonAndCallBackWithoutText) {
  StartWithFake();
  fake->Answer("Broken", 500, "{\"message\":\"not this one\"}");
  fake->Answer("GetRewardByCode_WF", 400, "{\"success\":false,\"message\":\"bad request: no code\"}");
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  Outcome broken;
  Outcome refused;
  caller->CallFunc("Broken", Record(broken));
  // Settled before the next call starts, so the order of the two toasts is fixed.
  ASSERT_TRUE(SettleCalls());
  caller->CallFunc("GetRewardByCode_WF", Record(refused));
  ASSERT_TRUE(SettleCalls());

  EXPECT_TRUE(broken.called);
  EXPECT_FALSE(broken.success);
  EXPECT_EQ(broken.text, "");
  EXPECT_FALSE(refused.success);
  // Only the reward function reads its message out of a failed answer.
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"Error: HTTP/1.1 500 Internal Server Error",
                                                    "Error: bad request: no code"}));
}

TEST_F(CloudFunctionCallerTest, AnUnreachableServerToastsTheTransfersDescription) {
  StartGame("http://127.0.0.1:9/");
  // The main menu's own request for the server time has failed in the same way.
  const std::vector<std::string> failed{"Error: Couldn't connect to server"};
  EXPECT_EQ(ToastTexts(), failed);
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  Outcome reward;
  caller->CallFunc("GetRewardByCode_WF", Record(reward));
  ASSERT_TRUE(SettleCalls());
  EXPECT_TRUE(reward.called);
  EXPECT_FALSE(reward.success);
  // The toast from the start-up is still showing, and an equal text is added beside it rather than
  // merged.
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{failed[0], failed[0]}));
}

}  // namespace
}  // namespace wf::test
