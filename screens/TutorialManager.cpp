/*
 * Start loads the finished ids before it starts the poll, and from then on the list in memory is
 * what the poll goes by. Each tick hands the live board to OpenDueTutorial, which asks Situation
 * for a point and passes the popup a callback. That callback leads back to FinishTutorial, so a
 * hint counts as finished only once the callback has run, not when its bubble opens. Each change
 * to the list is followed by Store, which writes the whole record again.
 */
#include "screens/TutorialManager.h"

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <string>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardData.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "core/Tutorial.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Toggle.h"
#include "presentation/UIManager.h"
#include "screens/CharDetail.h"
#include "screens/EquipmentBoard.h"
#include "screens/TutorialChat.h"

namespace {

// Names the record in the reader's error messages; the preference key is PPKey::tutorialIds.
constexpr std::string_view kRecord = "GameTutorialData";
constexpr int kNoSpeaker = -1;

// The situations, by hint id.
enum Hint : int {
  // These numbers must match the ids in the config list and in stored records: renumbering one
  // would tie an id already finished to another situation.
  kEvolutionTome = 0,
  kHeroExperience = 1,
  kHeroEquipment = 2,
  kEquipmentRow = 3,
  kMerchant = 4,
  kCompanion = 5,
  kPaused = 6,
};

// Passes null through, so it can be applied straight to a lookup that found no card.
const CharacterData* Character(const CardBase* card) { return card != nullptr ? card->GetCharacterData() : nullptr; }

// Takes the first match in the order the board returns them; further matches are ignored, and no
// match gives null.
CardBase* FirstCard(const MainGame& board, const MainGame::MyFilter& filter) {
  const std::vector<CardBase*> found = board.FindCardByFunc(filter);
  return found.empty() ? nullptr : found.front();
}

CardBase* FirstWithId(const MainGame& board, int id) {
  return FirstCard(board, [id](const CardData& data) { return data.id == id; });
}

// A null object becomes nullopt, which the poll reads as a situation that does not hold.
std::optional<wf::Vec3> At(const wf::GameObject* object) {
  if (object == nullptr) return std::nullopt;
  return object->GetTransform()->GetPosition();
}

std::optional<wf::Vec3> At(const CardBase* card) {
  return card != nullptr ? At(card->GetGameObject()) : std::nullopt;
}

// The enable toggle of the sheet's first equipment row, while the sheet shows its equipment.
const wf::GameObject* FirstEquipmentToggle() {
  const UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  // The cast gives null both for a view of another type and for no open view, so the next test
  // covers the two together.
  const auto* sheet = ui != nullptr ? dynamic_cast<const CharDetail*>(ui->FindOpenView(View::CharDetail)) : nullptr;
  // The child count has to be tested before GetChild(0) below asks for the first row.
  if (sheet == nullptr || sheet->equipmentParent == nullptr || sheet->equipmentParent->GetChildCount() == 0) {
    return nullptr;
  }
  const auto* row = sheet->equipmentParent->GetChild(0)->GetComponent<EquipmentBoard>();
  return row != nullptr && row->toggle != nullptr ? row->toggle->GetGameObject() : nullptr;
}

}  // namespace

void TutorialManager::Awake() {
  // A second instance leaves the first one registered.
  if (Instance == nullptr) Instance = this;
}

void TutorialManager::Start() {
  // Loaded before the routine starts, so that the first poll already skips the finished hints.
  tutorialData = ReadRecord();
  StartRoutine(CheckConditionsLoop());
}

void TutorialManager::OnDestroy() {
  // Only the registered instance clears the pointer; destroying a second one leaves the first
  // reachable.
  if (Instance == this) Instance = nullptr;
}

TutorialManager::GameTutorialData TutorialManager::ReadRecord() {
  GameTutorialData data;
  const std::string text = wf::Prefs::GetString(PPKey::tutorialIds);
  // With nothing stored the result is an empty list, and no bad record is set aside.
  if (text.empty()) return data;
  bool intact = true;
  try {
    const wf::Json doc = wf::Json::parse(text);
    wf::JsonReader::RequireObject(doc, kRecord);
    const auto ids = doc.find("tutorialIds");
    // An object without the list is accepted as having no finished hints and still counts as
    // intact.
    if (ids != doc.end()) {
      if (!ids->is_array()) throw wf::JsonReadError(std::string(kRecord), "tutorialIds", "expected a list");
      for (std::size_t i = 0; i < ids->size(); ++i) {
        // The inner try keeps one bad entry from costing the others: [0, -4, 2] gives 0 and 2,
        // with a warning for tutorialIds[1].
        try {
          data.tutorialIds.push_back(wf::JsonReader::Number<int>((*ids)[i], kRecord, "tutorialIds[" + std::to_string(i) + "]",
                                                                0, std::numeric_limits<int>::max()));
        } catch (const wf::JsonReadError& e) {
          wf::Log::Warning(std::string("Finished hint dropped: ") + e.what());
          intact = false;
        }
      }
    }
  } catch (const wf::Json::exception& e) {
    wf::Log::Warning(std::string("The finished hints cannot be read, every hint shows again: ") + e.what());
    intact = false;
  }
  // Copies the raw text before the next Store replaces it under the main key. A later bad record
  // overwrites this copy.
  if (!intact) wf::Prefs::SetString(kBadRecordKey, text);
  return data;
}

