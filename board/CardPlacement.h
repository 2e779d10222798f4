#pragma once
// Card creation and placement on the board: a card from a card id or from run data, out of the
// card pool or the card template, placed at once or flying from its source to a free point
// below it (the spawn flight); the cards of a saved run rebuilt with their stacks; the card
// area's position limits.
#include <memory>

#include "platform/math/Vec.h"

class CardBase;
class CardData;
class MainGame;

class CardPlacement {
 public:
  explicit CardPlacement(MainGame& board) : board(board) {}

  CardBase* CreateNewCardById(int id, wf::Vec3 wPos, bool spawn, int qua);
  CardBase* CreateCard(std::shared_ptr<CardData> data, wf::Vec2 localPos, bool spawn);
  void SetCardTranform(CardBase* card, wf::Vec2 pos, bool spawn);
  void RegisterCard(CardBase* card);
  void UnregisterCard(CardBase* card);
  wf::Vec2 LimitCardPosition(wf::Vec2 p, float spacing, int childCount) const;
  wf::Vec2 GetRandomPos(wf::Vec2 source) const;
  static wf::Vec2 GetRandomPointInCircle(wf::Vec2 center, float radius, float minAngle, float maxAngle);
  // Every card of the board's run, characters, then cards, then shops, each at its stored
  // position; then each is laid on the card its fatherGuid names, unless that link would put
  // two cards on one card or close a loop (the card then stays a root where it was).
  void RebuildCards();

 private:
  MainGame& board;
};
