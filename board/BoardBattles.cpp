/*
 * Runs the fights that take place on the board, from sending an enemy wave to handing out its
 * reward. GenerationEnemies picks the wave's enemies and the player's team, then goes through
 * StartBattle, which takes a battle node from the pool and lists it in btDic under the leading
 * card. When a battle ends, its callback comes back through StopBattle, which unlists it before
 * tearing it down. The waves list marks which entries of btDic are waves, so the two must change
 * together. Starting and stopping both finish by recomputing the pause and switching the music.
 */
#include "board/BoardBattles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/CardBase.h"
#include "board/CardDraggable.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameLevel.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

constexpr float kShakeScale = 1.01f;
constexpr float kShakeSeconds = 0.05f;
constexpr float kGameOverDelay = 1.0f;
constexpr int kVictory = 1;

// Null while there is no GameManager, so callers test the result before using it.
UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

// A missing UI manager or pop-up parent counts as no pop-up, which leaves UpdatePause free to set
// the pause.
bool PopupOpen() {
  const UIManager* ui = Ui();
  return ui != nullptr && ui->popupWindowParent != nullptr && ui->popupWindowParent->GetChildCount() > 0;
}

// The fighter of a card: its character, and its death on the board while the card still
// carries that character (a pooled card may show another by then).
BattleEntrant EntrantOf(CardBase* card) {
  BattleEntrant entrant;
  entrant.data = std::dynamic_pointer_cast<CharacterData>(card->cData);
  // The callback may run long after this call, so it holds the card by a checked reference and its
  // data by a weak pointer, keeping neither alive.
  const wf::ObjectRef<CardBase> ref = card;
  const std::weak_ptr<CardData> held = card->cData;
  entrant.characterDeath = [ref, held] {
    CardBase* live = ref.Get();
    const std::shared_ptr<CardData> data = held.lock();
    if (live == nullptr || data == nullptr || live->cData != data || !live->GetGameObject()->IsActiveSelf()) return;
    live->CharacterDeath();
  };
  return entrant;
}

}  // namespace

BoardBattles::BoardBattles(MainGame& owner) : board(owner) {}

// Compares card pointers only. StartBattle refuses a null card, so a null argument finds nothing.
BattleManager* BoardBattles::GetBattle(const CardBase* character) const {
  for (const auto& [card, battle] : btDic) {
    if (card == character) return battle;
  }
  return nullptr;
}

// A reused node is preferred, and the template is built only when the pool gives none. A node
// without a BattleManager ends the start before anything is listed or paused.
void BoardBattles::StartBattle(CardBase* character, const std::vector<CardBase*>& chars,
                               BattleManager::VictoryCallback victory, int type) {
  if (character == nullptr || GetBattle(character) != nullptr || board.battleParent == nullptr) return;
  wf::GameObject* node = board.battleNodePool.Get(board.battleParent);
  if (node == nullptr) node = wf::TemplateRegistry::Instance().Build(battleNodePfb, board.battleParent);
  BattleManager* battle = node != nullptr ? node->GetComponent<BattleManager>() : nullptr;
  if (battle == nullptr) {
    wf::Log::Error("The battle node template " + battleNodePfb + " is not registered; no battle starts");
    return;
  }
  // Listed before Init, so that the end callback, which looks the battle up by its card, can find
  // it from the first moment.
  btDic.emplace_back(character, battle);

  std::vector<BattleEntrant> entrants;
  for (CardBase* card : chars) {
    if (card != nullptr && card->GetCharacterData() != nullptr) entrants.push_back(EntrantOf(card));
  }
  battle->Init(
      entrants,
      [this, character, battle] {
        // An end reported by a battle that is no longer this card's must not stop the one that
        // replaced it.
        if (GetBattle(character) == battle) StopBattle(character);
      },
      std::move(victory), type);
  UpdatePause();
  if (SoundManager::Instance != nullptr) {
    SoundManager::Instance->PauseBGM();
    SoundManager::Instance->PlayEffect(kStartSound, 1.0f);
  }
}

