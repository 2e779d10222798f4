/*
 * Carries out what a finished recipe does to the board. The constructor records the recipe, the
 * crafting card, the matched cards and the stack at match time; Run, called when the bar is full,
 * refreshes the spawn place and dispatches through kHandlers. Cards may return to the pool in
 * between, so handlers work on the recorded data, and Held::Live tells whether a card object still
 * belongs to it. A handler typically reads its configuration, consumes cards, creates new ones and
 * calls CraftAgain. Failed lookups throw, which ends the handler, and Run logs them.
 */
#include "board/CraftOutcomes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/Card.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/LotterySystem.h"
#include "core/Numbers.h"
#include "core/SkillData.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "presentation/EffectManager.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace {

constexpr int kDefaultUseLimit = 3;
constexpr int kLevelsPerEvolution = 5;
constexpr std::size_t kFavouredPrizes = 8;
constexpr std::size_t kMergedItems = 20;
constexpr std::size_t kMergedEnabled = 5;
constexpr int kTamedQuality = 2;
constexpr int kFullEquipmentRemind = 1;
constexpr float kExploreWaveChance = 0.5f;

const std::vector<float> kChestQualityOdds{0.7f, 0.2f, 0.07f, 0.02f, 0.01f};
const std::vector<float> kPrizeQualityBase{0.95f, 0.05f, 0.0f, 0.0f};

// Ids double as indexes into the configured cards. The cast turns a negative id into a huge index,
// so at() throws for it just as for one past the end.
const Card& Record(int id) { return GameManager::Config().cards.at(static_cast<std::size_t>(id)); }

void Play(const char* sound) {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayEffect(sound, 1.0f);
}

MainGame& Board() {
  if (MainGame::Instance == nullptr) throw std::invalid_argument("there is no board");
  return *MainGame::Instance;
}

SeedRandom& RunRandom() {
  MainGame& board = Board();
  if (board.equipmentRandom == nullptr) throw std::invalid_argument("the run has no generator");
  return *board.equipmentRandom;
}

// Adds 100 per lv to exp: lv 3 with exp 50 gives 350 and loses to lv 2 with exp 180, which gives
// 380.
float Strength(const CharacterData& character) {
  return character.exp + static_cast<float>(character.lv) * 100.0f;
}

}  // namespace

// Indexed by the RecipeLogic value. Entries not set here stay null, which HasOutcome reports as no
// outcome; Battle is one of them, since CraftEngine::Craft starts it directly.
const std::array<CraftOutcomes::Handler, kRecipeLogicCount> CraftOutcomes::kHandlers = [] {
  std::array<Handler, kRecipeLogicCount> handlers{};
  const auto set = [&handlers](RecipeLogic logic, Handler handler) {
    handlers[static_cast<std::size_t>(logic)] = handler;
  };
  set(RecipeLogic::Draw, &CraftOutcomes::Draw);
  set(RecipeLogic::ConsumeAndDraw, &CraftOutcomes::ConsumeAndDraw);
  set(RecipeLogic::LimitedUse, &CraftOutcomes::LimitedUse);
  set(RecipeLogic::ConsumeAndCreate, &CraftOutcomes::ConsumeAndCreate);
  set(RecipeLogic::Equip, &CraftOutcomes::Equip);
  set(RecipeLogic::Experience, &CraftOutcomes::Experience);
  set(RecipeLogic::LearnSkill, &CraftOutcomes::LearnSkill);
  set(RecipeLogic::Transform, &CraftOutcomes::Transform);
  set(RecipeLogic::RecipeGuide, &CraftOutcomes::RecipeGuide);
  set(RecipeLogic::UseWithDrops, &CraftOutcomes::UseWithDrops);
  set(RecipeLogic::Tame, &CraftOutcomes::Tame);
  set(RecipeLogic::Health, &CraftOutcomes::Health);
  set(RecipeLogic::Explore, &CraftOutcomes::Explore);
  set(RecipeLogic::AttributeAffix, &CraftOutcomes::AttributeAffix);
  set(RecipeLogic::EquipmentSlot, &CraftOutcomes::EquipmentSlot);
  set(RecipeLogic::PayShop, &CraftOutcomes::PayShop);
  set(RecipeLogic::FightForReward, &CraftOutcomes::FightForReward);
  set(RecipeLogic::Sale, &CraftOutcomes::Sale);
  set(RecipeLogic::OpenChest, &CraftOutcomes::OpenChest);
  set(RecipeLogic::MergeCharacters, &CraftOutcomes::MergeCharacters);
  return handlers;
}();

