// Plays the first three days of the main road from the start of the program, only through the
// pointer: the menu, a new game and a passive chosen as a player does, then cards pressed where
// they show on the screen and dragged where a player drags them, quests claimed from their link,
// gear switched on in the character sheet, goods chosen in the merchant's picker. The clock runs
// at speed 1 in fixed 1/60 s frames with a seeded generator, and every wave is fought by the
// battle engine itself. The run must reach its fourth day with the hero alive.
//
// The play is a player's habits more than a fixed list of moves: between the steps of the road
// it claims what the quest line offers, clears away what landed on the hero and feeds it what
// heals and teaches, so that where a card lands or when a wave interrupts a drag does not matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSceneBuilder.h"
#include "board/BoardBattles.h"
#include "board/BoardTemplates.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/EquipmentData.h"
#include "core/GameLevel.h"
#include "core/GameManager.h"
#include "online/QuestManager.h"
#include "platform/loop/Engine.h"
#include "platform/render/Graphic.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Clock.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/PopUpView.h"
#include "presentation/UIManager.h"
#include "screens/Card_UI.h"
#include "screens/CharDetail.h"
#include "screens/EquipmentBoard.h"
#include "screens/SelectCard.h"
#include "screens/TutorialManager.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

// Cards of the road, by their ids in the shipped content.
enum RoadCard : int {
  kWood = 1,
  kStone = 3,
  kIronOre = 4,
  kBerries = 6,
  kCoin = 12,
  kIronIngot = 13,
  kWoods = 15,
  kBerryBush = 21,
  kOldOak = 22,
  kOutcrop = 23,
  kHerbPatch = 24,
  kMarketStall = 32,
  kBrokenBridge = 34,
  kCookedFish = 35,
  kExpOrb = 36,
  kWisdomScroll = 37,
  kWoodenClub = 40,
  kFirstGear = 40,
  kLastGear = 64,
  kDriedFish = 90,
  kWildCat = 92,
  kBigPotion = 95,
  kSmallPotion = 96,
  kMerchant = 139,
};

// The quest claimed by taming the cat, the last step of the chain's second day.
constexpr int kTamingQuest = 7;

class MainRoadPlayThroughTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // A new run seeds its own generator from the clock.
    Clock::SetFixedTime(1798761600000);
    ASSERT_TRUE(UseShippedCatalog());
    root = GameSceneBuilder::Build(GameManager::version);
    // Every frame, whichever step plays it.
    Engine::Instance().AddFrameHook([this] {
      if (Board() != nullptr) Watch();
    });
    StepFrames(30);
  }
  void TearDown() override {
    if (HasFailure()) std::cout << "The play so far:\n" << trace;
    Clock::ClearFixedTime();
    HeadlessTest::TearDown();
  }

  // --- What the screen shows ---------------------------------------------------------------

  PopUpView* OpenView(View view) const {
    for (GameObject* child : root->uIManager->popupWindowParent->GetChildren()) {
      PopUpView* found = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
      if (found != nullptr && found->viewName == view && found->IsOpen()) return found;
    }
    return nullptr;
  }
  MainGame* Board() const { return MainGame::Instance; }
  std::vector<CardBase*> Cards(int id) const {
    return Board()->FindCardByFunc([id](const CardData& data) { return data.id == id; });
  }
  CardBase* Hero() const {
    for (CardBase* card : Cards(CardIds::Hero)) {
      if (card->GetCharacterData()->isMain) return card;
    }
    return nullptr;
  }
  // The first card of that id lying at the bottom of a stack (a place), or nullptr.
  CardBase* First(int id) const {
    for (CardBase* card : Board()->allCards) {
      if (card->cData->id == id) return card;
    }
    return nullptr;
  }
  bool Fighting() const { return !Board()->battles.btDic.empty(); }

  // A point of the card that the pointer reaches: its middle, or else a part that no other card
  // covers (the title bar of a card under a stack, say).
  std::optional<Vec2> VisiblePoint(const CardBase* card) const {
    const Rect box = card->WorldRect();
    for (float fy : {0.5f, 0.9f, 0.75f, 0.25f, 0.1f}) {
      for (float fx : {0.5f, 0.25f, 0.75f}) {
        const Vec2 at{box.x + box.width * fx, box.y + box.height * fy};
        const Graphic* hit = EventSystem::Instance().Raycast(at);
        if (hit != nullptr && hit->GetGameObject()->GetComponentInParent<CardBase>() == card) return at;
      }
    }
    return std::nullopt;
  }
  // A place on the table where a card can be put down touching no stack.
  std::optional<Vec2> FreeSpot() const {
    std::vector<Rect> taken;
    for (const CardBase* card : Board()->allCards) {
      Rect box = card->WorldRect();
      for (const CardBase* above : card->GetAllChilds()) {
        const Rect top = above->WorldRect();
        box = Rect::FromMinMax({std::min(box.x, top.x), std::min(box.y, top.y)},
                               {std::max(box.XMax(), top.XMax()), std::max(box.YMax(), top.YMax())});
      }
      taken.push_back(box);
    }
    const Vec2 card = Board()->cardSize * Board()->cardScale + Vec2(20.0f, 20.0f);
    const Vec2 area = BoardTemplates::kCardArea;
    for (float y = area.y * 0.5f - card.y * 0.5f; y > -area.y * 0.5f + card.y * 0.5f; y -= 20.0f) {
      for (float x = -area.x * 0.5f + card.x * 0.5f; x < area.x * 0.5f - card.x * 0.5f; x += 20.0f) {
        const Rect spot{x - card.x * 0.5f, y - card.y * 0.5f, card.x, card.y};
        if (std::none_of(taken.begin(), taken.end(), [&spot](const Rect& r) { return r.Overlaps(spot); })) {
          return Vec2(x, y);
        }
      }
    }
    return std::nullopt;
  }

  // --- The pointer ---------------------------------------------------------------------------

  void ClickOn(const GameObject* target) {
    ASSERT_NE(target, nullptr);
    Click(EventSystem::LocalToDesign(*target, {0.0f, 0.0f}));
    StepFrames(2);
  }
  void DoubleClick(const CardBase* card) {
    DismissHints();
    const std::optional<Vec2> at = VisiblePoint(card);
    ASSERT_TRUE(at.has_value());
    Click(*at);
    StepFrames(2);
    Click(*at);
    StepFrames(2);
  }
  void DragTo(Vec2 from, Vec2 to) {
    Press(from);
    StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
      MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / 10.0f));
      StepFrames(1);
    }
    // The card follows the pointer with a lag.
    StepFrames(40);
    Release(to);
    StepFrames(2);
  }
  // Drags the card (with whatever lies on it) onto the target's stack and lets go over it; a
  // wave that comes meanwhile puts the card back.
  bool DragOnto(CardBase* card, CardBase* target) {
    WaitForPeace();
    DismissHints();
    const std::optional<Vec2> from = VisiblePoint(card);
    if (!from || !VisiblePoint(target)) return false;
    DragTo(*from, target->WorldPosition().XY() + (*from - card->WorldPosition().XY()) + Vec2(10.0f, -30.0f));
    return card->GetFatCard() != nullptr;
  }
  // Picks the card (with what lies on it) up and puts it down where nothing else lies.
  bool PutAside(CardBase* card) {
    DismissHints();
    const std::optional<Vec2> spot = FreeSpot();
    const std::optional<Vec2> from = VisiblePoint(card);
    if (!spot || !from) return false;
    DragTo(*from, *spot + (*from - card->WorldPosition().XY()));
    return card->GetFatCard() == nullptr;
  }
  // A card of that id that can be picked up alone, outside the given stack: the cards lying on
  // it are put aside first.
  CardBase* Take(int id, const CardBase* notIn = nullptr) {
    const CardBase* bottom = notIn;
    while (bottom != nullptr && bottom->GetFatCard() != nullptr) bottom = bottom->GetFatCard();
    for (CardBase* card : Cards(id)) {
      const CardBase* base = card;
      while (base->GetFatCard() != nullptr) base = base->GetFatCard();
      if (base == bottom) continue;
      for (int i = 0; i < 8 && card->GetChildCard() != nullptr; ++i) PutAside(card->GetChildCard());
      if (card->GetChildCard() == nullptr) return card;
    }
    return nullptr;
  }
  // Drags a card of that id onto the target's stack.
  bool Give(int id, CardBase* target) {
    CardBase* card = Take(id, target);
    if (card == nullptr || target == nullptr || !DragOnto(card, target)) return false;
    given = card;
    return true;
  }
  // Reads the board's hint, if one shows, and clicks it away.
  void DismissHints() {
    for (int i = 0; i < 5; ++i) {
      PopUpView* hint = OpenView(View::TutorialChat);
      if (hint == nullptr) break;
      // The bubble settles before it takes the click.
      AdvanceSeconds(0.5f);
      Note("hint closed");
      ClickOn(hint->GetGameObject()->FindChild("Close"));
      StepFrames(20);
    }
    if (!AnyViewOpen()) Resume();
  }
  bool AnyViewOpen() const {
    for (GameObject* child : root->uIManager->popupWindowParent->GetChildren()) {
      const PopUpView* view = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
      if (view != nullptr && view->IsOpen()) return true;
    }
    return false;
  }
  // A click on a control, once no hint covers it.
  void Tap(const GameObject* target) {
    DismissHints();
    ClickOn(target);
  }
  // The clock button: a closed pop-up leaves the board paused.
  void Resume() {
    if (!Board()->IsPaused() || Fighting() || OpenView(View::TutorialChat) != nullptr) return;
    ClickOn(Board()->pauseBt->GetGameObject());
  }
  // Clicks the quest line's claim link when it shows; true when a quest was claimed.
  bool ClaimQuest() {
    auto* quests = dynamic_cast<QuestManager*>(Board()->questManager);
    if (quests == nullptr || !quests->isFinished) return false;
    const int before = Board()->mainGameData.currQuestIdx;
    Tap(quests->Finish->GetGameObject());
    StepFrames(30);
    const bool claimed = Board()->mainGameData.currQuestIdx == before + 1;
    Note("quest " + std::to_string(before) + (claimed ? " claimed" : " not claimed"));
    return claimed;
  }

  // --- Time ----------------------------------------------------------------------------------

  void Note(const std::string& line) {
    trace += "day " + std::to_string(Board() != nullptr ? Board()->GetDay() + 1 : 0) + " at " +
             std::to_string(Board() != nullptr ? static_cast<int>(Board()->GetGameTime()) : 0) + " s: " + line + "\n";
  }
  // Keeps the fights in the trace, and who fell in each (the board keeps the dead of the last
  // fight until the next one ends).
  void Watch() {
    if (Fighting() == wasFighting) return;
    wasFighting = Fighting();
    const CharacterData* hero = Hero() != nullptr ? Hero()->GetCharacterData() : nullptr;
    const std::string state =
        hero == nullptr ? "no hero" : "hero level " + std::to_string(hero->lv) + ", hp " + std::to_string(hero->hpRate);
    if (wasFighting) {
      Note("a fight begins; " + state);
      return;
    }
    std::string dead;
    for (int id : Board()->defeatedEnemys) dead += " " + std::to_string(id);
    fallen.insert(fallen.end(), Board()->defeatedEnemys.begin(), Board()->defeatedEnemys.end());
    Note("the fight ends, fallen:" + dead + "; " + state);
  }
  // Lets the battles under way end (the board's clock stands still meanwhile).
  void WaitForPeace() {
    if (!Fighting()) return;
    for (int i = 0; i < 60 * 240 && Fighting(); ++i) StepFrames(1);
    // The frame after the end shows it to the watch.
    StepFrames(1);
  }
  // Plays until the test holds, at most for the given time, tending the board meanwhile.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.25f) {
      if (done()) return true;
      StepFrames(15);
      Tend();
    }
    return done();
  }
  bool PlayToDay(int day) {
    // Fights stop the clock, so the day may take longer than its length.
    const bool reached = PlayUntil([&] { return Board()->GetDay() >= day; }, 3.0f * MainGame::kDayLength);
    WaitForPeace();
    return reached;
  }

  // --- A player's habits and the road's steps ------------------------------------------------

  // Claims what the quest line offers, clears away what landed on the hero, and feeds it what
  // heals and teaches it.
  void Tend() {
    if (Fighting()) return;
    DismissHints();
    ClaimQuest();
    CardBase* hero = Hero();
    if (hero == nullptr) return;
    if (CardBase* above = hero->GetChildCard()) {
      if (above != given || above->GetChildCard() != nullptr) PutAside(above);
      return;
    }
    if (hero->GetCharacterData()->hpRate < 0.8f) {
      for (int food : {kBigPotion, kSmallPotion, kCookedFish, kBerries}) {
        if (!Cards(food).empty() && Give(food, hero)) return;
      }
    }
    for (int lesson : {kExpOrb, kWisdomScroll}) {
      if (!Cards(lesson).empty() && Give(lesson, hero)) return;
    }
  }
  // Puts aside what landed on the place, all but the worker already there.
  void Clear(CardBase* place, const CardBase* worker = nullptr) {
    for (int i = 0; i < 8 && place->GetChildCard() != nullptr && place->GetChildCard() != worker; ++i) {
      PutAside(place->GetChildCard());
    }
  }
  // Sends the character to work the first card of that id, cleared of what lies on it.
  bool Work(CardBase* worker, int place) {
    CardBase* where = First(place);
    if (where == nullptr) return false;
    Clear(where, worker);
    if (where->GetChildCard() != worker && !DragOnto(worker, where)) return false;
    Note("works card " + std::to_string(place));
    return true;
  }
  // Lays the ingredients in a pile and sends the worker onto it; true once the product is on
  // the table.
  bool Craft(const std::vector<int>& ingredients, CardBase* worker, int product, float seconds) {
    const std::size_t before = Cards(product).size();
    CardBase* pile = Take(ingredients.front());
    if (pile == nullptr || (pile->GetFatCard() != nullptr && !PutAside(pile))) return false;
    for (std::size_t i = 1; i < ingredients.size(); ++i) {
      if (!Give(ingredients[i], pile)) return false;
    }
    if (!DragOnto(worker, pile)) return false;
    Note("crafts card " + std::to_string(product));
    return PlayUntil([&] { return Cards(product).size() > before; }, seconds);
  }
  // Lays the item on the character, then switches it on in the sheet.
  bool Equip(int item, CardBase* character) {
    if (!Give(item, character)) return false;
    PlayUntil([&] { return character->GetChildCard() == nullptr; }, 5.0f);
    SwitchOnGear(character);
    return true;
  }
  // Opens the character's sheet with a double click, switches on every piece it carries, closes
  // the sheet and starts the clock again.
  void SwitchOnGear(CardBase* character) {
    WaitForPeace();
    DoubleClick(character);
    auto* sheet = dynamic_cast<CharDetail*>(OpenView(View::CharDetail));
    ASSERT_NE(sheet, nullptr);
    Tap(sheet->GetGameObject()->FindChild("Panel/Tabs/Tab2"));
    AdvanceSeconds(0.3f);
    // A hint about the rows may come up once they show.
    AdvanceSeconds(TutorialManager::kPollSeconds);
    for (GameObject* row : sheet->equipmentParent->GetChildren()) {
      const auto* item = row->IsActiveSelf() ? row->GetComponent<EquipmentBoard>() : nullptr;
      if (item != nullptr && !item->toggle->GetIsOn()) Tap(item->toggle->GetGameObject());
    }
    Tap(sheet->GetGameObject()->FindDescendant("Close"));
    ASSERT_EQ(OpenView(View::CharDetail), nullptr);
    Resume();
    Note("gear switched on for card " + std::to_string(character->cData->id));
  }
  // Lays the goods on the market stall; true once they are paid for.
  bool Sell(int goods) {
    CardBase* stall = First(kMarketStall);
    if (stall == nullptr) return false;
    Clear(stall);
    const std::size_t coins = Cards(kCoin).size();
    if (!Give(goods, stall)) return false;
    const bool paid = PlayUntil([&] { return Cards(kCoin).size() > coins; }, 5.0f);
    Note(paid ? "sold card " + std::to_string(goods) : "no sale");
    return paid;
  }
  // Chooses the goods in the merchant's picker and pays for them with coins, one at a time.
  bool Buy(int goods) {
    CardBase* shop = First(kMerchant);
    if (shop == nullptr) return false;
    Clear(shop);
    WaitForPeace();
    DoubleClick(shop);
    auto* picker = dynamic_cast<SelectCard*>(OpenView(View::SelectCard));
    if (picker == nullptr) return false;
    const BusinessData& offers = *shop->GetBusinessData();
    for (const auto& [shown, index] : picker->cDic) {
      if (offers.goods.at(static_cast<std::size_t>(index)).cid == goods) {
        Tap(shown->GetGameObject());
        break;
      }
    }
    if (OpenView(View::SelectCard) != nullptr) Tap(picker->GetGameObject()->FindDescendant("Close"));
    Resume();
    if (offers.currIdx < 0 || offers.goods.at(static_cast<std::size_t>(offers.currIdx)).cid != goods) return false;
    const std::size_t before = Cards(goods).size();
    for (int coin = 0; coin < 20 && Cards(goods).size() == before; ++coin) {
      Clear(shop);
    if (!Give(kCoin, shop)) return false;
      PlayUntil([&] { return shop->GetChildCard() == nullptr; }, 3.0f);
    }
    Note("bought card " + std::to_string(goods));
    return Cards(goods).size() > before;
  }

  bool Wears(const CardBase* character, int item) const {
    const std::vector<EquipmentData>& gear = character->GetCharacterData()->equipmentDatas;
    return std::any_of(gear.begin(), gear.end(), [item](const EquipmentData& e) { return e.itemId == item && e.enable; });
  }

  GameManager* root = nullptr;
  bool wasFighting = false;
  // Card ids of everyone who fell in the fights so far.
  std::vector<int> fallen;
  // The card last given to another, left alone while it is used up.
  const CardBase* given = nullptr;
  std::string trace;
};

