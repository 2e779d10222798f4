/*
 * Walks a board's quest chain: a polling routine tests the current quest, and a click on the claim
 * label creates its reward cards and steps on. Attach wires the labels and the click; Init then
 * draws the line and starts the polling. The flag isFinished links the two halves: the loop raises
 * it when the condition holds, and GetQuestRewards lowers it on a claim. QuestText words each kind
 * of quest and IsMet tests it, both reading the same values list, so a new or changed kind has to
 * be kept in step in both.
 */
#include "online/QuestManager.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/Quest.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/TextFormat.h"

namespace {

using Predicate = MainGame::MyFilter;

// The id is captured by value, so the predicate outlives this call and can be handed on to the
// board search.
Predicate HasId(int id) {
  return [id](const CardData& data) { return data.id == id; };
}

Predicate HasType(int type) {
  return [type](const CardData& data) { return data.type == type; };
}

bool IsCharacter(const CardData& data) { return data.type == static_cast<int>(CardType::Player); }

// Null for a card that is not a character, and also for one marked as Player whose object is not a
// CharacterData; callers test for null before reading a character's fields.
const CharacterData* Character(const CardData& data) {
  return IsCharacter(data) ? dynamic_cast<const CharacterData*>(&data) : nullptr;
}

bool AnyCard(const MainGame& board, const Predicate& test) { return !board.FindCardByFunc(test).empty(); }

// A card passing `own` lying directly on a card passing `parent`; a card at the bottom of its
// stack has no parent.
bool AnyCardOn(const MainGame& board, const Predicate& own, const Predicate& parent) {
  const std::vector<CardBase*> cards = board.FindCardByFunc(own);
  return std::any_of(cards.begin(), cards.end(), [&parent](const CardBase* card) {
    const std::vector<CardBase*> fathers = card->GetAllFathers();
    // A parent without card data matches nothing, and the null test has to come before the
    // dereference.
    return !fathers.empty() && fathers.front()->cData != nullptr && parent(*fathers.front()->cData);
  });
}

}  // namespace

BoardQuestLine* QuestManager::Attach(wf::GameObject* panel, wf::Text* content, wf::Text* finish) {
  auto* manager = panel->AddComponent<QuestManager>();
  manager->Content = content;
  manager->Finish = finish;
  finish->raycastTarget = true;
  auto* link = finish->GetGameObject()->AddComponent<wf::Button>();
  // The click handler keeps an ObjectRef rather than a raw pointer, so a click after the component
  // has gone finds null and does nothing.
  const wf::ObjectRef<QuestManager> self = manager;
  link->onClick.Subscribe([self] {
    if (QuestManager* quests = self.Get()) quests->GetQuestRewards();
  });
  return manager;
}

void QuestManager::Init() {
  isFinished = false;
  const MainGame* board = MainGame::Instance;
  // Drawn as not met even if the condition already holds; the loop's first test then brings up the
  // claim link.
  UpdateQuest(board != nullptr ? board->mainGameData.currQuestIdx : 0, false);
  GameManager* root = GameManager::instance;
  if (root != nullptr && root->languageManager != nullptr) {
    const wf::ObjectRef<QuestManager> self = this;
    // A language change rewrites both labels from the current index and flag, so a claim link
    // already showing stays, in the new language.
    redraw = root->languageManager->redrawText.Subscribe([self] {
      QuestManager* quests = self.Get();
      if (quests != nullptr && MainGame::Instance != nullptr) {
        quests->UpdateQuest(MainGame::Instance->mainGameData.currQuestIdx, quests->isFinished);
      }
    });
  }
  // One loop per open board: a second Init without the board closing in between restarts the
  // period rather than testing twice as often.
  StopRoutine(loop);
  loop = StartRoutine(CheckConditionsLoop());
}

void QuestManager::UpdateQuest(int tid, bool isFns) {
  const std::vector<Quest>* quests = GameManager::instance != nullptr ? &GameManager::Config().quests : nullptr;
  // Covers a missing configuration, a negative index and the end of the chain: with 3 quests,
  // index 3 empties both labels.
  if (quests == nullptr || tid < 0 || static_cast<std::size_t>(tid) >= quests->size()) {
    if (Content != nullptr) Content->SetText("");
    if (Finish != nullptr) Finish->SetText("");
    return;
  }
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  const std::string text = QuestText((*quests)[static_cast<std::size_t>(tid)], pack);
  if (Finish != nullptr) {
    Finish->SetText(isFns ? "<#40A0FF><u>【" + Language::Entry(pack.common, kClaimWord) + "】</u></color>" : "");
  }
  if (Content != nullptr) Content->SetText(Language::Entry(pack.common, kQuestLabel) + "：" + text);
}

