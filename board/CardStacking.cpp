/*
 * Decides which card may land on which stack, marks the legal targets, and steers overlapping
 * stacks apart. CanStacked holds the placing rule, and DisplayCardCanStacked runs it against the
 * board's cards to light up the tops that accept a card. PushApart measures the cards once into
 * its scratch vectors, lets the grid find the overlaps, and hands the results to Repel, which sets
 * velocities and moves nothing itself.
 */
#include "board/CardStacking.h"

#include <cmath>

#include "board/CardBase.h"
#include "board/CardDraggable.h"
#include "board/MainGame.h"
#include "core/CardIds.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/Numbers.h"
#include "platform/scene/RectTransform.h"

namespace {

constexpr float kHeightUnit = 133.0f;

}  // namespace

// With a card height of 200, scale 1 and an area 1000 high, 800 / 133 floors to 6, and less 1
// gives 5. Without a container the area counts as 0 and the result is negative, so CanStacked
// refuses the placing.
int CardStacking::MaxStackedCards() const {
  const float area = board.cardContainer != nullptr ? board.cardContainer->GetSize().y : 0.0f;
  return TruncToInt(std::floor((area - board.cardSize.y * board.cardScale) / (kHeightUnit * board.cardScale))) - 1;
}

bool CardStacking::CanStacked(const CardBase* upCard, CardBase* downCard, CardBase*& realCard) const {
  // Set before the refusals, so the caller gets the top card even when the answer is false.
  realCard = downCard->TopCard();
  if (upCard == downCard) return false;
  // With a limit of 5, child counts of 2 and 3 still pass, while 3 and 3 are refused.
  if (downCard->ChildCount() + upCard->ChildCount() > MaxStackedCards()) return false;

  const auto top = static_cast<CardType>(realCard->cData->type);
  const auto placedOnWork = [top] {
    return top == CardType::Player || top == CardType::Material || top == CardType::Action || top == CardType::Event ||
           top == CardType::Consumable;
  };
  switch (static_cast<CardType>(upCard->cData->type)) {
    case CardType::Player:
      return true;
    case CardType::Material:
      return placedOnWork() || (top == CardType::Enemy && realCard->cData->id == CardIds::WildCat && upCard->cData->id == CardIds::DriedFish);
    case CardType::Enemy:
      return top == CardType::Enemy;
    case CardType::Consumable:
      return placedOnWork() || top == CardType::Businessman;
    case CardType::Skill: {
      // A skill on a skill is accepted without looking for a character; the main character test
      // applies to a skill laid directly on a player.
      if (top == CardType::Skill) return true;
      const CharacterData* character = realCard->GetCharacterData();
      return top == CardType::Player && character != nullptr && character->isMain;
    }
    case CardType::Chest:
      return top == CardType::Chest;
    default:
      return false;
  }
}

void CardStacking::DisplayCardCanStacked(CardBase* card) {
  for (CardBase* root : board.allCards) {
    if (root == card) continue;
    CardBase* top = nullptr;
    if (!CanStacked(card, root, top)) continue;
    top->DisplayCardFrame();
    top->ListenForHideFrame();
  }
}

std::vector<CardBase*> CardStacking::GetNearbyCards(const CardBase* card) const {
  std::vector<CardBase*> nearby;
  const wf::Rect rect = card->WorldRect();
  for (CardBase* root : board.allCards) {
    if (root == card) continue;
    if (root->draggable != nullptr && root->draggable->isDragging) continue;
    if (rect.Overlaps(root->WorldRect())) nearby.push_back(root);
  }
  return nearby;
}

void CardStacking::PushApart() {
  // Nothing moves and no stack changes during the pass (the velocities are applied by each
  // card's own step), so every root's rectangle is measured once instead of once per pair.
  const std::vector<CardBase*>& allCards = board.allCards;
  const std::size_t count = allCards.size();
  rootRects.resize(count);
  rootHeld.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    rootRects[i] = allCards[i]->WorldRect();
    rootHeld[i] = allCards[i]->draggable != nullptr && allCards[i]->draggable->isDragging ? 1 : 0;
  }
  // Of several overlapping roots the last in allCards order sets the direction.
  overlaps.FindLast(rootRects, rootHeld, lastOverlapping);
  for (std::size_t i = 0; i < count; ++i) {
    if (rootHeld[i] != 0) continue;
    const int last = lastOverlapping[i];
    Repel(allCards[i], rootRects[i],
          last >= 0 ? std::optional<wf::Rect>(rootRects[static_cast<std::size_t>(last)]) : std::nullopt);
  }
}

void CardStacking::Repel(CardBase* card, const wf::Rect& rect, const std::optional<wf::Rect>& lastOverlapping) {
  // The push is a unit vector: corners 30 and 40 apart give a length of 50 and a velocity of (0.6,
  // 0.8). Coinciding corners have no direction, so the velocity becomes zero instead of dividing
  // by zero. Without an overlap the old velocity stays.
  if (lastOverlapping) {
    const wf::Vec2 d = rect.Min() - lastOverlapping->Min();
    const float length = d.Length();
    card->velocity = length > 1e-5f ? d / length : wf::Vec2{};
  }
  const wf::Vec2 position = card->LocalPosition();
  // The pull back into the area is added to the push instead of replacing it.
  const wf::Vec2 back = card->LimitPosition(position, card->ChildCount()) - position;
  const float length = back.Length();
  if (length > 1e-5f) card->velocity += back / length;
}
