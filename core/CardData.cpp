/*
 * Creates a card's saved state from its configuration record, with a new guid and all counters at
 * zero.
 */
#include "core/CardData.h"

#include "core/CardType.h"
#include "core/GameManager.h"

CardData::CardData(int cid) : id(cid), guid(GameManager::CreateGuid()) {
  const Card& card = GameManager::Config().cards.at(static_cast<std::size_t>(cid));
  type = card.type;
  values.assign(type == static_cast<int>(CardType::Field) ? card.values.size() : 8, 0.0f);
}
