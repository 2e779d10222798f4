#pragma once
// Stacking and push-apart on the board: which card may lie on which stack (by the card types
// and the stack height limit), the drop highlights while a card is dragged, and the per-frame
// push-apart that moves overlapping root stacks away from each other and back into the card
// area (each card applies its velocity in its own step).
#include <cstdint>
#include <optional>
#include <vector>

#include "board/OverlapGrid.h"
#include "platform/math/Vec.h"

class CardBase;
class MainGame;

class CardStacking {
 public:
  explicit CardStacking(MainGame& board) : board(board) {}

  bool CanStacked(const CardBase* upCard, CardBase* downCard, CardBase*& realCard) const;
  int MaxStackedCards() const;
  void DisplayCardCanStacked(CardBase* card);
  std::vector<CardBase*> GetNearbyCards(const CardBase* card) const;
  // The push-apart of every root not being dragged, in allCards order: each moves away from the
  // last root it overlaps and back into the card area.
  void PushApart();

 private:
  // The push-apart step of one root: away from the last overlapping root, back into the area.
  void Repel(CardBase* card, const wf::Rect& rect, const std::optional<wf::Rect>& lastOverlapping);

  MainGame& board;
  // Scratch of PushApart, kept to spare the allocations.
  std::vector<wf::Rect> rootRects;
  std::vector<std::uint8_t> rootHeld;
  std::vector<int> lastOverlapping;
  OverlapGrid overlaps;
};
