/*
 * Drives a battle from its setup to its teardown. Init fills the rows through GenerateActor,
 * raises the begin event and starts the turn loop; NextAction then tests for the end, advances the
 * race and hands control to the chosen combatant. A step does not schedule its successor, so the
 * loop goes on only through another call of NextActorAct. The rows, allActors, actorDic and
 * handlers describe the same combatants and must change together, which GenerateActor and
 * UnregisterEvent take care of. IsBattleEnd runs the callbacks of the ending, and Recover empties
 * the shared state so that the pooled node can be used again.
 */
#include "battle/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/ActorController.h"
#include "battle/BattleBoard.h"
#include "battle/BattleTemplates.h"
#include "battle/LiveCombatants.h"
#include "battle/CombatStatistics.h"
#include "battle/CounterGuide.h"
#include "core/PropertyType.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "presentation/UIManager.h"

namespace {

// Height the panel dips to before it slides away, and passes through on its way back.
constexpr float kSlideDip = -50.0f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kBannerMove = 0.5f;
constexpr float kBannerHold = 1.0f;
constexpr float kBannerGap = 20.0f;
// Speed that makes one unit of race time last a hundredth of a second.
constexpr float kSpeedUnit = 100.0f;

bool IsFighterType(int type) { return type == static_cast<int>(CardType::Player) || type == static_cast<int>(CardType::Enemy); }

UIManager* Ui() { return GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr; }

// A tween of a transform's local position, safe once the object is gone.
wf::Tween MoveLocal(wf::Transform* transform, wf::Vec3 to, float seconds) {
  // The getter and setter hold this reference instead of the raw transform, since the tween can
  // outlast the object.
  const wf::ObjectRef<wf::GameObject> object = transform->GetGameObject();
  return wf::Tween::To(
      transform,
      [object] { return object ? object->GetTransform()->GetLocalPosition() : wf::Vec3{}; },
      [object](wf::Vec3 p) {
        if (wf::GameObject* o = object.Get()) o->GetTransform()->SetLocalPosition(p);
      },
      to, seconds);
}

}  // namespace

// Expects the rows, allActors and handlers to be empty, as Recover leaves them; only the death
// list and the two maps are cleared here. The row limit has to be known before the first
// GenerateActor, and the cards are laid out before the begin event is raised.
void BattleManager::Init(const std::vector<BattleEntrant>& chars, std::function<void()> cb, VictoryCallback victory,
                         int type) {
  // From now on the rule functions answer for this battle's characters from their combatants.
  LiveCombatants::Install();
  battleTime = 0.0f;
  if (closeBt != nullptr) closeBt->SetActive(false);
  isHide = false;
  GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  callFunc = std::move(cb);
  battleVictory = std::move(victory);
  currActor = nullptr;
  // A node is listed once, even if Init runs again without a Recover between.
  if (std::find(running.begin(), running.end(), this) == running.end()) running.push_back(this);

  deathChars.clear();
  cardDic.clear();
  actorDic.clear();
  if (statistics != nullptr) statistics->Clear();

  const float area = BattleBoard::instance != nullptr ? BattleBoard::instance->CardAreaSize().x : 0.0f;
  const float slot = cardSize.x * cardScale + spacing;
  // A card 300 wide at scale 0.35 takes 105, and 145 with its gap, so an area of 1000 holds 6 per
  // row. GenerateActor refuses a fighter once its row has reached this number.
  xLimit = slot > 0.0f ? TruncToInt(std::floor(area / slot)) : 0;
  if (cardContainer != nullptr) {
    // There is one gap more than there are cards, for both row ends: 6 cards give 6 * 105 + 7 * 40
    // = 910.
    cardContainer->SetSize({cardSize.x * cardScale * static_cast<float>(xLimit) + spacing * static_cast<float>(xLimit + 1),
                            static_cast<float>(minHeight)});
  }

  for (const BattleEntrant& entrant : chars) {
    if (entrant.data == nullptr || !IsFighterType(entrant.data->type)) continue;
    // A character already dead (in another battle) fights no more; its card stays listed.
    if (entrant.data->hpRate > 0.0f) GenerateActor(entrant.data);
    // Keyed by the character object itself, which is how IsBattleEnd gets from a dead character
    // back to its card. A fighter refused by a full row is listed too.
    cardDic[entrant.data.get()] = entrant;
  }
  // Counted from the rows, so entrants that were dead or found no room are not included.
  InitialEnemiesQuantity = static_cast<int>(enemys.size());
  InitialPlayersQuantity = static_cast<int>(players.size());
  ResetActorPosition(enemys);
  ResetActorPosition(players);
  OnBattleBeginning();
  battleType = type;
  if (battleType == 1) BossImgAnim();
}

