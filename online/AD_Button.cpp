/*
 * Wires buttons to rewarded adverts and pays out what they earn. Attach picks a click handler by
 * type; the handler gives WatchAD a reward callback, which runs at once for an ad-free profile or
 * a finished daily quest and otherwise goes to AdNetScript. Each reward counts the advert before
 * it pays. Callbacks that touch a button hold an ObjectRef and check it, because the button may be
 * gone when they run. The main-menu reward stores a server time, which SetADBt later compares with
 * a fresh one to decide whether the button shows.
 */
#include "online/AD_Button.h"

#include <charconv>
#include <string>

#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "online/AD_Quest.h"
#include "online/AdNetScript.h"
#include "online/CloudFunctionCaller.h"
#include "online/NetTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/PopUpView.h"
#include "presentation/RunEndScreen.h"
#include "presentation/TextFormat.h"
#include "presentation/UIManager.h"

namespace {

// Goes through the UI manager, so it finds the open screen wherever the button sits; null when
// there is no manager or no such view is open.
RunEndScreen* OpenGameOver() {
  UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  return ui != nullptr ? dynamic_cast<RunEndScreen*>(ui->FindOpenView(View::GameOver)) : nullptr;
}

// The game-over screen a button sits on.
RunEndScreen* OwnGameOver(const wf::GameObject* object) {
  // Starts at the object itself and climbs; a pop-up of another kind does not end the search.
  for (; object != nullptr; object = object->GetParent()) {
    if (auto* screen = dynamic_cast<RunEndScreen*>(object->GetComponent<PopUpView>())) return screen;
  }
  return nullptr;
}

// The server time from its answer, or nothing when the answer is no NetTime record.
std::optional<std::int64_t> ReadNetTime(const std::string& text) {
  // FromJson throws when the text does not fit the record; the exception ends here so that callers
  // only have to test for an empty result.
  try {
    return wf::FromJson<NetTime>(text).time;
  } catch (const wf::Json::exception& e) {
    wf::Log::Warning(std::string("The server time cannot be read: ") + e.what());
    return std::nullopt;
  }
}

void SetActive(wf::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void AD_Button::Attach(wf::GameObject* holder, wf::Button* button, int aDType) {
  // Added while the holder is inactive, so that the first OnEnable already sees the type.
  const bool active = holder->IsActiveSelf();
  holder->SetActive(false);
  auto* advert = holder->AddComponent<AD_Button>();
  advert->aDType = static_cast<ADType>(aDType);
  // The subscription may outlive the component, so each click looks it up again through this
  // reference.
  const wf::ObjectRef<AD_Button> self = advert;
  void (AD_Button::*watch)() = &AD_Button::WatchAD_GameMenu;
  wf::Text* caption = button->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>();
  switch (advert->aDType) {
    case ADType::GameMenu:
      advert->adButton = button->GetGameObject();
      caption->SetText(std::to_string(kMenuGems) + GameLabel::ConvertUrlLabel(UrlLabel::Crystal) + "  " +
                       GameLabel::ConvertUrlLabel(UrlLabel::Ad));
      break;
    // adButton stays null for this type, and the caption belongs to the game-over screen, so
    // OnEnable sets it there.
    case ADType::StartEndLessClg:
      watch = &AD_Button::WatchAD_StartEndlessClg;
      break;
    case ADType::TripleGem:
      advert->adButton = button->GetGameObject();
      watch = &AD_Button::WatchAD_GetTripleGem;
      caption->SetText("×3 " + GameLabel::ConvertUrlLabel(UrlLabel::Ad));
      break;
  }
  button->onClick.Subscribe([self, watch] {
    if (AD_Button* target = self.Get()) (target->*watch)();
  });
  holder->SetActive(active);
}

void AD_Button::OnEnable() {
  switch (aDType) {
    case ADType::GameMenu:
      SetADBt();
      break;
    case ADType::StartEndLessClg:
      if (RunEndScreen* over = OwnGameOver(GetGameObject()); over != nullptr && over->EndlessLabel() != nullptr) {
        over->EndlessLabel()->SetText("开启无尽挑战" + GameLabel::ConvertUrlLabel(UrlLabel::Ad));
      }
      break;
    case ADType::TripleGem:
      // Hidden during an endless run; without a board the button is shown.
      SetActive(adButton, MainGame::Instance == nullptr || !MainGame::Instance->mainGameData.endLessClgMode);
      break;
  }
}

std::int64_t AD_Button::StoredAdTime() {
  const std::string text = wf::Prefs::GetString(PPKey::adTime, "0");
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" gives 0, just as an absent value does, and the
  // cool-down then counts from zero.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

void AD_Button::SetADBt() {
  CloudFunctionCaller* caller = CloudFunctionCaller::Find();
  if (caller == nullptr) return;
  const wf::ObjectRef<AD_Button> self = this;
  caller->GetNetTimeAsync([self](bool success, const std::string& text) {
    AD_Button* button = self.Get();
    // Without a usable answer the button keeps the visibility it had.
    if (!success || button == nullptr) return;
    const std::optional<std::int64_t> now = ReadNetTime(text);
    if (!now) return;
    // The comparison is strict: with 5000000 stored, a server time of 6859999 still hides the
    // button and 6860000 shows it.
    SetActive(button->adButton, *now - StoredAdTime() > kMenuCoolDown);
  });
}

void AD_Button::WatchAD(std::function<void()> action) {
  const bool adFree = GameManager::instance != nullptr && GameManager::instance->playerData.vip;
  if (adFree || (AD_Quest::Instance != nullptr && AD_Quest::Instance->questData.finished)) {
    if (action) action();
    return;
  }
  // With no AdNetScript the action is dropped, so there is neither advert nor reward.
  if (AdNetScript::Instance != nullptr) AdNetScript::Instance->LoadRewardAd(std::move(action));
}

void AD_Button::WatchAD_GameMenu() {
  const wf::ObjectRef<AD_Button> self = this;
  WatchAD([self] {
    if (AD_Button* button = self.Get()) button->GameMenuReward();
  });
}

void AD_Button::WatchAD_StartEndlessClg() {
  const wf::ObjectRef<AD_Button> self = this;
  WatchAD([self] {
    if (AD_Button* button = self.Get()) button->EndlessReward();
  });
}

void AD_Button::WatchAD_GetTripleGem() {
  const wf::ObjectRef<AD_Button> self = this;
  WatchAD([self] {
    if (AD_Button* button = self.Get()) button->TripleGemReward();
  });
}

// Also runs for rewards given without an advert, so both counts grow then too. It needs a live
// GameManager, while the quest may be absent.
void AD_Button::CountAdvert() {
  GameManager::instance->playerData.AddNumberOfAds();
  if (AD_Quest::Instance != nullptr) AD_Quest::Instance->AddAdCount();
}

void AD_Button::GameMenuReward() {
  CountAdvert();
  GameManager::instance->playerData.SetGem(kMenuGems);
  // Hidden right away, without waiting for the server's answer below.
  SetActive(adButton, false);
  UIManager::Remind("获得" + std::to_string(kMenuGems) + GameLabel::ConvertUrlLabel(UrlLabel::Crystal));
  if (CloudFunctionCaller* caller = CloudFunctionCaller::Find()) {
    // The time is asked for after the payout, so the cool-down starts from this answer and not
    // from the click. The callback uses no button, hence no reference.
    caller->GetNetTimeAsync([](bool success, const std::string& text) {
      if (!success) return;
      if (const std::optional<std::int64_t> now = ReadNetTime(text)) wf::Prefs::SetString(PPKey::adTime, std::to_string(*now));
    });
  }
}

void AD_Button::EndlessReward() {
  CountAdvert();
  // The screen is looked up only now, as it may have closed while the advert ran.
  if (RunEndScreen* over = OpenGameOver()) over->StartEndlessChallenge();
}

void AD_Button::TripleGemReward() {
  CountAdvert();
  RunEndScreen* over = OpenGameOver();
  const int gems = over != nullptr ? over->RunGems() : 0;
  // Twice the run's gems on top of the run's own amount makes the caption's ×3: a run of 50 adds
  // 100.
  GameManager::instance->playerData.SetGem(2 * gems);
  SetActive(adButton, false);
  UIManager::Remind(TextFormat::Format("额外获得{0}{1}", {std::to_string(2 * gems), GameLabel::ConvertUrlLabel(UrlLabel::Crystal)}));
}