// A pooled card object can come back carrying different data, so a valid handle is not enough: the
// data must be the very object recorded at the match, and the card must be active. Editing that
// data in place, as Transform does, keeps the card live.
bool CraftOutcomes::Held::Live() const {
  const CardBase* object = card.Get();
  return object != nullptr && object->cData == data && object->GetGameObject()->IsActiveInHierarchy();
}

CraftOutcomes::CraftOutcomes(CraftingRecipe recipe, CardBase* card, const std::vector<CardBase*>& lockCards,
                             const std::vector<CardBase*>& fats)
    : recipe(std::move(recipe)),
      x{card, card->cData},
      origin(card->WorldPosition()),
      effectOrigin(card->EffectPosition()) {
  for (CardBase* lock : lockCards) this->lockCards.push_back({lock, lock->cData});
  for (CardBase* fighter : fats) this->fats.push_back({fighter, fighter->cData});
}

bool CraftOutcomes::HasOutcome(int logic) {
  return logic >= 0 && logic < kRecipeLogicCount && kHandlers[static_cast<std::size_t>(logic)] != nullptr;
}

// Checks that the object still exists, not that it is live.
CardBase& CraftOutcomes::Crafter() const {
  CardBase* card = x.card.Get();
  if (card == nullptr) throw std::invalid_argument("the crafting card is gone");
  return *card;
}

void CraftOutcomes::TakeOrigin() {
  // A crafting card that has left the board (died in a fight, say) may already carry another
  // card somewhere else: the last place it stood is kept.
  if (x.Live()) {
    origin = x.card.Get()->WorldPosition();
    effectOrigin = x.card.Get()->EffectPosition();
  }
}

// Whatever a handler did before it threw stays done. The bar has already been reset by
// AdvanceCraftBar, so a stack whose outcome failed stays idle until something calls Craft again.
void CraftOutcomes::Run() {
  TakeOrigin();
  try {
    if (HasOutcome(recipe.logic)) (this->*kHandlers[static_cast<std::size_t>(recipe.logic)])();
  } catch (const std::out_of_range& error) {
    wf::Log::Error("Recipe " + std::to_string(recipe.id) + " cannot complete: " + error.what());
  } catch (const std::invalid_argument& error) {
    wf::Log::Error("Recipe " + std::to_string(recipe.id) + " cannot complete: " + error.what());
  }
}

// For a whole-stack recipe this is the card that served the first required id; for a parent recipe
// it is the parent.
const CraftOutcomes::Held& CraftOutcomes::L0() const {
  if (lockCards.empty()) throw std::out_of_range("the recipe matched no card");
  return lockCards.front();
}

CharacterData& CraftOutcomes::CharacterOf(const Held& held) const {
  auto* character = dynamic_cast<CharacterData*>(held.data.get());
  if (character == nullptr) throw std::invalid_argument("card " + std::to_string(held.data->id) + " is no character");
  return *character;
}

// A card that is no longer live is left alone, because its object may now stand for something
// else.
void CraftOutcomes::Consume(const Held& held) const {
  if (held.Live()) held.card->Recover();
}

void CraftOutcomes::RemoveLockCards() const {
  for (const Held& lock : lockCards) Consume(lock);
}

// Craft passes the call up to the top card, so a surviving card lower in the stack will do.
// Handlers that consume x and go on crafting therefore pass a matched card.
void CraftOutcomes::CraftAgain(const Held& held) const {
  if (held.Live()) held.card->Craft();
}

// Uses the stored origin instead of a card's position, so it still works after the cards are
// consumed.
CardBase* CraftOutcomes::Create(int id, int quality) const { return Board().CreateNewCardById(id, origin, true, quality); }