void TutorialManager::Store() const { wf::Prefs::SetString(PPKey::tutorialIds, wf::ToJson(tutorialData)); }

void TutorialManager::FinishTutorial(int id) {
  // Appended without a search for duplicates; IsFinished only asks whether the id is present, so a
  // repeated id does not change its answer.
  tutorialData.tutorialIds.push_back(id);
  Store();
}

void TutorialManager::ResetPlotActions() {
  const ConfigManager* config = GameManager::instance != nullptr ? GameManager::instance->configManager.get() : nullptr;
  std::vector<int> kept;
  // The id serves as a position in the config list here, while OpenDueTutorial goes by the entry's
  // id field, so entry n has to carry id n. With types 0, 1, 0 for ids 0 to 2, finished ids [2, 1,
  // 0] become [2, 0]. Without a config no id passes, and an empty list is stored.
  for (const int id : tutorialData.tutorialIds) {
    // An id the list has no record for is no hint of type 0.
    const bool shownOnce = config != nullptr && id >= 0 && static_cast<std::size_t>(id) < config->tutorials.size() &&
                           config->tutorials[static_cast<std::size_t>(id)].type == 0;
    if (shownOnce) kept.push_back(id);
  }
  tutorialData.tutorialIds = std::move(kept);
  Store();
}

bool TutorialManager::IsFinished(int id) const {
  const std::vector<int>& ids = tutorialData.tutorialIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<wf::Vec3> TutorialManager::Situation(int id, const MainGame& board) {
  switch (id) {
    case kEvolutionTome:
      // The tome only decides whether the hint is due; the arrow's point comes from the board's
      // Guide child.
      if (FirstWithId(board, CardIds::EvolutionTome) == nullptr) return std::nullopt;
      return At(board.GetGameObject()->FindChild("Guide"));
    case kHeroExperience: {
      const CardBase* hero = FirstWithId(board, CardIds::Hero);
      const CharacterData* character = Character(hero);
      // Experience of exactly 0 does not count, so the hint waits until the hero has gained some.
      return character != nullptr && character->exp > 0.0f ? At(hero) : std::nullopt;
    }
    case kHeroEquipment: {
      const CardBase* hero = FirstWithId(board, CardIds::Hero);
      const CharacterData* character = Character(hero);
      return character != nullptr && !character->equipmentDatas.empty() ? At(hero) : std::nullopt;
    }
    case kEquipmentRow:
      return At(FirstEquipmentToggle());
    case kMerchant:
      return At(FirstWithId(board, CardIds::Merchant));
    case kCompanion:
      // The filter receives the base record, so the cast must succeed before isMain can be read;
      // it picks a player card that is not the main character.
      return At(FirstCard(board, [](const CardData& data) {
        const auto* character = dynamic_cast<const CharacterData*>(&data);
        return data.type == static_cast<int>(CardType::Player) && character != nullptr && !character->isMain;
      }));
    case kPaused:
      if (!board.IsPaused() || board.pauseBt == nullptr) return std::nullopt;
      return At(board.pauseBt->GetGameObject());
    default:
      return std::nullopt;
  }
}

void TutorialManager::OpenDueTutorial(const MainGame& board) {
  const ConfigManager* config = GameManager::instance != nullptr ? GameManager::instance->configManager.get() : nullptr;
  UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  if (config == nullptr || ui == nullptr) return;
  for (const Tutorial& tutorial : config->tutorials) {
    // Finished hints are skipped before the bubble test, so that test and the board searches run
    // only for hints still open.
    if (IsFinished(tutorial.id)) continue;
    // One bubble at a time: the one just opened holds back the rest of this poll.
    if (TutorialChat::Instance != nullptr && TutorialChat::Instance->IsOpen()) return;
    const std::optional<wf::Vec3> target = Situation(tutorial.id, board);
    if (!target) continue;
    // The callback may run after this manager is gone, so it holds an ObjectRef and does nothing
    // when Get returns null. The id is copied, which frees the callback from the config entry.
    const wf::ObjectRef<TutorialManager> self = this;
    const int id = tutorial.id;
    const std::function<void()> finish = [self, id] {
      if (TutorialManager* manager = self.Get()) manager->FinishTutorial(id);
    };
    // The arguments are positional: text, point, speaker, callback.
    ui->CreatePopupView(View::TutorialChat, {tutorial.chat, *target, kNoSpeaker, finish});
  }
}

wf::Routine TutorialManager::CheckConditionsLoop() {
  while (true) {
    // Waiting comes first, so no hint is tested until one full interval after Start.
    co_await wf::WaitSeconds(kPollSeconds);
    // Read again on every round, because the board can appear, change or go away between two
    // polls.
    const MainGame* board = MainGame::Instance;
    if (board != nullptr && board->GetGameObject()->IsActiveInHierarchy()) OpenDueTutorial(*board);
  }
}
