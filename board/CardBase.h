#pragma once
// One card on the board: the visual object bound to its run data. Cards form stacks through one
// parent link (`fatCard`, the card it lies on) and one child link (`childCard`, the card lying on
// it); the root lies at the bottom and only roots are listed in MainGame::allCards. A stacked
// card follows its parent every frame, one title bar lower, and draws right above it.
//
// Positions are local to the board's card area (origin at its centre, y up); "world" positions
// are the scene's, through the transforms.
//
// The object is pooled: Recover parks it in MainGame::cardPool and CreateCard hands it out again
// through Init, which clears links, bars and run data. lastFatGuid and a velocity not yet
// consumed carry over on purpose.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/InvalidOperationError.h"
#include "platform/event/ScopedSubscription.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class BusinessData;
class CardData;
class CardDraggable;
class CharacterData;

namespace wf {
class GameObject;
class Image;
class RectTransform;
class Shadow;
class Slider;
class Text;
}  // namespace wf

class CardBase : public wf::Component {
 public:
  // A CharacterData for Player and Enemy cards, a BusinessData for the shop card.
  std::shared_ptr<CardData> cData;
  // Push-apart velocity, consumed and zeroed by the per-frame step.
  wf::Vec2 velocity;
  // The board's cardScale when the card was placed; the card's local scale at rest.
  float scale = 1.0f;

  // Template links.
  wf::GameObject* lineFarme = nullptr;
  wf::Image* icon = nullptr;
  // The craft bar: value within [0, maximum]; its fill is value / maximum, 0 for a maximum of 0.
  wf::Slider* slider = nullptr;
  // Maximum = the record's lifetime, value = the life spent so far.
  wf::Slider* lifeSlider = nullptr;
  // The shop card's payment bar.
  wf::Slider* progressSlider = nullptr;
  wf::Text* cName = nullptr;
  wf::Text* otherInfo = nullptr;
  wf::Image* bg = nullptr;
  // Its height is the stacking offset and the spacing unit of the position limit.
  wf::RectTransform* titleBar = nullptr;
  // A craft bar is running on this card.
  bool isInteract = false;
  // The outcome run when the craft bar fills.
  std::function<void()> OnInteractComplete;
  // Offset (0, -8) at rest, (0, -38) while dragged.
  wf::Shadow* shadow = nullptr;
  // On the shop card it shows the chosen goods' picture in its first child.
  wf::GameObject* battleSgin = nullptr;
  // Shown for cards whose record is precious.
  wf::GameObject* streamerEffect = nullptr;
  // Guid of the parent the card was last dropped onto; a drop back onto it resumes the craft.
  std::int64_t lastFatGuid = -1;
  CardDraggable* draggable = nullptr;

  // The stacking offset in the card's own units.
  float TitleBarHeight() const;

  // Binds the data and resets the visuals.
  void Init(std::shared_ptr<CardData> data);
  void LoadImage();
  void DrawText();
  // The shop card's goods display; every other card returns at once.
  void UpdateOtherInfo();

  CardBase* GetChildCard() const { return childCard; }
  // Links a card on top of this one. Throws InvalidOperationError "卡片不能将自己设为父卡片" for
  // this card itself and "设置子卡片会导致循环引用" for a card lying below this one.
  void SetChildCard(CardBase* value);
  CardBase* GetFatCard() const { return fatCard; }
  // Stores the parent without checks.
  void SetFatCard(CardBase* value) { fatCard = value; }

  // With a card: puts it on this one, one title bar lower, and takes it out of the roots; throws
  // InvalidOperationError "目标卡片已属于其他父卡片" when it lies on another card. Crafting is the
  // caller's to start. With nullptr: the child, if any, becomes a root at the end of allCards,
  // and this card's stack crafts again.
  void SetChild(CardBase* newChild);
  // Takes this card out of its stack: what lay on it becomes a stack of its own, and this card
  // a root.
  void DisconnectLink();
  // True when card lies below this one in its stack.
  bool IsAncestorOf(const CardBase* card) const;
  // From the card directly on this one to the top.
  std::vector<CardBase*> GetAllChilds() const;
  // From the parent down to the root.
  std::vector<CardBase*> GetAllFathers() const;
  // The number of cards lying on this one.
  int ChildCount() const;
  // The card at the top of this one's stack part: this card when nothing lies on it.
  CardBase* TopCard();

  // The point limited to the card area for a card carrying childCount cards.
  wf::Vec2 LimitPosition(wf::Vec2 p, int childCount) const;
  // (W x s, H x s + s x h x n): the card and the cards lying on it.
  wf::Vec2 Size() const;
  // From this card's top edge down to the bottom edge of the last card lying on it, in the card
  // area's coordinates.
  wf::Rect WorldRect() const;
  wf::Vec2 LocalPosition() const;
  wf::Vec3 WorldPosition() const;
  // Where the card stands in the effects' world units (see EffectSpace); meaningful only while
  // the card is on the board.
  wf::Vec3 EffectPosition() const;

  void DisplayCardFrame();
  // Hides the frame and stops listening to MainGame::HideAllCardFrame.
  void HideCardFrame();
  // Listens to MainGame::HideAllCardFrame until HideCardFrame runs.
  void ListenForHideFrame();

  // White smoke where the card stands, then the card returns to the pool.
  void EndOfLifetime();
  // Returns the card to the pool; the stack closes over the gap when the card above may lie on
  // the card below.
  void Recover();
  // A character card died in battle: it leaves the board and drops its loot; the main
  // character's death opens the lost run's game-over screen.
  void CharacterDeath();
  // Between the start of Recover and the next Init.
  bool IsRecovering() const { return recovering; }
  // The day has turned: the shop restocks.
  void NewDayStart();

  // Crafting.
  void Craft();
  void StopCraft();
  // Advances the craft bar, or the life bar when no craft runs.
  void BroadcastTimeToCards(float time);
  void GetNewCard(const std::vector<int>& ids, const std::vector<float>& odds);
  void GetNewCard(const std::vector<float>& ids, const std::vector<float>& odds);
  void RemoveCard(const std::vector<CardBase*>& cards);

  // Set by MainGame::SetCardTranform; dropped by Recover.
  void ListenToTime();
  // The spawn flight, killed when the card is recovered before it lands.
  void SetFlight(const void* tweenTarget) { flightTarget = tweenTarget; }

  CharacterData* GetCharacterData() const;
  BusinessData* GetBusinessData() const;

  void Update() override;

 private:
  void SetChildUnchecked(CardBase* value) { childCard = value; }

  CardBase* childCard = nullptr;
  CardBase* fatCard = nullptr;
  wf::ScopedSubscription timeSubscription;
  wf::ScopedSubscription hideFrameSubscription;
  const void* flightTarget = nullptr;
  bool recovering = false;
};
