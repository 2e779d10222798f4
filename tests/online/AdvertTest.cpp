/*
 * Runs the adverts inside a started game with a fake server behind it. A press on the main-menu
 * button loads a video, its countdown ends in a reward, and the reward changes the gems, the
 * profile's advert count, the daily quest and the stored time. Other tests cover the ways around
 * this path: an ad-free profile, the daily limit, failed loads, refused rewards and early closing.
 * Settings reach the game through environment variables, so a test puts them in place before it
 * calls Start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PPKey.h"
#include "online/AD_Button.h"
#include "online/AD_Quest.h"
#include "online/AdNetScript.h"
#include "online/RewardAdInteractionListener.h"
#include "online/RewardAgainAdInteractionListener.h"
#include "online/RewardVideoScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Settings.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

class AdvertTest : public OnlineFixture {
 protected:
  // The server time that the fake answers with. Since it is fixed, the cool-down cases can be
  // placed exactly on either side of the limit.
  static constexpr std::int64_t kNow = 1767100000000;

  void SetUp() override {
    OnlineFixture::SetUp();
    // Shortens the video to half a second; the tests let 0.6 seconds pass to get beyond its end.
    Set(Settings::kAdSeconds, "0.5");
  }
  void TearDown() override {
    // Environment variables outlive a test, so each one that a test here may set is removed.
    // Otherwise a forced load error, for example, would reach the next test.
    for (auto key : {Settings::kAdSeconds, Settings::kAdLoad, Settings::kAdReward, Settings::kAdAppId}) {
      unsetenv(Settings::EnvironmentName(key).c_str());
    }
    OnlineFixture::TearDown();
  }
  static void Set(std::string_view key, const std::string& value) {
    setenv(Settings::EnvironmentName(key).c_str(), value.c_str(), 1);
  }

  void Start() {
    fake = std::make_unique<FakeCloud>();
    // The answer is registered before the game starts, so a request made during the start already
    // gets it.
    fake->Answer("lowcode-datasource", 200, "{\"time\":" + std::to_string(kNow) + "}");
    StartGame(fake->Url());
  }

  AD_Button* MenuAdvert() const {
    return OpenView(View::GameMenu)->GetGameObject()->FindChild("AdGems")->GetComponent<AD_Button>();
  }
  // Returns null when no video is open. The tests use this to tell a played advert from a reward
  // paid without one.
  RewardVideoScreen* Video() const {
    for (GameObject* child : ui->remindParent->GetChildren()) {
      if (auto* video = child->GetComponent<RewardVideoScreen>()) return video;
    }
    return nullptr;
  }
  PlayerData& Profile() const { return GameManager::instance->playerData; }

  // Presses the main-menu advert and watches the video to its end (or to the close when the
  // network sends no video), then closes it.
  void WatchMenuAdvert() {
    MenuAdvert()->WatchAD_GameMenu();
    // The load is not finished within the press itself. The frames give the video time to appear;
    // if none does, the rest of the viewing is skipped.
    StepFrames(2);
    if (RewardVideoScreen* video = Video()) {
      AdvanceSeconds(0.6f);
      video->Close();
    }
    // Waits for the calls to the server to finish, so that an answer still under way cannot arrive
    // in the middle of the next advert.
    ASSERT_TRUE(SettleCalls());
    StepFrames(1);
  }
};

TEST_F(AdvertTest, AWatchedVideoPaysTheMenuRewardAndStoresTheServerTime) {
  Start();
  const int gems = Profile().GetGem();
  MenuAdvert()->WatchAD_GameMenu();
  StepFrames(2);
  RewardVideoScreen* video = Video();
  ASSERT_NE(video, nullptr);
  // Half a second is left, and the countdown rounds it up to a whole second.
  EXPECT_EQ(video->countdown->GetText(), "1");
  EXPECT_EQ(Profile().GetGem(), gems) << "no reward before the countdown ends";
  AdvanceSeconds(0.6f);
  EXPECT_EQ(video->countdown->GetText(), "✓");
  // The reward comes at the end of the countdown and does not wait for the video to be closed.
  EXPECT_EQ(Profile().GetGem(), gems + 1000);
  EXPECT_EQ(Profile().numberOfAds, 1);
  EXPECT_EQ(AD_Quest::Instance->questData.adCount, 1);
  // The stored time comes from the server's answer, not from the local clock, so the call has to
  // finish before it can be checked.
  ASSERT_TRUE(SettleCalls());
  EXPECT_EQ(Prefs::GetString(PPKey::adTime), std::to_string(kNow));
  EXPECT_FALSE(MenuAdvert()->adButton->IsActiveSelf());
  EXPECT_EQ(ToastTexts().back(), "获得1000" + GameLabel::ConvertUrlLabel(UrlLabel::Crystal));
  video->Close();
  StepFrames(1);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(AdNetScript::Instance->rewardAd, nullptr) << "the closed video is disposed";
}

TEST_F(AdvertTest, TheMenuButtonShowsOnceTheCoolDownHasPassed) {
  Start();
  struct Case {
    const char* stored;
    bool shown;
  };
  // The button returns once at least 1860000 has passed since the stored time: 1767100000000 -
  // 1767098140000 is exactly that and shows it, one less keeps it hidden. A missing, empty or
  // unreadable time counts as no cool-down at all.
  const std::vector<Case> cases = {
      {nullptr, true},
      {"", true},
      {"not a number", true},
      {"1767098140001", false},  // 1859999 ago
      {"1767098140000", true},   // 1860000 ago
      {"1767100000000", false},
  };
  AD_Button* advert = MenuAdvert();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    if (c.stored == nullptr) {
      Prefs::DeleteKey(PPKey::adTime);
    } else {
      Prefs::SetString(PPKey::adTime, c.stored);
    }
    // Starts from the opposite of the expected state, so a SetADBt that changes nothing fails the
    // case.
    advert->adButton->SetActive(!c.shown);
    advert->SetADBt();
    ASSERT_TRUE(SettleCalls());
    EXPECT_EQ(advert->adButton->IsActiveSelf(), c.shown);
  }
  // Without the server's answer the button stays as it was.
  fake->Answer("lowcode-datasource", 500, "");
  // Both starting states are needed, because a failed request that simply hid or showed the button
  // would pass with one of them.
  for (const bool shown : {true, false}) {
    advert->adButton->SetActive(shown);
    advert->SetADBt();
    ASSERT_TRUE(SettleCalls());
    EXPECT_EQ(advert->adButton->IsActiveSelf(), shown);
  }
}

TEST_F(AdvertTest, AnAdFreeProfileGetsEveryRewardAtOnceAndStillCounts) {
  Start();
  Profile().BuyVip();
  const int gems = Profile().GetGem();
  // No frames are stepped between the press and the checks: without a video, the reward is paid
  // within the call itself.
  MenuAdvert()->WatchAD_GameMenu();
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(Profile().GetGem(), gems + 1000);
  EXPECT_EQ(Profile().numberOfAds, 1);
  EXPECT_EQ(AD_Quest::Instance->questData.adCount, 1);
  // The quest label is for players who see adverts.
  AD_Quest::Instance->UpdateQuestInfo();
  EXPECT_FALSE(AD_Quest::Instance->questTx->GetGameObject()->IsActiveSelf());
}

TEST_F(AdvertTest, TheSeventhAdvertOfTheDayEndsTheAdvertsForThatDay) {
  Start();
  AD_Quest* quest = AD_Quest::Instance;
  ASSERT_NE(quest, nullptr);
  EXPECT_TRUE(quest->questTx->GetGameObject()->IsActiveInHierarchy());
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    // Calls the button's handler directly, so the cool-down that hides the button after a reward
    // does not stop the loop.
    WatchMenuAdvert();
    EXPECT_EQ(quest->questData.adCount, i);
    // The quest turns finished exactly at the seventh advert, and the label disappears with it.
    // The record is also checked in Prefs below, since it has to outlast the session.
    EXPECT_EQ(quest->questData.finished, i == 7);
    if (i == 6) {
      EXPECT_NE(quest->questTx->GetText().find("（6/7）"), std::string::npos) << quest->questTx->GetText();
    }
  }
  EXPECT_FALSE(quest->questTx->GetGameObject()->IsActiveSelf());
  const AD_Quest::ADQuestData stored = FromJson<AD_Quest::ADQuestData>(Prefs::GetString(AD_Quest::kKey));
  EXPECT_TRUE(stored.finished);
  EXPECT_EQ(stored.adCount, 7);

  // The eighth pays at once, with no video, and goes on counting.
  const int gems = Profile().GetGem();
  MenuAdvert()->WatchAD_GameMenu();
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(Profile().GetGem(), gems + 1000);
  EXPECT_EQ(quest->questData.adCount, 8);
  EXPECT_EQ(Profile().numberOfAds, 8);
}

TEST_F(AdvertTest, TheQuestRecordBelongsToOneDayOfTheMonth) {
  const int today = AD_Quest::Today();
  // Gives a day from 1 to 28 that differs from today: 5 gives 6, 28 gives 1 and 31 gives 4.
  const int otherDay = today % 28 + 1;
  struct Case {
    const char* name;
    std::string stored;
    AD_Quest::ADQuestData expected;
  };
  auto record = [](bool finished, int adCount, int day) {
    AD_Quest::ADQuestData data;
    data.finished = finished;
    data.adCount = adCount;
    data.day = day;
    return data;
  };
  // A record is kept when its day is today's and replaced by an empty one otherwise. Unreadable
  // text is treated like a missing record, but its old content is kept under a second key, as the
  // check after the loop shows.
  const std::vector<Case> cases = {
      {"first start", "", record(false, 0, today)},
      {"another day", ToJson(record(true, 9, otherDay)), record(false, 0, today)},
      {"today", ToJson(record(true, 9, today)), record(true, 9, today)},
      {"unreadable", R"({"adCount":"many"})", record(false, 0, today)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored.empty()) {
      Prefs::DeleteKey(AD_Quest::kKey);
    } else {
      Prefs::SetString(AD_Quest::kKey, c.stored);
    }
    GameObject* holder = GameObject::Create("Quest");
    // Adding the component is enough to load the record and write it back, so the checks need no
    // frame in between.
    auto* quest = holder->AddComponent<AD_Quest>();
    EXPECT_EQ(ToJson(quest->questData), ToJson(c.expected));
    EXPECT_EQ(Prefs::GetString(AD_Quest::kKey), c.stored == ToJson(c.expected) ? c.stored : ToJson(c.expected));
    GameObject::Destroy(holder);
    StepFrames(1);
  }
  EXPECT_EQ(Prefs::GetString(std::string(AD_Quest::kKey) + ".bad"), R"({"adCount":"many"})");
}

TEST_F(AdvertTest, FailedLoadsRefusedRewardsAndRepeatedPressesGrantNothing) {
  struct Case {
    const char* name;
    std::string_view key;
    const char* value;
    const char* toast;
    bool video;
  };
  // The first two cases stop before a video appears. In the third the video plays to its end, but
  // the reward is reported as invalid, so watching alone does not pay.
  const std::vector<Case> cases = {
      {"no network", Settings::kAdAppId, "", "请先初始化！", false},
      {"load error", Settings::kAdLoad, "error", nullptr, false},
      {"invalid reward", Settings::kAdReward, "invalid", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(c.key, c.value);
    Start();
    const int gems = Profile().GetGem();
    MenuAdvert()->WatchAD_GameMenu();
    StepFrames(2);
    EXPECT_EQ(Video() != nullptr, c.video);
    if (RewardVideoScreen* video = Video()) {
      AdvanceSeconds(0.6f);
      video->Close();
    }
    StepFrames(1);
    EXPECT_EQ(Profile().GetGem(), gems);
    EXPECT_EQ(Profile().numberOfAds, 0);
    EXPECT_FALSE(AdNetScript::Instance->loadLock) << "a later press loads again";
    if (c.toast != nullptr) {
      EXPECT_EQ(ToastTexts(), std::vector<std::string>{c.toast});
    }
    unsetenv(Settings::EnvironmentName(c.key).c_str());
    // Ends the game by hand and prepares a new one, so that each case begins with a new start.
    // SetUp comes last because the test framework calls TearDown once more at the end of the test.
    TearDown();
    SetUp();
  }

  // A press while the first load is under way: the toast, and the first goes on.
  Start();
  MenuAdvert()->WatchAD_GameMenu();
  // No frame passes between the two presses, so the first load still holds the lock. The second
  // press gets the toast and does not disturb the first.
  MenuAdvert()->WatchAD_GameMenu();
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"正在加载广告，请勿重复点击"});
  StepFrames(2);
  EXPECT_NE(Video(), nullptr);
}

TEST_F(AdvertTest, TheVideoClosedEarlyPaysNothing) {
  Start();
  const int gems = Profile().GetGem();
  MenuAdvert()->WatchAD_GameMenu();
  StepFrames(2);
  ASSERT_NE(Video(), nullptr);
  AdvanceSeconds(0.2f);
  Video()->Close();
  // Lets more time pass than the countdown had left. A countdown that kept running after the close
  // would pay the reward here.
  AdvanceSeconds(1.0f);
  EXPECT_EQ(Profile().GetGem(), gems);
  EXPECT_EQ(AdNetScript::Instance->rewardAd, nullptr);
}

TEST_F(AdvertTest, TheVideoAndItsPlayAgainVideoEachRunTheReward) {
  Start();
  int granted = 0;
  // The listeners are called directly, without a video. Two valid rewards run the callback twice,
  // so the first one must not use it up, and the two invalid ones add nothing.
  AdNetScript::Instance->onAdComplete = [&granted] { ++granted; };
  ::RewardAdInteractionListener first(AdNetScript::Instance);
  ::RewardAgainAdInteractionListener again(AdNetScript::Instance);
  first.OnRewardArrived(true, 0, "");
  again.OnRewardArrived(true, 0, "extra");
  first.OnRewardArrived(false, 0, "");
  again.OnRewardArrived(false, 0, "");
  EXPECT_EQ(granted, 2);
  EXPECT_TRUE(Logged("Play-again reward: valid true, type 0, extra extra"));
}

}  // namespace
}  // namespace wf::test