void CraftOutcomes::Erupt() const { EffectManager::Show(VFXType::Eruption, effectOrigin); }

void CraftOutcomes::Draw() {
  Crafter().GetNewCard(recipe.resultItems, recipe.resultChance);
  CraftAgain(x);
}

void CraftOutcomes::ConsumeAndDraw() {
  RemoveLockCards();
  Crafter().GetNewCard(recipe.resultItems, recipe.resultChance);
  CraftAgain(x);
}

void CraftOutcomes::LimitedUse() {
  Play("Sound/Collect star 2.wav");
  const Held& source = L0();
  const Card& record = Record(source.data->id);
  // Two different values arrays meet here: the one in record holds the configured limit, the one
  // in source.data counts the uses of this one card.
  int limit = kDefaultUseLimit;
  if (source.data->type == static_cast<int>(CardType::Event) && !record.values.empty()) {
    limit = TruncToInt(record.values[0]);
  }
  float& uses = source.data->values.at(0);
  uses += 1.0f;
  // With a limit of 3, the use that brings the count to 3 removes the matched cards and creates
  // the configured drops. A drop without an entry in values3 gets quality 0.
  if (static_cast<float>(limit) <= uses) {
    RemoveLockCards();
    for (std::size_t i = 0; i < record.values2.size(); ++i) {
      Create(TruncToInt(record.values2[i]), i < record.values3.size() ? TruncToInt(record.values3[i]) : 0);
    }
  }
  Consume(x);
  CraftAgain(source);
}

void CraftOutcomes::ConsumeAndCreate() {
  RemoveLockCards();
  for (int id : recipe.resultItems) Create(id, 0);
  CraftAgain(x);
}

void CraftOutcomes::Equip() {
  Play("Sound/Powerup upgrade 13.wav");
  const Held& wearer = L0();
  CharacterData& character = CharacterOf(wearer);
  // A full wearer ends the outcome before x is consumed, so the equipment stays a card.
  if (static_cast<int>(character.equipmentDatas.size()) >= character.maxEqQtty) {
    if (GameManager::instance != nullptr && GameManager::instance->uIManager != nullptr) {
      GameManager::instance->uIManager->CreateRemindBoard(kFullEquipmentRemind, "");
    }
    return;
  }
  SeedRandom& seed = RunRandom();
  character.AddEquipment(EquipmentData(x.data->id, x.data->quality, false, seed), seed);
  Consume(x);
  CraftAgain(wearer);
}

void CraftOutcomes::Experience() {
  const Held& learner = L0();
  CharacterData& character = CharacterOf(learner);
  // Read before x is consumed, so a missing value costs no card.
  const float amount = static_cast<float>(TruncToInt(Record(x.data->id).values.at(0)));
  Consume(x);
  const int levels = character.AddExp(amount);
  if (levels <= 0) {
    Play("Sound/Powerup upgrade 6.wav");
  } else {
    Play("Sound/Powerup upgrade 21.wav");
    Erupt();
    if (character.isMain) {
      for (int i = 0; i < levels; ++i) Create(CardIds::LevelGift, 0);
      // One tome is owed per five lv, less those already counted in evolution. With lv 11 and
      // evolution 1, 11 / 5 floors to 2, so one is due. A jump over several steps hands out all of
      // them, and an evolution already ahead gives 0 instead of a negative count.
      const int due = std::max(0, static_cast<int>(std::floor(static_cast<double>(character.lv) / kLevelsPerEvolution)) -
                                      character.evolution);
      for (int i = 0; i < due; ++i) {
        Create(CardIds::EvolutionTome, 0);
        character.evolution += 1;
      }
    }
  }
  CraftAgain(learner);
}

void CraftOutcomes::LearnSkill() {
  Erupt();
  Play("Sound/Powerup upgrade 35.wav");
  const Held& learner = L0();
  CharacterData& character = CharacterOf(learner);
  // When the learner is not the main character, the skill card is kept and nothing is crafted
  // again.
  if (!character.isMain) return;
  character.LearnSkills(SkillData(TruncToInt(Record(x.data->id).values.at(0)), 1));
  Consume(x);
  CraftAgain(learner);
}

