/*
 * Moves a run between its JSON text in the preferences and MainGameData. Open starts a new run
 * when no text is stored; otherwise it parses the text, checks the card ids, then the number
 * ranges, and the first failure sends the text to SetAside and returns nothing. Save goes the
 * other way: it writes the board's current state into the card data, flattens the stacks into
 * three lists by card type and stores the result. Stacks survive as links, each stacked card
 * holding the guid of the card beneath it.
 */
#include "board/RunStorage.h"

#include <any>
#include <charconv>
#include <utility>
#include <vector>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "platform/services/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Slider.h"
#include "presentation/UIManager.h"

namespace {

constexpr int kRunSetAsideRemind = 24;

// A run whose every card the configuration knows; otherwise the first unknown card's id.
std::optional<int> UnknownCard(const MainGameData& run) {
  const std::size_t known = GameManager::Config().cards.size();
  // Ids index the configured cards: with 300 cards, 0 to 299 are known and 300 is not. The sign is
  // tested first because a negative id cast to size_t would become a huge number.
  const auto unknown = [known](const CardData& data) { return data.id < 0 || static_cast<std::size_t>(data.id) >= known; };
  for (const CardData& data : run.charDatas) if (unknown(data)) return data.id;
  for (const CardData& data : run.cardDatas) if (unknown(data)) return data.id;
  for (const BusinessData& data : run.businessDatas) {
    if (unknown(data)) return data.id;
    // A shop offering a card nobody knows would take the payment and then fail to deliver.
    for (const CardGoods& good : data.goods) {
      if (good.cid < 0 || static_cast<std::size_t>(good.cid) >= known) return good.cid;
    }
  }
  return std::nullopt;
}

// The shortest text that reads back as the same float: 240.5, -0.01, 1e+30.
std::string Shown(float value) {
  // The shortest form of a float takes far fewer than 32 characters, so the conversion cannot run
  // out of room and its error code is not read.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Both ends are allowed. The result is empty when the value fits, so callers can chain checks and
// return the first problem found.
std::optional<std::string> Outside(const std::string& what, int value, int max) {
  if (value >= 0 && value <= max) return std::nullopt;
  return "its " + what + " " + std::to_string(value) + " is outside [0, " + std::to_string(max) + "]";
}

// A number no play of the game saves; the run holding it is set aside like an unreadable one,
// since no rule of the game says what it should have been.
std::optional<std::string> OutOfRange(const MainGameData& run) {
  // Two day lengths, 240 seconds: a time of 240 still opens, 240.5 does not.
  const float longest = 2.0f * static_cast<float>(MainGame::kDayLength);
  // Written as a negated range so that NaN, for which both comparisons are false, is rejected as
  // well.
  if (!(run.time >= 0.0f && run.time <= longest)) {
    return "its time of day " + Shown(run.time) + " is outside [0, " + Shown(longest) + "]";
  }
  if (auto problem = Outside("day", run.day, RunStorage::kMaxDay)) return problem;
  if (auto problem = Outside("draw count", run.rndTimes, RunStorage::kMaxDraws)) return problem;
  constexpr int most = RunStorage::kMaxShopCount;
  for (const BusinessData& shop : run.businessDatas) {
    if (auto problem = Outside("shop's restock count", shop.refreshCount, most)) return problem;
    if (auto problem = Outside("shop's debt", shop.debt, most)) return problem;
    if (auto problem = Outside("shop's payment", shop.payMoney, most)) return problem;
    for (const CardGoods& good : shop.goods) {
      if (auto problem = Outside("offer's price", good.price, most)) return problem;
      if (auto problem = Outside("offer's amount", good.amount, most)) return problem;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<MainGameData> RunStorage::Open(const ViewArgs& args) {
  const std::string text = wf::Prefs::GetString(PPKey::gameData, "");
  if (text.empty()) {
    std::vector<int> passives;
    if (!args.empty()) {
      // The pointer form of any_cast gives null when the argument holds another type, which leaves
      // the run without passive skills instead of throwing.
      if (const auto* chosen = std::any_cast<std::vector<int>>(&args[0])) passives = *chosen;
    }
    return MainGameData(CardIds::Hero, passives);
  }
  std::optional<MainGameData> run = MainGameData::Parse(text);
  if (!run) {
    SetAside(text, "it is not a saved run");
    return std::nullopt;
  }
  // The first offending id goes into the logged reason.
  if (const std::optional<int> unknown = UnknownCard(*run)) {
    SetAside(text, "it holds card " + std::to_string(*unknown) + ", which the configuration does not know");
    return std::nullopt;
  }
  if (const std::optional<std::string> problem = OutOfRange(*run)) {
    SetAside(text, *problem);
    return std::nullopt;
  }
  return run;
}

void RunStorage::SetAside(const std::string& text, const std::string& reason) {
  // An earlier unreadable run stays where it was kept; this one takes the next free key.
  std::string key = kBadGameDataKey;
  // Tries the plain key, then the key with ".1", ".2" and so on until one is unused.
  for (int n = 1; wf::Prefs::HasKey(key); ++n) key = kBadGameDataKey + "." + std::to_string(n);
  wf::Log::Error("The saved run in \"" + PPKey::gameData + "\" cannot be opened (" + reason + "); it is kept under \"" +
                 key + "\"");
  // The copy is written before the original is deleted, so the text is under at least one key
  // throughout. Deleting the original lets the next Open start a new run instead of failing on the
  // same text again.
  wf::Prefs::SetString(key, text);
  wf::Prefs::DeleteKey(PPKey::gameData);
  GameManager* root = GameManager::instance;
  // The reminder is shown only once language data are loaded; before that the log entry is the
  // only notice.
  if (root != nullptr && root->uIManager != nullptr && root->languageManager != nullptr &&
      !root->languageManager->datas.empty()) {
    root->uIManager->CreateRemindBoard(kRunSetAsideRemind, "");
  }
}

void RunStorage::Save(MainGame& board) {
  MainGameData& run = board.mainGameData;
  run.day = board.GetDay();
  run.time = board.GetGameTime();
  // The lists still hold the cards from the last load or save and are refilled from the board;
  // without clearing, each save would add every card again.
  run.charDatas.clear();
  run.cardDatas.clear();
  run.businessDatas.clear();

  const auto lifeOf = [](const CardBase* card) { return card->lifeSlider != nullptr ? card->lifeSlider->GetValue() : 0.0f; };
  std::vector<CardBase*> work;
  for (CardBase* root : board.allCards) {
    // Each card links to the one directly beneath it, not to the root. For root R with a and then
    // b on top, a gets R's guid, b gets a's, and R gets -1, which marks it as a root. Only the
    // root's position is refreshed, since stacked cards hang from it.
    CardBase* below = root;
    for (CardBase* above : root->GetAllChilds()) {
      above->cData->fatherGuid = below->cData->guid;
      above->cData->lifetime = lifeOf(above);
      work.push_back(above);
      below = above;
    }
    const wf::Vec2 pos = root->LocalPosition();
    root->cData->pos = {pos.x, pos.y};
    root->cData->fatherGuid = -1;
    root->cData->lifetime = lifeOf(root);
    work.push_back(root);
  }

  for (const CardBase* card : work) {
    const CardData& data = *card->cData;
    if (data.type == static_cast<int>(CardType::Player) || data.type == static_cast<int>(CardType::Enemy)) {
      // The type number picks the list, but the object may be of the plain base class. Then a
      // default CharacterData takes over the base fields, so the card is still saved in the list
      // its type belongs to; shops below are handled the same way.
      if (const auto* character = dynamic_cast<const CharacterData*>(&data)) {
        run.charDatas.push_back(*character);
      } else {
        CharacterData& copy = run.charDatas.emplace_back();
        static_cast<CardData&>(copy) = data;
      }
    } else if (data.type == static_cast<int>(CardType::Businessman)) {
      if (const auto* shop = dynamic_cast<const BusinessData*>(&data)) {
        run.businessDatas.push_back(*shop);
      } else {
        BusinessData& copy = run.businessDatas.emplace_back();
        static_cast<CardData&>(copy) = data;
      }
    } else {
      run.cardDatas.push_back(data);
    }
  }
  // Without a generator the count loaded with the run stays as it was.
  if (board.equipmentRandom != nullptr) run.rndTimes = board.equipmentRandom->count;
  wf::Prefs::SetString(PPKey::gameData, wf::ToJson(run));
}