// Returns nullptr for a null character, a full row or a missing template, and in those cases
// nothing has been registered. Otherwise the combatant is already subscribed, in its row and found
// by guid when its own Init runs.
ActorController* BattleManager::GenerateActor(std::shared_ptr<CharacterData> charData) {
  if (charData == nullptr) return nullptr;
  std::vector<ActorController*>& row = charData->type == static_cast<int>(CardType::Enemy) ? enemys : players;
  if (static_cast<int>(row.size()) >= xLimit) return nullptr;
  UIManager* ui = Ui();
  wf::GameObject* parent = cardContainer != nullptr ? cardContainer->GetGameObject() : GetGameObject();
  wf::GameObject* object =
      ui != nullptr ? UIManager::TakeWidget(ui->actorPool, BattleTemplates::kActor, parent) : nullptr;
  ActorController* actor = object != nullptr ? object->GetComponent<ActorController>() : nullptr;
  if (actor == nullptr) {
    wf::Log::Error("The battle actor template is missing; character " + std::to_string(charData->guid) + " cannot fight");
    return nullptr;
  }
  if (wf::RectTransform* rect = object->GetRectTransform()) rect->SetSize(cardSize);
  object->GetTransform()->SetLocalScale({cardScale, cardScale, cardScale});
  object->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  RegisterEvent(actor);
  row.push_back(actor);
  // Must come before Init, which is given charData by move and leaves it null here. A second
  // combatant with the same guid takes over the entry.
  actorDic[charData->guid] = actor;
  actor->Init(std::move(charData), this);
  return actor;
}

// Spreads count cards evenly over the row width, centred on zero. With a width of 910 and 2 cards
// the step is 303.3, so they stand at x -151.7 and 151.7. With the default sizes y is 70 + 60 =
// 130 above or below the middle.
wf::Vec3 BattleManager::ConvertRealPosition(int sign, int count, int idx) const {
  const float width = cardSize.x * cardScale * static_cast<float>(xLimit) + spacing * static_cast<float>(xLimit + 1);
  const float x = width / static_cast<float>(count + 1) * static_cast<float>(idx + 1) - width * 0.5f;
  const float y = (cardSize.y * cardScale * 0.5f + spacing * 1.5f) * static_cast<float>(sign);
  return {x, y, 0.0f};
}

void BattleManager::ResetActorPosition(const std::vector<ActorController*>& actors) {
  const int count = static_cast<int>(actors.size());
  for (int i = 0; i < count; ++i) {
    ActorController* actor = actors[static_cast<std::size_t>(i)];
    const wf::Vec3 target = ConvertRealPosition(actor->isEnemy() ? 1 : -1, count, i);
    wf::Transform* transform = actor->GetTransform();
    const wf::Vec3 d = transform->GetLocalPosition() - target;
    // The distance is squared, so a card within 0.00001 of its slot counts as in place and gets no
    // tween.
    if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) continue;
    // A card may still be sliding to an earlier slot; two tweens would pull the same position in
    // different directions.
    wf::TweenManager::Instance().Kill(transform);
    MoveLocal(transform, target, kMoveSeconds);
  }
}