// Here x is the character and the matched cards are the price. The lookups come before
// RemoveLockCards, so a failed one costs no card. The data is changed in place: the id is replaced
// and the new passive skills join the old ones.
void CraftOutcomes::Transform() {
  Erupt();
  Play("Sound/Powerup upgrade 23.wav");
  const int form = recipe.resultItems.at(0);
  const Card& formRecord = Record(form);
  const Attribute& attribute =
      GameManager::Config().attributes.at(static_cast<std::size_t>(TruncToInt(formRecord.values.at(0))));
  CharacterData& character = CharacterOf(x);
  RemoveLockCards();
  character.id = form;
  character.passiveSkills.insert(character.passiveSkills.end(), attribute.passiveSkills.begin(),
                                 attribute.passiveSkills.end());
  if (x.Live()) {
    x.card->LoadImage();
    x.card->DrawText();
  }
}

// Unlocks the guide recipes that list this card among their requiredItems. Nothing is consumed and
// CraftAgain is left out, as the unchanged stack would just match again and unlock the same
// recipes.
void CraftOutcomes::RecipeGuide() {
  Play("Sound/Powerup upgrade 7.wav");
  MainGameData& run = Board().mainGameData;
  for (const CraftingRecipe& guide : GameManager::Config().recipes) {
    if (!guide.isTheGuide) continue;
    if (std::find(guide.requiredItems.begin(), guide.requiredItems.end(), x.data->id) != guide.requiredItems.end()) {
      run.UnlockRecipe(guide.id);
    }
  }
}

void CraftOutcomes::UseWithDrops() {
  const Held& source = L0();
  const Card& record = Record(source.data->id);
  // The same array gives the limit and the odds of the drops.
  const int limit = TruncToInt(record.values3.at(0));
  // The count lives in the card's own data. From a count of 0 and a limit of 4, the fourth use
  // removes the matched cards and still draws.
  float& uses = source.data->values.at(0);
  uses += 1.0f;
  if (uses >= static_cast<float>(limit)) RemoveLockCards();
  Crafter().GetNewCard(record.values2, record.values3);
  CraftAgain(x);
}

void CraftOutcomes::Tame() {
  Play("Sound/eat-323883.mp3");
  const Held& beast = L0();
  Consume(x);
  if (beast.data->type == static_cast<int>(CardType::Player)) return;
  // The type is rewritten in the data, so rules that read cData->type, such as CanStacked, treat
  // the beast as a player from here on.
  beast.data->type = static_cast<int>(CardType::Player);
  beast.data->quality = kTamedQuality;
  if (beast.Live()) beast.card->LoadImage();
}

void CraftOutcomes::Health() {
  Play("Sound/Glug.mp3");
  const Held& patient = L0();
  CharacterData& character = CharacterOf(patient);
  const int change = TruncToInt(Record(x.data->id).values.at(0));
  Consume(x);
  character.CalHP(change);
  CraftAgain(patient);
}

