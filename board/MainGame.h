#pragma once
// The board screen and the owner of the run. It is the one view placed on UIManager's board
// layer, so it never counts as an open pop-up. Init opens the saved run or a new one and
// rebuilds every card and stack; Update is the main loop: the game clock, then the push-apart
// of overlapping stacks.
//
// Its public names are the entry points the rest of the game calls; the work is done by one
// class per job: RunStorage (the saved run), BoardClock (time, speed, pause, day and night, the
// day's end), CardPlacement (creating and placing cards), CardStacking (what may stack, the
// push-apart) and DeveloperConsole.
//
// Details open with the card's data: CharDetail and CardDetail take
// [std::shared_ptr<CharacterData> or std::shared_ptr<CardData>]; SelectCard takes
// [std::function<void(int)> (the chosen goods index), std::shared_ptr<BusinessData>].
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleManager.h"
#include "board/BoardQuestLine.h"
#include "board/BoardBattles.h"
#include "board/BoardClock.h"
#include "board/CardPlacement.h"
#include "board/CardStacking.h"
#include "board/DeveloperConsole.h"
#include "board/RunStorage.h"
#include "core/CardIds.h"
#include "core/MainGameData.h"
#include "core/SeedRandom.h"
#include "platform/event/Event.h"
#include "platform/event/ScopedSubscription.h"
#include "platform/math/Vec.h"
#include "presentation/GameObjPool.h"
#include "presentation/PausableBoard.h"
#include "presentation/PopUpView.h"

class ActorController;
class CardBase;
class CardData;
class SceneManager;

namespace wf {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace wf

class MainGame : public PopUpView, public PausableBoard {
 public:
  using MyFilter = std::function<bool(const CardData&)>;

  static constexpr float kNightStart = 0.618f;
  static constexpr float kNightMaskAlpha = 0.3f;
  static constexpr int kDayLength = 120;
  // The card scale a setting may choose: at most the card's template size (520 of the card
  // area's 880 height), at least a size whose title can still be read.
  static constexpr float kMinCardScale = 0.2f;
  static constexpr float kMaxCardScale = 1.0f;
  static inline const std::string& kBadGameDataKey = RunStorage::kBadGameDataKey;

  // Template links and values.
  wf::Image* pauseBt = nullptr;
  std::shared_ptr<wf::Sprite> pauseSprite;
  std::shared_ptr<wf::Sprite> continueSprite;
  // Raised with the scaled frame time; every placed card advances its craft or life bar.
  wf::Event<float> OnTimeUpdated;
  // Clears the drop highlights.
  wf::Event<> HideAllCardFrame;
  wf::Slider* timeSlider = nullptr;
  wf::Image* timeSliderIcon = nullptr;
  // The root cards; stacked cards hang from their parents.
  std::vector<CardBase*> allCards;
  // The card area: its size bounds card positions and stack height.
  wf::RectTransform* cardContainer = nullptr;
  // TemplateRegistry key of the card.
  std::string cardPfb = "Board/Card";
  GameObjPool cardPool;
  static inline MainGame* Instance = nullptr;
  // The card's unscaled size (template value).
  wf::Vec2 cardSize{300.0f, 400.0f};
  float cardScale = 0.35f;
  std::shared_ptr<wf::Sprite> sunTex;
  std::shared_ptr<wf::Sprite> moonTex;
  wf::Image* nightMask = nullptr;
  // The battle layer: its child count is the number of running battles.
  wf::GameObject* battleParent = nullptr;
  GameObjPool battleNodePool;
  // The running battles and the waves; the battles' board while this view is open.
  BoardBattles battles{*this};
  const int oneDayLength = kDayLength;
  MainGameData mainGameData;
  std::unique_ptr<SeedRandom> equipmentRandom;
  wf::GameObject* consoleBoard = nullptr;
  wf::GameObject* developerBt = nullptr;
  wf::GameObject* deBugBt = nullptr;
  // Presses of the speed button; the speed is (timescale mod 3) + 1. Kept across runs.
  int timescale = 0;
  wf::Text* timescaleTx = nullptr;
  // Card ids of everyone who died in the last battle.
  std::vector<int> defeatedEnemys;
  wf::Text* dayTx = nullptr;
  // The board's decoration, dressed anew with scene 0 as each run opens.
  SceneManager* scene = nullptr;
  // The quest line; none when the program has no quest chain.
  BoardQuestLine* questManager = nullptr;

  // The clock; its DayEnded is where the day's enemy wave starts.
  BoardClock clock{*this};

  bool IsPaused() const { return clock.IsPaused(); }
  // Shows continueSprite on the pause button while paused, pauseSprite while running.
  void SetIsPaused(bool value) override { clock.SetIsPaused(value); }
  bool ShowsBattle() const override;
  float GetGameTime() const { return clock.GetGameTime(); }
  void SetGameTime(float value) { clock.SetGameTime(value); }
  bool IsNight() const { return clock.IsNight(); }
  // Shows the moon or the sun, fades the night tint and plays the owl or the rooster.
  void SetIsNight(bool value) { clock.SetIsNight(value); }
  // The day index, from 0.
  int GetDay() const { return clock.Day(); }
  // Shows the day number (day + 1) in the day label.
  void SetDay(int value) { clock.SetDay(value); }