std::string QuestManager::QuestText(const Quest& quest, const Language& pack) {
  // A missing argument reads as -1 instead of running past the end of values, so a badly
  // configured quest can still be drawn.
  const auto value = [&quest](std::size_t i) { return i < quest.values.size() ? quest.values[i] : -1; };
  const std::string& pattern = Language::Entry(pack.quest, quest.type);
  switch (quest.type) {
    // For kinds 0, 2 and 3 the first argument is the upper card and the second the one directly
    // beneath it, matching IsMet.
    case 0:
      return TextFormat::Format(pattern, {Language::Entry(pack.cards, value(0)), Language::Entry(pack.cards, value(1))});
    case 1:
      return TextFormat::Format(pattern, {Language::Entry(pack.cardType, value(0))});
    case 2:
      return TextFormat::Format(pattern, {Language::Entry(pack.cards, value(0)), Language::Entry(pack.cardType, value(1))});
    case 3:
      return TextFormat::Format(pattern, {Language::Entry(pack.cardType, value(0)), Language::Entry(pack.cards, value(1))});
    case 5:
    case 9:
      return TextFormat::Format(pattern, {std::to_string(value(0))});
    case 6:
    case 7:
      return TextFormat::Format(pattern, {Language::Entry(pack.cards, value(0))});
    // Kinds 4 and 8 come here along with unknown ones: their text is shown as written, with no
    // arguments filled in.
    default:
      return pattern;
  }
}

bool QuestManager::IsMet(const Quest& quest, const MainGame& board) {
  const std::vector<int>& v = quest.values;
  // A kind short of its arguments is never met, like a kind without a test.
  const std::size_t needed = (quest.type == 0 || quest.type == 2 || quest.type == 3) ? 2
                             : (quest.type == 4 || quest.type == 8)                  ? 0
                                                                                     : 1;
  if (v.size() < needed) return false;
  switch (quest.type) {
    case 0:
      return AnyCardOn(board, HasId(v[0]), HasId(v[1]));
    case 1:
      return AnyCard(board, HasType(v[0]));
    case 2:
      return AnyCardOn(board, HasId(v[0]), HasType(v[1]));
    case 3:
      return AnyCardOn(board, HasType(v[0]), HasId(v[1]));
    case 4:
      // Met when at least one character on the board has at least one enabled piece of equipment.
      return AnyCard(board, [](const CardData& data) {
        const CharacterData* character = Character(data);
        return character != nullptr && std::any_of(character->equipmentDatas.begin(), character->equipmentDatas.end(),
                                                    [](const EquipmentData& item) { return item.enable; });
      });
    case 5:
      return AnyCard(board, [level = v[0]](const CardData& data) {
        const CharacterData* character = Character(data);
        return character != nullptr && character->lv >= level;
      });
    case 6:
      return AnyCard(board, HasId(v[0]));
    case 7:
      return std::find(board.defeatedEnemys.begin(), board.defeatedEnemys.end(), v[0]) != board.defeatedEnemys.end();
    case 8:
      // The values are a list of alternatives: {3, 8} is met by a card of id 3 or of id 8. An
      // empty list is never met.
      return AnyCard(board, [&v](const CardData& data) { return std::find(v.begin(), v.end(), data.id) != v.end(); });
    case 9:
      // Counts entries, not distinct enemies: the same id recorded twice counts as two towards
      // v[0].
      return static_cast<int>(board.defeatedEnemys.size()) >= v[0];
    default:
      return false;
  }
}

void QuestManager::GetQuestRewards() {
  MainGame* board = MainGame::Instance;
  if (board == nullptr || !isFinished) return;
  const std::vector<Quest>& quests = GameManager::Config().quests;
  // A reference into the run's data, so the increment below moves the stored position itself.
  int& index = board->mainGameData.currQuestIdx;
  if (index < 0 || static_cast<std::size_t>(index) >= quests.size()) return;
  // Lowered before the cards are created, so a second claim arriving during the grant stops at the
  // test above. An id listed twice in rewards creates two cards.
  isFinished = false;
  for (int id : quests[static_cast<std::size_t>(index)].rewards) board->CreateNewCardById(id, {0.0f, 0.0f, 0.0f}, true, 0);
  ++index;
  // Draws the next quest without a claim link, even if its condition already holds; the loop finds
  // that out at its next test. After the last of 3 quests the index goes from 2 to 3 and the
  // labels are emptied.
  UpdateQuest(index, false);
}

wf::Routine QuestManager::CheckConditionsLoop() {
  co_await wf::WaitSeconds(timeScale);
  while (true) {
    const MainGame* board = MainGame::Instance;
    // Board and configuration are looked up again on each pass, since either may have changed
    // while the routine was waiting.
    const std::vector<Quest>& quests = GameManager::Config().quests;
    // A quest once met is not tested again until claimed, so the link stays even if the cards that
    // met it are moved or gone. An inactive board pauses the tests but not the loop.
    if (board != nullptr && board->GetGameObject()->IsActiveInHierarchy() && !isFinished) {
      const int index = board->mainGameData.currQuestIdx;
      if (index >= 0 && static_cast<std::size_t>(index) < quests.size()) {
        isFinished = IsMet(quests[static_cast<std::size_t>(index)], *board);
        // Labels are redrawn only when the quest becomes met, not on each pass.
        if (isFinished) UpdateQuest(index, true);
      }
    }
    co_await wf::WaitSeconds(timeScale);
  }
}
