/*
 * Keeps the daily advert count and its label, stored as JSON in the preferences. Awake loads the
 * record and renews it when its day is not today's. AD_Button reports each reward through
 * AddAdCount, which updates, stores and redraws; once finished is set, AD_Button::WatchAD skips
 * the advert.
 */
#include "online/AD_Quest.h"

#include <chrono>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Clock.h"
#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/TextFormat.h"

void AD_Quest::Awake() {
  if (Instance == nullptr) Instance = this;
  questData = ReadRecord();
  const int today = Today();
  // Only the progress is reset; finishCdt keeps its stored value.
  if (questData.day != today) {
    questData.finished = false;
    questData.adCount = 0;
    questData.day = today;
    Store();
  }
}

void AD_Quest::Attach(wf::Text* label) {
  wf::GameObject* holder = label->GetGameObject()->GetParent();
  // Added while the holder is inactive, so that the first OnEnable already sees the label.
  const bool active = holder->IsActiveSelf();
  holder->SetActive(false);
  holder->AddComponent<AD_Quest>()->questTx = label;
  holder->SetActive(active);
}

void AD_Quest::OnEnable() { UpdateQuestInfo(); }

void AD_Quest::OnDestroy() {
  // A later quest never took the pointer, so its end must leave the first one registered.
  if (Instance == this) Instance = nullptr;
}

AD_Quest::ADQuestData AD_Quest::ReadRecord() {
  const std::string text = wf::Prefs::GetString(kKey);
  if (text.empty()) return {};
  try {
    const ADQuestData record = wf::FromJson<ADQuestData>(text);
    // Day 0 is accepted because new records carry it; Awake then renews them, as Today is at least
    // 1.
    if (record.adCount >= 0 && record.day >= 0 && record.day <= 31 && record.finishCdt >= 1) return record;
  } catch (const wf::Json::exception&) {
  }
  // Reached both when parsing throws and when a number is out of range.
  wf::Log::Warning("The advert quest record cannot be read; it is kept as ADquest.bad and a new one begins");
  wf::Prefs::SetString(std::string(kKey) + ".bad", text);
  return {};
}

int AD_Quest::Today() {
  using namespace std::chrono;
  // The ticks already hold local time, so treating them as system time yields the local date with
  // no zone conversion.
  const std::int64_t localMillis = wf::Clock::UnixMillisFromTicks(wf::Clock::LocalTicks());
  const sys_days date = floor<days>(sys_time<milliseconds>(milliseconds(localMillis)));
  return static_cast<int>(static_cast<unsigned>(year_month_day(date).day()));
}

void AD_Quest::Store() const { wf::Prefs::SetString(kKey, wf::ToJson(questData)); }

void AD_Quest::AddAdCount() {
  questData.adCount += 1;
  if (questData.adCount >= questData.finishCdt && !questData.finished) questData.finished = true;
  Store();
  UpdateQuestInfo();
}

void AD_Quest::UpdateQuestInfo() {
  if (questTx == nullptr) return;
  const bool adFree = GameManager::instance != nullptr && GameManager::instance->playerData.vip;
  const bool shown = !questData.finished && !adFree;
  questTx->GetGameObject()->SetActive(shown);
  if (!shown) return;
  questTx->SetText(TextFormat::Format("看<color=green>（{0}/{1}）</color>次{2}后，全天免广告",
                                      {std::to_string(questData.adCount), std::to_string(questData.finishCdt),
                                       GameLabel::ConvertUrlLabel(UrlLabel::Ad)}));
}