  // args[0], for a new run: std::vector<int>, the main character's chosen passive skills.
  void Init(const ViewArgs& args) override;
  // The day label, every card's name (stacked and still flying ones too) and the fighters'
  // names, so that a language change shows at once.
  void DrawText() override;
  void Close() override;
  void OnCreate() override;
  // Lets the pop-up framework find the open board.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // SaveGameData, Close, then the main menu.
  void Exit();
  void SaveGameData();
  void PauseGame();
  void SetTimeScale() { clock.SetTimeScale(); }
  // Every card on the board whose data pass the filter, the last root's top card first.
  std::vector<CardBase*> FindCardByFunc(const MyFilter& filter) const;
  // Game seconds since the run began.
  float GetRealTime() const;
  // An index drawn over the odds with the run's seeded generator.
  int GetRandomQuality(const std::vector<float>& odds);
  void OpenCardGuide();
  void OpenDevelopmentMode();
  void OpenDebugDetail();
  // The developer console: "card_<id>" creates a card, "affix_<id>_<value>..." gives the main
  // character an affix.
  void CreateCardByCode(std::string_view code) { console.CreateCardByCode(code); }
  // Whether the developer buttons and console are offered: the setting developmentMode, which
  // --dev turns on.
  static bool InDevelopmentMode() { return DeveloperConsole::InDevelopmentMode(); }

  // Cards.
  CardBase* CreateNewCardById(int id, wf::Vec3 wPos, bool spawn, int qua) {
    return placement.CreateNewCardById(id, wPos, spawn, qua);
  }
  CardBase* CreateCard(std::shared_ptr<CardData> data, wf::Vec2 localPos, bool spawn) {
    return placement.CreateCard(std::move(data), localPos, spawn);
  }
  void SetCardTranform(CardBase* card, wf::Vec2 pos, bool spawn) { placement.SetCardTranform(card, pos, spawn); }
  void RegisterCard(CardBase* card) { placement.RegisterCard(card); }
  void UnregisterCard(CardBase* card) { placement.UnregisterCard(card); }
  wf::Vec2 LimitCardPosition(wf::Vec2 p, float spacing, int childCount) const {
    return placement.LimitCardPosition(p, spacing, childCount);
  }
  // A random landing point below the source whose card rectangle does not overlap the source's.
  wf::Vec2 GetRandomPos(wf::Vec2 source) const { return placement.GetRandomPos(source); }
  // A point uniform over the circular sector; throws std::invalid_argument unless
  // 0 <= minAngle < maxAngle <= 360.
  static wf::Vec2 GetRandomPointInCircle(wf::Vec2 center, float radius, float minAngle, float maxAngle) {
    return CardPlacement::GetRandomPointInCircle(center, radius, minAngle, maxAngle);
  }

  // Battles (see BoardBattles).
  void StartBattle(CardBase* character, const std::vector<CardBase*>& chars, BattleManager::VictoryCallback victory,
                   int type) {
    battles.StartBattle(character, chars, std::move(victory), type);
  }
  void StopBattle(CardBase* character) { battles.StopBattle(character); }
  void StopAllBattle() { battles.StopAllBattle(); }
  void GenerationEnemies(bool isBoss, wf::Vec3 pos, CardBase* field) { battles.GenerationEnemies(isBoss, pos, field); }
  std::vector<CardBase*> GetTopBattleActors(int maxCount, CardBase* field) const {
    return battles.GetTopBattleActors(maxCount, field);
  }
  ActorController* GetActorByGuid(std::int64_t guid) const { return battles.GetActorByGuid(guid); }
  void Shaker() { battles.Shaker(); }

  // Stacking.
  // Whether upCard may lie on downCard's stack; realCard is set to that stack's top card either way.
  bool CanStacked(const CardBase* upCard, CardBase* downCard, CardBase*& realCard) const {
    return stacking.CanStacked(upCard, downCard, realCard);
  }
  // The most cards a stack may carry (height limit).
  int MaxStackedCards() const { return stacking.MaxStackedCards(); }
  // Lights the top card of every root stack that would accept the card.
  void DisplayCardCanStacked(CardBase* card) { stacking.DisplayCardCanStacked(card); }
  // Roots overlapping the card, in allCards order; roots being dragged are left out.
  std::vector<CardBase*> GetNearbyCards(const CardBase* card) const { return stacking.GetNearbyCards(card); }

 private:
  bool MenuExists() const;

  CardPlacement placement{*this};
  CardStacking stacking{*this};
  DeveloperConsole console{*this};
  wf::ScopedSubscription dayEndWave;
};
