#pragma once
// The board screen and the owner of the run. It is the one view placed on UIManager's board
// layer, so it never counts as an open pop-up. Init opens the saved run or a new one and
// rebuilds every card and stack; Update is the main loop: the game clock (speed 1, 2 or 3,
// paused or running), day and night, the time event that drives every card's bars, the day's
// end (save, new day, shops restock) and the push-apart of overlapping stacks.
//
// The run is saved as JSON under the preference key "gameData". A saved run that cannot be
// read is kept under "gameData.bad" (or "gameData.bad.N" when earlier ones are kept there),
// logged and announced, and the board goes back to the main
// menu (or opens a new run while there is no menu to go back to).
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
#include "board/BoardBattles.h"
#include "core/MainGameData.h"
#include "core/SeedRandom.h"
#include "platform/event/Event.h"
#include "platform/math/Vec.h"
#include "presentation/GameObjPool.h"
#include "presentation/PopUpView.h"

class ActorController;
class CardBase;
class CardData;

namespace wf {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace wf

class MainGame : public PopUpView {
 public:
  using MyFilter = std::function<bool(const CardData&)>;

  static constexpr float kNightStart = 0.618f;
  static constexpr float kNightMaskAlpha = 0.3f;
  static constexpr int kMainCharacterCard = 16;
  static inline const std::string kBadGameDataKey = "gameData.bad";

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
  const int oneDayLength = 120;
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

  bool IsPaused() const { return _isPaused; }
  // Shows continueSprite on the pause button while paused, pauseSprite while running.
  void SetIsPaused(bool value);
  float GetGameTime() const { return _gameTime; }
  void SetGameTime(float value);
  bool IsNight() const { return _isNight; }
  // Shows the moon or the sun, fades the night tint and plays the owl or the rooster.
  void SetIsNight(bool value);
  int Day() const { return _day; }
  // Shows the day number (day + 1) in the day label.
  void SetDay(int value);

  // args[0], for a new run: std::vector<int>, the main character's chosen passive skills.
  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void Close() override;
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

  // SaveGameData, Close, then the main menu.
  void Exit();
  void SaveGameData();
  void PauseGame();
  void SetTimeScale();
  // Every card on the board whose data pass the filter, the last root's top card first.
  std::vector<CardBase*> FindCardByFunc(const MyFilter& filter) const;
  int GetDay() const { return _day; }
  // Game seconds since the run began.
  float GetRealTime() const;
  // An index drawn over the odds with the run's seeded generator.
  int GetRandomQuality(const std::vector<float>& odds);
  void OpenCardGuide();
  void OpenDevelopmentMode();
  void OpenDebugDetail();
  // The developer console: "card_<id>" creates a card, "affix_<id>_<value>..." gives the main
  // character an affix.
  void CreateCardByCode(std::string_view code);
  // Whether the developer buttons and console are offered: the setting developmentMode, which
  // --dev turns on.
  static bool InDevelopmentMode();

  // Cards.
  CardBase* CreateNewCardById(int id, wf::Vec3 wPos, bool spawn, int qua);
  CardBase* CreateCard(std::shared_ptr<CardData> data, wf::Vec2 localPos, bool spawn);
  void SetCardTranform(CardBase* card, wf::Vec2 pos, bool spawn);
  void RegisterCard(CardBase* card);
  void UnregisterCard(CardBase* card);
  wf::Vec2 LimitCardPosition(wf::Vec2 p, float spacing, int childCount) const;
  // A random landing point below the source whose card rectangle does not overlap the source's.
  wf::Vec2 GetRandomPos(wf::Vec2 source) const;
  // A point uniform over the circular sector; throws std::invalid_argument unless
  // 0 <= minAngle < maxAngle <= 360.
  static wf::Vec2 GetRandomPointInCircle(wf::Vec2 center, float radius, float minAngle, float maxAngle);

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
  bool CanStacked(const CardBase* upCard, CardBase* downCard, CardBase*& realCard) const;
  // The most cards a stack may carry (height limit).
  int MaxStackedCards() const;
  // Lights the top card of every root stack that would accept the card.
  void DisplayCardCanStacked(CardBase* card);
  // Roots overlapping the card, in allCards order; roots being dragged are left out.
  std::vector<CardBase*> GetNearbyCards(const CardBase* card) const;
  // One push-apart step for a root: away from the last overlapping root and back into the card area.
  void ApplyRepulsionForces(CardBase* card);

 private:
  // Reads "gameData"; false when it holds a run that cannot be used (set aside and announced).
  bool LoadRun(const ViewArgs& args);
  void SetAsideBadRun(const std::string& text, const std::string& reason);
  void RebuildCards();
  void Toast(std::string_view text);
  // The push-apart of every root not being dragged, in allCards order.
  void PushApart();
  // The push-apart step of one root: away from the last overlapping root, back into the area.
  void Repel(CardBase* card, const wf::Rect& rect, const std::optional<wf::Rect>& lastOverlapping);
  bool MenuExists() const;

  // Scratch of PushApart, kept to spare the allocations.
  std::vector<wf::Rect> rootRects;
  std::vector<bool> rootHeld;
  bool _isPaused = false;
  float _gameTime = 0.0f;
  bool _isNight = false;
  int _day = 0;
};