// Relays the battle's events to one combatant. An actor event reaches every registered combatant,
// the one it is about included, so a handler has to compare the argument with itself where that
// matters. The lambdas hold a raw pointer, so the subscriptions are kept in handlers to be dropped
// when the combatant leaves.
void BattleManager::Subscribe(ActorController* actor) {
  std::vector<wf::Subscription>& own = handlers[actor];
  own.push_back(WhenBattleEnd.Subscribe([actor] { actor->OnBattleEnd(); }));
  own.push_back(WhenBattleBegin.Subscribe([actor] { actor->OnBattleBegin(); }));
  own.push_back(WhenBattleHide.Subscribe([actor] { actor->OnBattleHide(); }));
  own.push_back(WhenBattleDisplay.Subscribe([actor] { actor->OnBattleDisplay(); }));
  own.push_back(WhenActorTurnEnd.Subscribe([actor](ActorController* other) { actor->OnActorTurnEnd(other); }));
  own.push_back(WhenActorTakingDamage.Subscribe([actor](ActorController* other) { actor->OnActorTakingDamage(other); }));
  own.push_back(WhenActorDie.Subscribe([actor](ActorController* other) { actor->OnActorDie(other); }));
  own.push_back(WhenActorRecover.Subscribe([actor](ActorController* other) { actor->OnActorRecover(other); }));
  own.push_back(WhenActorDealingDmg.Subscribe([actor](ActorController* other) { actor->OnDealingDamage(other); }));
  own.push_back(WhenActorAttackEnd.Subscribe([actor](ActorController* other) { actor->OnAttackEnd(other); }));
  own.push_back(WhenActorHealingEnd.Subscribe([actor](ActorController* other) { actor->OnHealingEnd(other); }));
  own.push_back(WhenActorAddBuffEnd.Subscribe([actor](ActorController* other) { actor->OnAddBuffEnd(other); }));
  own.push_back(WhenActorSummonedEnd.Subscribe([actor](ActorController* other) { actor->OnSummonedEnd(other); }));
  own.push_back(WhenActorTakingAttacked.Subscribe([actor](ActorController* other) { actor->OnTakingAttacked(other); }));
  own.push_back(WhenActorReceiveHealth.Subscribe([actor](ActorController* other) { actor->OnReceiveHealth(other); }));
  own.push_back(WhenActorReceiveBuff.Subscribe([actor](ActorController* other) { actor->OnReceiveBuff(other); }));
  own.push_back(WhenActorActionEnd.Subscribe([actor](ActorController* other) { actor->OnActionEnd(other); }));
}

void BattleManager::RegisterEvent(ActorController* actor) {
  if (actor == nullptr) return;
  // Registering twice changes nothing; a second set of subscriptions would run each reaction
  // twice.
  if (handlers.find(actor) == handlers.end()) Subscribe(actor);
  if (std::find(allActors.begin(), allActors.end(), actor) == allActors.end()) allActors.push_back(actor);
}

// Undoes RegisterEvent and the row and guid entries made by GenerateActor. The row is picked by
// isEnemy() and the entry by charData, so call it while the actor still carries its character.
void BattleManager::UnregisterEvent(ActorController* actor) {
  if (actor == nullptr) return;
  if (const auto found = handlers.find(actor); found != handlers.end()) {
    for (wf::Subscription& subscription : found->second) subscription.Unsubscribe();
    handlers.erase(found);
  }
  std::erase(actor->isEnemy() ? enemys : players, actor);
  std::erase(allActors, actor);
  if (actor->charData != nullptr) {
    const auto found = actorDic.find(actor->charData->guid);
    // The guid may have passed to another combatant meanwhile, whose entry must stay.
    if (found != actorDic.end() && found->second == actor) actorDic.erase(found);
  }
}

void BattleManager::OnBattleBeginning() {
  WhenBattleBegin.Raise();
  NextActorAct();
}

