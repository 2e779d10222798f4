/*
 * Runs one rewarded advert at a time through the SDK held in sdk. Awake fills sdk, Start
 * initialises and starts it, and Update polls it every frame, so both rely on Awake having run.
 * LoadRewardAd stores the reward and requests a video only after SdkInitCallback has recorded
 * success, and ShowRewardAd plays whatever rewardAd holds. The listeners are given this component,
 * so its fields are the state that loading and showing share.
 */
#include "online/AdNetScript.h"

#include "online/RewardAdInteractionListener.h"
#include "online/RewardAgainAdInteractionListener.h"
#include "online/RewardVideoAdListener.h"
#include "online/RewardVideoScreen.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/LocalAdSdk.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "presentation/UIManager.h"

void AdNetScript::Awake() {
  if (!sdk) sdk = std::make_shared<wf::LocalAdSdk>(&RewardVideoScreen::Play);
}

void AdNetScript::Start() {
  // A second component leaves Instance at the first one, and OnDestroy clears it only when the
  // holder itself goes.
  if (Instance == nullptr) Instance = this;
  sdk->Init(BuildSdkConfiguration());
  // The answer may come after this component is gone; the ObjectRef then yields null and the
  // callback does nothing.
  const wf::ObjectRef<AdNetScript> self = this;
  sdk->Start([self](bool success, const std::string& message) {
    if (AdNetScript* script = self.Get()) script->SdkInitCallback(success, message);
  });
}

void AdNetScript::Update() { sdk->Poll(); }

void AdNetScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdNetScript::SdkInitCallback(bool success, const std::string& message) {
  initSuccess = success;
  wf::Log::Info("Advertising SDK started: " + std::string(success ? "true" : "false") + ", " + message);
}

void AdNetScript::LoadRewardAd(std::function<void()> rewardFunc) {
  if (!initSuccess) {
    UIManager::Remind("请先初始化！");
    return;
  }
  if (loadLock) {
    UIManager::Remind("正在加载广告，请勿重复点击");
    return;
  }
  // Taken before the request goes out, so a second press is turned away above and cannot replace
  // the reward of the load under way.
  loadLock = true;
  onAdComplete = std::move(rewardFunc);
  // The previous video is released first; until another is stored in rewardAd, ShowRewardAd
  // returns at once.
  if (rewardAd) {
    rewardAd->Dispose();
    rewardAd.reset();
  }
  sdk->LoadRewardVideoAd(BuildRewardAdlost(), std::make_shared<RewardVideoAdListener>(this));
}

void AdNetScript::ShowRewardAd() {
  if (!rewardAd) return;
  // Both listeners are attached before Show, so the video does not begin without them.
  rewardAd->SetInteractionListener(std::make_shared<RewardAdInteractionListener>(this));
  rewardAd->SetAgainInteractionListener(std::make_shared<RewardAgainAdInteractionListener>(this));
  rewardAd->Show();
}

wf::AdPrivacyConfiguration AdNetScript::GetPrivacyConfiguration() {
  wf::AdPrivacyConfiguration privacy;
  privacy.canUsePhoneState = true;
  privacy.canUseWriteExternal = true;
  privacy.canUseWifiState = true;
  privacy.canUseLocation = true;
  privacy.canUseAndroidId = true;
  privacy.limitPersonalAds = false;
  privacy.programmaticRecommend = true;
  return privacy;
}

wf::AdConfiguration AdNetScript::BuildSdkConfiguration() {
  wf::AdConfiguration configuration;
  configuration.appId = wf::Settings::GetString(wf::Settings::kAdAppId);
  configuration.appName = "Wrenfold";
  configuration.useMediation = true;
  configuration.debug = false;
  configuration.themeStatus = 0;
  configuration.supportMultiProcess = false;
  configuration.privacy = GetPrivacyConfiguration();
  return configuration;
}

wf::AdSlot AdNetScript::BuildRewardAdlost() {
  wf::AdSlot slot;
  slot.codeId = wf::Settings::GetString(wf::Settings::kAdRewardedSlotId);
  slot.horizontal = true;
  slot.mutedMediation = true;
  return slot;
}