TEST_F(MainRoadPlayThroughTest, ThreeDaysOfTheMainRoadByPointer) {
  // The menu, a new game, the first passive of the offer, and the start.
  PopUpView* menu = OpenView(View::GameMenu);
  ASSERT_NE(menu, nullptr) << "the start-up did not reach the main menu";
  AdvanceSeconds(1.5f);
  ClickOn(menu->GetGameObject()->FindChild("Buttons/NewGame"));
  PopUpView* offer = OpenView(View::CreateCharacter);
  ASSERT_NE(offer, nullptr);
  AdvanceSeconds(1.0f);
  ClickOn(offer->GetGameObject()->FindChild("Choose1"));
  ClickOn(offer->GetGameObject()->FindChild("Bar/StartGame"));
  StepFrames(30);
  ASSERT_NE(Board(), nullptr);
  ASSERT_TRUE(Board()->IsOpen());
  CardBase* hero = Hero();
  ASSERT_NE(hero, nullptr);
  const std::int64_t heroGuid = hero->cData->guid;

  // Day 1: the heirloom blade on, the first field explored, the berry bush and the old oak of
  // its quest worked, then the woods again until the wave.
  ASSERT_TRUE(Equip(CardIds::StartingBlade, hero));
  ASSERT_TRUE(Wears(hero, CardIds::StartingBlade));
  ASSERT_FALSE(Board()->IsPaused());
  ASSERT_TRUE(Work(hero, kWoods));
  ASSERT_TRUE(PlayUntil([&] { return First(kBerryBush) != nullptr; }, 10.0f));
  ASSERT_TRUE(Work(hero, kBerryBush));
  PlayUntil([&] { return First(kBerryBush) == nullptr; }, 30.0f);
  ASSERT_TRUE(Work(hero, kOldOak));
  PlayUntil([&] { return First(kOldOak) == nullptr; }, 30.0f);
  ASSERT_TRUE(Work(hero, kWoods));
  ASSERT_TRUE(PlayToDay(1));
  ASSERT_NE(Hero(), nullptr) << "the hero fell on day 1";

  // Day 2: a club of two woods; the outcrop's ore smelted into an ingot, whose quest gives the
  // broken bridge; the bridge mended with wood opens the marsh, and its cat is tamed with fish.
  EXPECT_TRUE(Craft({kWood, kWood}, hero, kWoodenClub, 10.0f));
  EXPECT_TRUE(Equip(kWoodenClub, hero));
  ASSERT_TRUE(Work(hero, kOutcrop));
  PlayUntil([&] { return First(kOutcrop) == nullptr; }, 30.0f);
  // The outcrop's last ore may still be landing when the outcrop goes.
  PlayUntil([] { return false; }, 1.0f);
  ASSERT_TRUE(Craft({kIronOre, kIronOre}, hero, kIronIngot, 15.0f));
  ASSERT_TRUE(PlayUntil([&] { return First(kBrokenBridge) != nullptr; }, 5.0f));
  for (int i = 0; i < 3 && First(kBrokenBridge) != nullptr; ++i) {
    Clear(First(kBrokenBridge));
    ASSERT_TRUE(Give(kWood, First(kBrokenBridge)));
    PlayUntil([&] { return First(kBrokenBridge) == nullptr || First(kBrokenBridge)->GetChildCard() == nullptr; },
              8.0f);
  }
  ASSERT_TRUE(PlayUntil([&] { return !Cards(kWildCat).empty(); }, 5.0f)) << "the marsh's quest gives the cat";
  CardBase* cat = Cards(kWildCat).front();
  ASSERT_TRUE(Give(kDriedFish, cat));
  ASSERT_TRUE(PlayUntil([&] { return cat->cData->type == static_cast<int>(CardType::Player); }, 6.0f));
  ASSERT_TRUE(Work(hero, kWoods));
  ASSERT_TRUE(PlayToDay(2));
  ASSERT_NE(Hero(), nullptr) << "the hero fell on day 2";

  // Day 3: the cat puts on a piece the woods gave and gathers herbs; goods sold at the stall
  // and the coins buy potions from the merchant. The cat may fall in the day's wave, which the
  // party can still win.
  EXPECT_EQ(cat->cData->type, static_cast<int>(CardType::Player)) << "the cat is one of the party";
  for (int gear = kFirstGear; gear <= kLastGear; ++gear) {
    if (!Cards(gear).empty() && Equip(gear, cat)) break;
  }
  EXPECT_TRUE(Work(cat, kHerbPatch));
  EXPECT_TRUE(Sell(kStone));
  EXPECT_TRUE(Buy(kSmallPotion));
  EXPECT_TRUE(Work(hero, kWoods));
  ASSERT_TRUE(PlayToDay(3));

  // The fourth day, with the hero who began the run.
  EXPECT_EQ(Board()->GetDay(), 3);
  ASSERT_NE(Hero(), nullptr) << "the hero fell";
  EXPECT_EQ(Hero()->cData->guid, heroGuid);
  EXPECT_GT(Hero()->GetCharacterData()->hpRate, 0.0f);
  EXPECT_EQ(OpenView(View::GameOver), nullptr);

  // What the road gave on the way.
  for (int day = 0; day < 3; ++day) {
    const std::vector<int>& bosses = root->configManager->gameLevels.at(static_cast<std::size_t>(day)).bosses;
    EXPECT_TRUE(std::any_of(bosses.begin(), bosses.end(),
                            [&](int boss) { return std::count(fallen.begin(), fallen.end(), boss) > 0; }))
        << "the boss wave of day " << day + 1 << " was fought and beaten";
  }
  float explored = 0.0f;
  for (float count : First(kWoods)->cData->values) explored += count;
  EXPECT_GT(explored, 0.0f) << "the woods gave prizes";
  EXPECT_TRUE(Wears(hero, CardIds::StartingBlade));
  EXPECT_TRUE(Wears(hero, kWoodenClub));
  EXPECT_GT(hero->GetCharacterData()->lv, 1);
  EXPECT_GT(Board()->mainGameData.currQuestIdx, kTamingQuest) << "the quests up to the taming were claimed";
}

}  // namespace
}  // namespace wf::test