void BattleManager::NextActorAct() {
  // One chain of steps: a step still waiting is replaced, never doubled.
  if (step.IsRunning()) StopRoutine(step);
  // On an inactive node no step starts, and the race stands still until the next call.
  if (!GetGameObject()->IsActiveInHierarchy()) return;
  step = StartRoutine(NextAction());
}

// Does more than sort: it stores each speed in the CachedSpd counter and sets the time scale, and
// NextAction relies on both. Time to go is the distance left divided by speed: 100 left at speed
// 100 takes 1, 40 left at speed 50 takes 0.8 and goes first.
std::vector<ActorController*> BattleManager::GetActorOrder() {
  if (allActors.empty()) return {};
  std::vector<std::pair<float, ActorController*>> timed;
  timed.reserve(allActors.size());
  int highest = 0;
  for (ActorController* actor : allActors) {
    const int spd = actor->GetProperty(static_cast<int>(PropertyType::SPD));
    actor->counter[static_cast<int>(CounterGuide::CachedSpd)] = spd;
    // Zero speed sorts last and avoids a division by zero.
    const float time = spd == 0 ? std::numeric_limits<float>::max()
                                : (actor->totalDistance - actor->distance()) / static_cast<float>(spd);
    timed.emplace_back(time, actor);
    highest = std::max(highest, spd);
  }
  std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // This equals the highest speed divided by 100, so the fastest combatant needs a hundredth of a
  // second per unit of distance whatever its speed. With no speed of at least 1 the scale, and so
  // the wait, is 0.
  _turnTimeScale = highest >= 1 ? 1.0f / (kSpeedUnit / static_cast<float>(highest)) : 0.0f;
  std::vector<ActorController*> order;
  order.reserve(timed.size());
  for (const auto& [time, actor] : timed) order.push_back(actor);
  return order;
}

wf::Routine BattleManager::NextAction() {
  co_await wf::WaitSeconds(kStepWait);
  const std::vector<ActorController*> order = GetActorOrder();
  // When IsBattleEnd returns true, the end callback may already have torn the battle down, so the
  // pointers in order must not be used any more.
  if (IsBattleEnd() || order.empty()) co_return;
  ActorController* chosen = order.front();
  currActor = chosen;
  // Uses the speed stored by the ordering, so that the race advances by the same figures it was
  // sorted by.
  const int speed = chosen->counter[static_cast<int>(CounterGuide::CachedSpd)];
  // Nobody has any speed: nobody gains distance, and the first in order acts after the step's
  // own wait, so such a battle goes on turn by turn until the draw.
  const float t = speed > 0 ? (chosen->totalDistance - chosen->distance()) / static_cast<float>(speed) : 0.0f;
  const float wait = t * _turnTimeScale;
  // Distances jump to their new values before the wait, not after it. With t = 0.8, a combatant at
  // speed 100 gains 80 while the chosen one arrives exactly at its total distance.
  for (ActorController* actor : order) {
    const float last = actor->distance();
    actor->SetDistance(last + t * static_cast<float>(actor->counter[static_cast<int>(CounterGuide::CachedSpd)]));
    actor->UpdateDistance(wait, last);
  }
  // Combatants are pooled, so after the wait the same pointer may stand for another fighter; the
  // lend count tells them apart.
  const std::uint64_t lend = chosen->LendCount();
  co_await wf::WaitSeconds(wait);
  // Had the chosen one left meanwhile, its leaving would have replaced this step.
  if (chosen->LendCount() != lend || std::find(allActors.begin(), allActors.end(), chosen) == allActors.end()) co_return;
  // The turn runs as the combatant's own routine, and this step ends here.
  chosen->StartRoutine(chosen->ReadyToAct());
}

// The order of the tests decides the overlaps: with both rows empty it is a defeat, and an empty
// enemy row is a victory even after the draw time.
Outcome BattleManager::GetOutcome() const {
  if (players.empty()) return Outcome::Defeat;
  if (enemys.empty()) return Outcome::Victory;
  if (battleTime >= kDrawTime) return Outcome::Draw;
  return Outcome::Empty;
}