void CraftOutcomes::Explore() {
  const Held& field = L0();
  MainGame& board = Board();
  // Above the threshold the field meets a wave, fought by the characters on it; either way the
  // field is explored again.
  if (wf::Random::Value() > kExploreWaveChance) {
    if (field.Live()) board.GenerationEnemies(false, field.card->WorldPosition(), field.card.Get());
    CraftAgain(x);
    return;
  }

  // Gathers the equipment of the player cards on the board to favour those items in the lottery.
  // The first copy met stands for its itemId, the survivors are ordered by quality, and at most
  // eight ids are passed on.
  std::vector<EquipmentData> carried;
  for (CardBase* player :
       board.FindCardByFunc([](const CardData& data) { return data.type == static_cast<int>(CardType::Player); })) {
    if (const CharacterData* character = player->GetCharacterData()) {
      carried.insert(carried.end(), character->equipmentDatas.begin(), character->equipmentDatas.end());
    }
  }
  std::vector<EquipmentData> firsts;
  for (const EquipmentData& item : carried) {
    const bool seen = std::any_of(firsts.begin(), firsts.end(),
                                  [&item](const EquipmentData& kept) { return kept.itemId == item.itemId; });
    if (!seen) firsts.push_back(item);
  }
  std::stable_sort(firsts.begin(), firsts.end(),
                   [](const EquipmentData& a, const EquipmentData& b) { return a.quality > b.quality; });
  std::vector<int> favoured;
  for (std::size_t i = 0; i < firsts.size() && i < kFavouredPrizes; ++i) favoured.push_back(firsts[i].itemId);

  const Card& record = Record(field.data->id);
  LotterySystem lottery(record.values, record.values2, record.values3, field.data->values, favoured,
                        &RunRandom());
  const int prize = lottery.DrawPrize();
  // No prize means no further craft, so the exploring stops here.
  if (prize == -1) return;
  // The field's data counts its draws per prize, at the index the prize has in record.values, and
  // the next lottery is given those counts. With values 11, 12, 13 and prize 12, entry 1 goes up
  // by one.
  for (std::size_t i = 0; i < record.values.size(); ++i) {
    if (TruncToInt(record.values[i]) == prize) {
      field.data->values.at(i) += 1.0f;
      break;
    }
  }
  const int quality = board.GetRandomQuality(BusinessData::GetDynamicQualityProb(board.GetDay(), kPrizeQualityBase));
  Create(prize, quality);
  CraftAgain(x);
}

void CraftOutcomes::AttributeAffix() {
  Play("Sound/Powerup upgrade 19.wav");
  const Held& bearer = L0();
  CharacterData& character = CharacterOf(bearer);
  const std::vector<float>& attribute = Record(x.data->id).values;
  const int quality = x.data->quality;
  Consume(x);
  character.buffs.emplace_back(0, Card::ConvertRealAttribute(attribute, quality));
  CraftAgain(bearer);
}

void CraftOutcomes::EquipmentSlot() {
  Play("Sound/Powerup upgrade 19.wav");
  CharacterData& character = CharacterOf(L0());
  Consume(x);
  // A different field from maxEqQtty, the limit that Equip checks.
  character.maxQttyOfEQEnable += 1;
}

void CraftOutcomes::PayShop() {
  const Held& shopCard = L0();
  auto* shop = dynamic_cast<BusinessData*>(shopCard.data.get());
  if (shop == nullptr) throw std::invalid_argument("card " + std::to_string(shopCard.data->id) + " is no shop");
  const int pay = TruncToInt(Record(x.data->id).values.at(0));
  // The offer is looked up first: a payment for goods the shop does not hold stays a card.
  if (shop->currIdx < 0) throw std::out_of_range("the shop has no offer " + std::to_string(shop->currIdx));
  CardGoods& offer = shop->goods.at(static_cast<std::size_t>(shop->currIdx));
  Consume(x);
  // Payments add up in payMoney until they cover price and debt. With price 5, debt 2 and 4
  // already paid, a payment of 2 makes 6 and is kept; a payment of 5 makes 9, buys the goods and
  // returns 2 coins. With nothing left in stock the money is kept as well.
  const int price = offer.price + shop->debt;
  if (pay + shop->payMoney < price || offer.amount <= 0) {
    shop->payMoney += pay;
  } else {
    const int change = pay + shop->payMoney - price;
    offer.amount -= 1;
    shop->payMoney = 0;
    shop->debt = 0;
    Create(offer.cid, offer.quality);
    for (int i = 0; i < change; ++i) Create(CardIds::Coin, 0);
  }
  if (shopCard.Live()) shopCard.card->UpdateOtherInfo();
  CraftAgain(shopCard);
}

void CraftOutcomes::FightForReward() {
  // Opponents go in first, then the cards of the stack that are still live. The stack includes the
  // crafting card, which also keys the battle.
  std::vector<CardBase*> fighters;
  for (int id : recipe.resultItems) {
    if (CardBase* opponent = Create(id, 0)) fighters.push_back(opponent);
  }
  for (const Held& fighter : fats) {
    if (fighter.Live()) fighters.push_back(fighter.card.Get());
  }
  // The battle outlives this outcome: its victory keeps a copy of what the match captured.
  const auto reward = std::make_shared<CraftOutcomes>(*this);
  Board().StartBattle(
      &Crafter(), fighters, [reward](const std::vector<std::shared_ptr<CharacterData>>&) { reward->FightVictory(); }, 0);
}