void BoardBattles::StopBattle(CardBase* character) {
  const auto found = std::find_if(btDic.begin(), btDic.end(), [character](const auto& entry) { return entry.first == character; });
  if (found == btDic.end()) return;
  BattleManager* battle = found->second;
  // Out of the table first: the teardown may reach this card again.
  btDic.erase(found);
  // Battle nodes are pooled, so a pointer left here could make a later crafted battle pass for a
  // wave, and StopCraftedBattle would then refuse to stop it.
  std::erase(waves, battle);
  battle->Recover();
  // Comes after Recover because the pause is read from the number of nodes under the battle
  // parent.
  UpdatePause();
  if (SoundManager::Instance != nullptr) SoundManager::Instance->ResumeBGM();
}

void BoardBattles::StopCraftedBattle(CardBase* character) {
  const BattleManager* battle = GetBattle(character);
  if (battle != nullptr && std::find(waves.begin(), waves.end(), battle) == waves.end()) StopBattle(character);
}

void BoardBattles::StopAllBattle() {
  while (!btDic.empty()) StopBattle(btDic.front().first);
  btDic.clear();
  waves.clear();
}

// Recomputed from the child count rather than toggled, so ending one of two battles keeps the
// clock stopped. With a pop-up open the pause is left as it stands.
void BoardBattles::UpdatePause() {
  if (PopupOpen() || board.battleParent == nullptr) return;
  board.SetIsPaused(board.battleParent->GetChildCount() > 0);
}

// Equals 1 when the full amount comes and grows as fewer do. With an amount of 4, two enemies give
// 2 / 2 * 0.75 + 1 = 1.75 and a single one gives 3.25. The guard avoids dividing by zero.
float BoardBattles::WaveFactor(int amount, int count) {
  if (count <= 0) return 1.0f;
  return static_cast<float>(amount - count) / static_cast<float>(count) * 0.75f + 1.0f;
}

// The bonus is 0 while day is below rows, then 10 on day == rows and 10 more each day after. With
// factor 1.75, base 3, day 6 and 5 rows, the bonus is 20 and 1.75 * 23 = 40.25 rounds up to level
// 41.
int BoardBattles::WaveLevel(float factor, int base, int day, int rows) {
  const int bonus = std::max(0, (day - rows) * kEndlessLevels + kEndlessLevels);
  return TruncToInt(std::ceil(factor * static_cast<float>(base + bonus)));
}

void BoardBattles::GenerationEnemies(bool isBoss, wf::Vec3 pos, CardBase* field) {
  const std::vector<GameLevel>& levels = GameManager::Config().gameLevels;
  const int rows = static_cast<int>(levels.size());
  if (rows == 0) {
    wf::Log::Error("The configuration has no enemy waves; no wave comes");
    return;
  }
  const int day = board.GetDay();
  // Walks a copy, so a drag that ends and changes allCards cannot upset the loop.
  for (CardBase* root : std::vector<CardBase*>(board.allCards)) {
    if (root->draggable != nullptr) root->draggable->ForceStopDrag();
  }
  // Days past the table reuse its last row; WaveLevel supplies the growth from there.
  const GameLevel& row = levels[static_cast<std::size_t>(std::min(day, rows - 1))];

  // The upper bound is exclusive, hence the + 1: an ordinary wave has from 1 to row.amount
  // enemies.
  const int count = isBoss ? row.bossAmount : wf::Random::Range(1, row.amount + 1);
  const float factor = isBoss ? 1.0f : WaveFactor(row.amount, count);
  const std::vector<int>& ids = isBoss ? row.bosses : row.enemies;
  const int base = isBoss ? row.bossLv : row.enemyLv;
  const std::vector<int> loot = isBoss ? row.bossLoot : row.enemyLoot;

  // Players go in first and enemies are appended, an order that the check on the last card and the
  // choice of leader below both rely on.
  std::vector<CardBase*> team = GetTopBattleActors(kWaveTeam, field);
  const int level = WaveLevel(factor, base, day, rows);
  for (int i = 0; i < count && !ids.empty(); ++i) {
    // Drawn anew for each enemy, so one id can come up several times.
    const int id = ids[static_cast<std::size_t>(wf::Random::Range(0, static_cast<int>(ids.size())))];
    CardBase* enemy = board.CreateNewCardById(id, pos, true, 0);
    if (CharacterData* character = enemy != nullptr ? enemy->GetCharacterData() : nullptr) character->lv = level;
    if (enemy != nullptr) team.push_back(enemy);
  }
  // A wave that brings nobody is no fight: it would be won on the spot.
  if (team.empty() || team.back()->cData->type != static_cast<int>(CardType::Enemy)) return;

  MainGame* owner = &board;
  // Loot and rows are captured by value, while the day is read when the victory comes. On the
  // final boss wave the run is won only if no main character is among the dead; otherwise the loot
  // is dropped at the board's position.
  const auto victory = [owner, isBoss, loot, rows](const std::vector<std::shared_ptr<CharacterData>>& dead) {
    const bool mainDied = std::any_of(dead.begin(), dead.end(), [](const auto& data) { return data->isMain; });
    if (isBoss && !mainDied && owner->GetDay() == rows) {
      if (UIManager* ui = Ui()) ui->CreatePopupView(View::GameOver, {kGameOverDelay, kVictory});
      return;
    }
    const wf::Vec3 here = owner->GetTransform()->GetPosition();
    for (int id : loot) owner->CreateNewCardById(id, here, true, 0);
  };
  // The strongest player, or the first enemy when no player takes part.
  CardBase* leader = team.front();
  // StartBattle would silently do nothing for a busy leader, and the lookup after it would then
  // record the older battle as a wave.
  if (GetBattle(leader) != nullptr) return;
  StartBattle(leader, team, victory, isBoss ? 1 : 0);
  if (const BattleManager* wave = GetBattle(leader)) waves.push_back(wave);
}