bool BattleManager::IsBattleEnd() {
  const Outcome outcome = GetOutcome();
  if (outcome == Outcome::Empty) return false;
  if (outcome == Outcome::Victory && battleVictory) {
    // Called through a copy, so that the function stays alive if the callback replaces
    // battleVictory.
    const VictoryCallback victory = battleVictory;
    victory(deathChars);
  }
  if (outcome == Outcome::Draw) {
    if (UIManager* ui = Ui()) ui->CreateRemindBoard(kDrawToast, "");
  }
  WhenBattleEnd.Raise();
  // Copies: a dead card that started this battle tears it down as it leaves the board.
  const std::vector<std::shared_ptr<CharacterData>> dead = deathChars;
  const std::map<const CharacterData*, BattleEntrant> cards = cardDic;
  if (BattleBoard::instance != nullptr) {
    std::vector<int> ids;
    ids.reserve(dead.size());
    // These are card ids, not guids, so an id appears once for each dead character that has it.
    for (const auto& data : dead) ids.push_back(data->id);
    BattleBoard::instance->SetDefeatedEnemys(std::move(ids));
  }
  for (const auto& data : dead) {
    const auto found = cards.find(data.get());
    // Characters that were not handed to Init, such as summons, have no card here and are passed
    // over.
    if (found != cards.end() && found->second.characterDeath) found->second.characterDeath();
  }
  // Recover sets callFunc to null; without the copy the function would be destroyed while it is
  // still running.
  const std::function<void()> end = callFunc;
  if (end) end();
  return true;
}

ActorController* BattleManager::GetActorByGuid(std::int64_t guid) const {
  const auto found = actorDic.find(guid);
  return found != actorDic.end() ? found->second : nullptr;
}

void BattleManager::DropDeadCharacter(std::int64_t guid) {
  ActorController* actor = GetActorByGuid(guid);
  if (actor == nullptr) return;
  const bool acting = actor == currActor;
  actor->Recover();
  // The chosen combatant's turn would have carried the loop on. When it leaves, the next step has
  // to be started here; for any other combatant the loop is already in other hands.
  if (acting) NextActorAct();
}

void BattleManager::Recover() {
  // Leaves the list first, so that nothing called during the teardown finds this battle among the
  // running ones.
  std::erase(running, this);
  // A step still waiting would otherwise wake up among combatants that have gone back to the pool.
  if (step.IsRunning()) StopRoutine(step);
  // Takes the front anew each time, because a combatant's Recover can change allActors and would
  // invalidate an iterator. The check after it removes the combatant if it is still in front, so
  // the loop always ends.
  while (!allActors.empty()) {
    ActorController* first = allActors.front();
    first->Recover();
    if (!allActors.empty() && allActors.front() == first) allActors.erase(allActors.begin());
  }
  players.clear();
  enemys.clear();
  if (BattleBoard::instance != nullptr) {
    BattleBoard::instance->ReturnBattleNode(GetGameObject());
  } else {
    GetGameObject()->SetActive(false);
  }
  currActor = nullptr;
  callFunc = nullptr;
  ClearEvents();
  if (statistics != nullptr) statistics->Clear();
}

// Clearing the events also drops listeners that never went through Subscribe, so they do not carry
// over into the node's next battle. An event added to the class has to be added here as well.
void BattleManager::ClearEvents() {
  for (auto& [actor, subscriptions] : handlers) {
    for (wf::Subscription& subscription : subscriptions) subscription.Unsubscribe();
  }
  handlers.clear();
  WhenBattleEnd.Clear();
  WhenBattleBegin.Clear();
  WhenBattleHide.Clear();
  WhenBattleDisplay.Clear();
  for (ActorEvent* event : {&WhenActorTurnEnd, &WhenActorTakingDamage, &WhenActorDie, &WhenActorRecover,
                            &WhenActorDealingDmg, &WhenActorAttackEnd, &WhenActorHealingEnd, &WhenActorAddBuffEnd,
                            &WhenActorSummonedEnd, &WhenActorTakingAttacked, &WhenActorReceiveHealth,
                            &WhenActorReceiveBuff, &WhenActorActionEnd}) {
    event->Clear();
  }
}