// Called by the battle and not by Run, so it refreshes the origin and catches the exceptions
// itself. The reward is looked up through the recorded data, so it is still given if the matched
// card has left the board meanwhile.
void CraftOutcomes::FightVictory() {
  TakeOrigin();
  try {
    const Held& source = L0();
    const int reward = TruncToInt(Record(source.data->id).values.at(0));
    RemoveLockCards();
    Create(reward, 0);
  } catch (const std::out_of_range& error) {
    wf::Log::Error("Recipe " + std::to_string(recipe.id) + " cannot give its reward: " + error.what());
  } catch (const std::invalid_argument& error) {
    wf::Log::Error("Recipe " + std::to_string(recipe.id) + " cannot give its reward: " + error.what());
  }
}

void CraftOutcomes::Sale() {
  // Two to the power of the quality: quality 0 sells for 1 coin, quality 3 for 8.
  const int count = TruncToInt(std::ceil(std::pow(2.0f, static_cast<float>(x.data->quality))));
  Consume(x);
  for (int i = 0; i < count; ++i) Create(CardIds::Coin, 0);
  // A sale can match without a locked card, and L0 would throw then.
  if (!lockCards.empty()) CraftAgain(lockCards.front());
}

void CraftOutcomes::OpenChest() {
  const Held& chest = L0();
  const std::vector<float>& values = Record(chest.data->id).values;
  if (values.empty()) throw std::out_of_range("the chest names no kind");
  const int kind = TruncToInt(values.back());
  // The last value picks the content: an in-range kind of 2 gives FirstElixir + 2, so the elixir
  // ids must be consecutive. A kind outside the range gives the fallback.
  const int content = kind >= 0 && kind < CardIds::ChestKinds ? CardIds::FirstElixir + kind : CardIds::ChestFallback;
  const int quality = Board().GetRandomQuality(kChestQualityOdds);
  Create(content, quality);
  Consume(x);
  RemoveLockCards();
}

void CraftOutcomes::MergeCharacters() {
  // The strongest lock card, the earliest of equals; one that is no character keeps level 0.
  const CharacterData* best = nullptr;
  float bestStrength = 0.0f;
  bool chosen = false;
  std::vector<EquipmentData> merged;
  for (const Held& lock : lockCards) {
    const auto* character = dynamic_cast<const CharacterData*>(lock.data.get());
    const float strength =
        character != nullptr && lock.data->type == static_cast<int>(CardType::Player) ? Strength(*character) : 0.0f;
    if (!chosen || strength > bestStrength) {
      best = character;
      bestStrength = strength;
      chosen = true;
    }
    // Equipment is gathered from any matched character, also one whose type is not player and
    // which therefore counts with strength 0.
    if (character != nullptr) {
      merged.insert(merged.end(), character->equipmentDatas.begin(), character->equipmentDatas.end());
    }
  }
  std::stable_sort(merged.begin(), merged.end(),
                   [](const EquipmentData& a, const EquipmentData& b) { return a.quality > b.quality; });
  // Of 23 items, the last three in quality order are dropped; the first five are enabled and the
  // other fifteen are not.
  if (merged.size() > kMergedItems) merged.resize(kMergedItems);
  for (std::size_t i = 0; i < merged.size(); ++i) merged[i].enable = i < kMergedEnabled;
  // Copied out before the cards are recovered, since best points into their data.
  const int lv = best != nullptr ? best->lv : 0;
  const float exp = best != nullptr ? best->exp : 0.0f;
  RemoveLockCards();

  for (int id : recipe.resultItems) {
    CardBase* made = Create(id, 0);
    CharacterData* character = made != nullptr ? made->GetCharacterData() : nullptr;
    // Stops at the first result that is no player card; the ids after it are not created.
    if (character == nullptr || character->type != static_cast<int>(CardType::Player)) return;
    character->equipmentDatas = merged;
    character->lv = lv;
    character->exp = exp;
  }
}