std::vector<CardBase*> BoardBattles::GetTopBattleActors(int maxCount, CardBase* field) const {
  const auto isPlayer = [](const CardData& data) { return data.type == static_cast<int>(CardType::Player); };
  std::vector<CardBase*> candidates;
  if (field != nullptr) {
    for (CardBase* card : field->GetAllChilds()) {
      if (isPlayer(*card->cData)) candidates.push_back(card);
    }
  } else {
    candidates = board.FindCardByFunc(isPlayer);
  }
  std::erase_if(candidates, [](const CardBase* card) { return card->GetCharacterData() == nullptr; });
  const auto strength = [](const CardBase* card) {
    const CharacterData& c = *card->GetCharacterData();
    // Level 3 with 50 experience scores 350 and beats level 2 with 120, which scores 320.
    return c.exp + static_cast<float>(c.lv) * 100.0f;
  };
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&strength](const CardBase* a, const CardBase* b) { return strength(a) > strength(b); });
  // A negative maxCount means no limit, and zero yields an empty team.
  if (maxCount >= 0 && candidates.size() > static_cast<std::size_t>(maxCount)) candidates.resize(static_cast<std::size_t>(maxCount));
  return candidates;
}

// Asks the battles in order of start and returns the first match, or null.
ActorController* BoardBattles::GetActorByGuid(std::int64_t guid) const {
  for (const auto& [card, battle] : btDic) {
    if (ActorController* actor = battle->GetActorByGuid(guid)) return actor;
  }
  return nullptr;
}

wf::Vec2 BoardBattles::CardAreaSize() const {
  return board.cardContainer != nullptr ? board.cardContainer->GetSize() : wf::Vec2{};
}

void BoardBattles::SetDefeatedEnemys(std::vector<int> ids) { board.defeatedEnemys = std::move(ids); }

void BoardBattles::ReturnBattleNode(wf::GameObject* node) { board.battleNodePool.Put(node); }

bool BoardBattles::IsNight() const { return board.IsNight(); }

void BoardBattles::Shaker() {
  wf::Transform* view = board.GetTransform();
  if (wf::Transform* parent = view->GetParentTransform()) {
    // Ends tweens running on the parent and restores its scale, so the shake does not play inside
    // a half-scaled parent.
    wf::TweenManager::Instance().Kill(parent);
    parent->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  const wf::ObjectRef<wf::GameObject> object = board.GetGameObject();
  // Reads and writes the scale through the object reference, so a tween outliving the board object
  // changes nothing.
  const auto scaleTo = [object, view](float s) {
    return wf::Tween::To(
               view, [object] { return object ? object->GetTransform()->GetLocalScale() : wf::Vec3{1.0f, 1.0f, 1.0f}; },
               [object](wf::Vec3 v) {
                 if (wf::GameObject* o = object.Get()) o->GetTransform()->SetLocalScale(v);
               },
               wf::Vec3{s, s, s}, kShakeSeconds)
        .SetEase(wf::Ease::Linear);
  };
  // Grows to 1.01 and returns to 1, 0.05 seconds each way.
  wf::Sequence::Create(view).Append(scaleTo(kShakeScale)).Append(scaleTo(1.0f));
}