// Dips to -50 in 0.1 seconds, then rises by the height of the card area in 0.2. isHide becomes
// true and the event is raised only on arrival, whereas DisplayBattle does both before its slide
// begins.
void BattleManager::HideBattle() {
  wf::Transform* transform = GetTransform();
  const float height = BattleBoard::instance != nullptr ? BattleBoard::instance->CardAreaSize().y : 0.0f;
  const wf::Vec3 here = transform->GetLocalPosition();
  const wf::ObjectRef<BattleManager> self = this;
  wf::TweenManager::Instance().Kill(transform);
  wf::Sequence::Create(transform)
      .Append(MoveLocal(transform, {here.x, kSlideDip, here.z}, 0.1f).SetEase(wf::Ease::Linear))
      .Append(MoveLocal(transform, {here.x, height, here.z}, 0.2f).SetEase(wf::Ease::Linear))
      .OnComplete([self] {
        BattleManager* battle = self.Get();
        if (battle == nullptr) return;
        battle->isHide = true;
        battle->WhenBattleHide.Raise();
      });
}

void BattleManager::DisplayBattle() {
  isHide = false;
  WhenBattleDisplay.Raise();
  wf::Transform* transform = GetTransform();
  const wf::Vec3 here = transform->GetLocalPosition();
  // Stops a hiding slide that is still under way, which would work against this one.
  wf::TweenManager::Instance().Kill(transform);
  wf::Sequence::Create(transform)
      .Append(MoveLocal(transform, {here.x, kSlideDip, here.z}, 0.2f).SetEase(wf::Ease::Linear))
      .Append(MoveLocal(transform, {here.x, 0.0f, here.z}, 0.1f).SetEase(wf::Ease::Linear));
}

void BattleManager::BossImgAnim() {
  if (Image_Boss == nullptr) return;
  Image_Boss->SetAsLastSibling();
  Image_Boss->SetActive(true);
  const float rowWidth = cardContainer != nullptr ? cardContainer->GetSize().x : 0.0f;
  const float bannerWidth = Image_Boss->GetRectTransform() != nullptr ? Image_Boss->GetRectTransform()->GetSize().x : 0.0f;
  // Far enough out to clear the row on either side: a row of 910 and a banner of 400 give 455 +
  // 200 + 20 = 675. The banner enters from -675, rests in the middle and leaves at 675, 2 seconds
  // in all. The turn loop does not wait for it.
  const float e = rowWidth * 0.5f + bannerWidth * 0.5f + kBannerGap;
  wf::Transform* transform = Image_Boss->GetTransform();
  transform->SetLocalPosition({-e, 0.0f, 0.0f});
  const wf::ObjectRef<wf::GameObject> banner = Image_Boss;
  wf::TweenManager::Instance().Kill(transform);
  wf::Sequence::Create(transform)
      .Append(MoveLocal(transform, {0.0f, 0.0f, 0.0f}, kBannerMove).SetEase(wf::Ease::Linear))
      .AppendInterval(kBannerHold)
      .Append(MoveLocal(transform, {e, 0.0f, 0.0f}, kBannerMove).SetEase(wf::Ease::Linear))
      .OnComplete([banner] {
        if (wf::GameObject* b = banner.Get()) b->SetActive(false);
      });
}

// Only advances the clock. The draw is noticed at the next end test, so passing 200 seconds does
// not cut a turn short.
void BattleManager::Update() { battleTime += wf::Time::DeltaTime(); }

// The list holds raw pointers, so a node destroyed without Recover would leave a dangling one
// behind.
void BattleManager::OnDestroy() { std::erase(running, this); }
