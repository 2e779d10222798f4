/*
 * Brings cards onto the board and keeps them within its limits. New cards and saved ones both pass
 * through CreateCard, which binds the data to a pooled or freshly built object and lets
 * SetCardTranform scale and place it. A card placed at once enters allCards immediately; a flying
 * one enters it on landing and may then join a stack through CardDraggable::Stacked. The card
 * list, pool and sizes belong to MainGame, to which this class holds only a reference.
 */
#include "board/CardPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/CardBase.h"
#include "board/CardDraggable.h"
#include "board/MainGame.h"
#include "core/BusinessData.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "core/SoundPath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Animator.h"
#include "presentation/SoundManager.h"

namespace {

// Multiplied by cardScale before use: at a scale of 0.5 the circle's radius is 375.
constexpr float kSpawnRadius = 750.0f;
constexpr float kSpawnSeconds = 0.3f;

}  // namespace

CardBase* CardPlacement::CreateNewCardById(int id, wf::Vec3 wPos, bool spawn, int qua) {
  const Card& record = GameManager::Config().cards.at(static_cast<std::size_t>(id));
  const wf::Vec2 local =
      board.cardContainer != nullptr ? board.cardContainer->InverseTransformPoint(wPos.XY()) : wPos.XY();
  std::shared_ptr<CardData> data;
  // qua reaches only the default case; shops, players and enemies get the fixed qualities 0, 2 and
  // 5.
  switch (static_cast<CardType>(record.type)) {
    case CardType::Businessman: {
      data = std::make_shared<BusinessData>(id, board.GetDay(), board.equipmentRandom.get());
      data->quality = 0;
      break;
    }
    case CardType::Player: {
      data = std::make_shared<CharacterData>(id);
      data->quality = 2;
      break;
    }
    case CardType::Enemy: {
      data = std::make_shared<CharacterData>(id);
      data->quality = 5;
      break;
    }
    default: {
      data = std::make_shared<CardData>(id);
      data->quality = qua;
      break;
    }
  }
  return CreateCard(std::move(data), local, spawn);
}

CardBase* CardPlacement::CreateCard(std::shared_ptr<CardData> data, wf::Vec2 localPos, bool spawn) {
  wf::GameObject* parent = board.cardContainer != nullptr ? board.cardContainer->GetGameObject() : board.GetGameObject();
  // The template is built only when the pool gives no object. Init then clears what a former use
  // left behind, so it has to run before the card is placed.
  wf::GameObject* object = board.cardPool.Get(parent);
  if (object == nullptr) object = wf::TemplateRegistry::Instance().Build(board.cardPfb, parent);
  if (object == nullptr) throw std::logic_error("The card template " + board.cardPfb + " is not registered");
  CardBase* card = object->GetComponent<CardBase>();
  card->Init(std::move(data));
  SetCardTranform(card, localPos, spawn);
  return card;
}

void CardPlacement::SetCardTranform(CardBase* card, wf::Vec2 pos, bool spawn) {
  card->ListenToTime();
  wf::Transform* transform = card->GetTransform();
  if (wf::RectTransform* rect = card->GetRectTransform()) rect->SetSize(board.cardSize);
  const float cardScale = board.cardScale;
  transform->SetLocalScale({cardScale, cardScale, cardScale});
  transform->SetLocalPosition({pos, 0.0f});
  card->scale = cardScale;
  if (!spawn) {
    RegisterCard(card);
    return;
  }

  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayEffect(SoundPath::Card2, 1.0f);
  if (auto* animator = card->GetGameObject()->GetComponent<wf::Animator>()) animator->SetTrigger("flip");
  if (card->draggable != nullptr) card->draggable->disable = true;
  const wf::Vec2 target = card->LimitPosition(GetRandomPos(pos), 0);
  const wf::ObjectRef<CardBase> flying = card;
  // Lets Recover kill the tween if the card leaves the board in mid-flight.
  card->SetFlight(transform);
  wf::Tween::To(
      transform, [flying] { return flying ? flying->GetTransform()->GetLocalPosition() : wf::Vec3{}; },
      [flying](wf::Vec3 p) {
        if (CardBase* c = flying.Get()) c->GetTransform()->SetLocalPosition(p);
      },
      wf::Vec3{target, 0.0f}, kSpawnSeconds)
      .SetEase(wf::Ease::OutQuad)
      .OnComplete([flying] {
        CardBase* landed = flying.Get();
        if (landed == nullptr || MainGame::Instance == nullptr) return;
        landed->SetFlight(nullptr);
        // Registered before Stacked runs: a successful drop takes the card out of allCards again,
        // and registering it afterwards would list a stacked card as a root.
        MainGame::Instance->RegisterCard(landed);
        if (landed->draggable != nullptr) landed->draggable->disable = false;
        CardDraggable::Stacked(landed);
      });
}

void CardPlacement::RegisterCard(CardBase* card) {
  std::vector<CardBase*>& allCards = board.allCards;
  if (std::find(allCards.begin(), allCards.end(), card) == allCards.end()) allCards.push_back(card);
}

void CardPlacement::UnregisterCard(CardBase* card) { std::erase(board.allCards, card); }

wf::Vec2 CardPlacement::LimitCardPosition(wf::Vec2 p, float spacing, int childCount) const {
  const wf::Vec2 area = board.cardContainer != nullptr ? board.cardContainer->GetSize() : wf::Vec2{};
  const float c = board.cardScale;
  const wf::Vec2 cardSize = board.cardSize;
  // Positions are card centres, so half a card is kept free at each edge. With an area of 1000 x
  // 800, cards of 100 x 160, scale 1, spacing 30 and 2 cards on top, x stays within 450 either way
  // and y between -260 and 320.
  const float xLimit = area.x / 2.0f - c * cardSize.x / 2.0f;
  const float yHigh = area.y / 2.0f - c * cardSize.y / 2.0f;
  const float yLow = static_cast<float>(childCount) * spacing * c + c * cardSize.y / 2.0f - area.y / 2.0f;
  // For a very tall stack yLow can exceed yHigh, which std::clamp does not allow; in this order
  // yLow wins, and the stack's lower end stays inside.
  return {std::clamp(p.x, -xLimit, xLimit), std::max(std::min(p.y, yHigh), yLow)};
}

wf::Vec2 CardPlacement::GetRandomPos(wf::Vec2 source) const {
  const wf::Vec2 size = board.cardSize * board.cardScale;
  const wf::Rect from{source.x - size.x / 2.0f, source.y - size.y / 2.0f, size.x, size.y};
  // Draws again until a card at the point would not overlap one at the source. For cards of 200 x
  // 300 at scale 1, an offset of (150, -200) is rejected and (250, -100) accepted. The loop ends
  // only because the circle reaches well beyond a card's size.
  while (true) {
    const wf::Vec2 point = GetRandomPointInCircle(source, board.cardScale * kSpawnRadius, 180.0f, 360.0f);
    const wf::Rect to{point.x - size.x / 2.0f, point.y - size.y / 2.0f, size.x, size.y};
    if (!from.Overlaps(to)) return point;
  }
}

wf::Vec2 CardPlacement::GetRandomPointInCircle(wf::Vec2 center, float radius, float minAngle, float maxAngle) {
  if (minAngle >= maxAngle || minAngle < 0.0f || maxAngle > 360.0f) {
    throw std::invalid_argument("无效的角度范围，请确保0 ≤ 最小角度 < 最大角度 ≤ 360");
  }
  const float u = wf::Random::Value();
  const float v = wf::Random::Value();
  // The square root spreads points evenly over the area: u = 0.25 gives half the radius, whose
  // circle holds a quarter of the area. With y up, angles from 180 to 360 degrees lie below the
  // centre.
  const float r = std::sqrt(u) * radius;
  const double angle = static_cast<double>(minAngle + (maxAngle - minAngle) * v) * std::numbers::pi / 180.0;
  return {center.x + r * static_cast<float>(std::cos(angle)), center.y + r * static_cast<float>(std::sin(angle))};
}

void CardPlacement::RebuildCards() {
  const MainGameData& run = board.mainGameData;
  std::vector<std::pair<CardBase*, std::int64_t>> rebuilt;
  std::unordered_map<std::int64_t, CardBase*> byGuid;
  const auto place = [&](std::shared_ptr<CardData> data) {
    // These fields are read before the move below, which leaves data empty.
    const wf::Vec2 pos{data->pos[0], data->pos[1]};
    const std::int64_t father = data->fatherGuid;
    const std::int64_t guid = data->guid;
    CardBase* card = CreateCard(std::move(data), pos, false);
    rebuilt.emplace_back(card, father);
    byGuid.emplace(guid, card);
  };
  for (const CharacterData& data : run.charDatas) place(std::make_shared<CharacterData>(data));
  for (const CardData& data : run.cardDatas) place(std::make_shared<CardData>(data));
  for (const BusinessData& data : run.businessDatas) place(std::make_shared<BusinessData>(data));

  // Linking waits until all cards exist, because a father may be created after its child. A father
  // of -1 means none, and an unknown guid leaves the card a root.
  for (const auto& [card, father] : rebuilt) {
    if (father == -1) continue;
    const auto found = byGuid.find(father);
    if (found == byGuid.end()) continue;
    // The first link wins: if card 1 names 2 as its father and 2 names 1, card 1 is laid on 2, and
    // the second link is then refused because 1 already lies on 2.
    CardBase* parent = found->second;
    // A save never links two cards onto one, nor a card onto its own stack; such links are left
    // out and the card stays a root where it was.
    if (parent == card || parent->GetChildCard() != nullptr || card->GetFatCard() != nullptr ||
        parent->IsAncestorOf(card) || card->IsAncestorOf(parent) || parent->GetFatCard() == card) {
      wf::Log::Warning("Saved card " + std::to_string(card->cData->guid) + " cannot lie on card " +
                       std::to_string(father) + "; it stays where it was");
      continue;
    }
    parent->SetChild(card);
  }

  // A hand-edited or foreign save may put a card where the player cannot reach it; it is
  // placed back inside the card area, as a card pushed out is.
  if (board.cardContainer == nullptr) return;
  // Roots are enough, as stacked cards follow their parent. The limit is taken for 0 cards, so it
  // brings the root itself inside without counting what lies on it.
  for (CardBase* root : board.allCards) {
    const wf::Vec2 saved = root->LocalPosition();
    const wf::Vec2 inside = root->LimitPosition(saved, 0);
    if (inside.x == saved.x && inside.y == saved.y) continue;
    wf::Log::Warning("Saved card " + std::to_string(root->cData->guid) + " lay outside the board at (" +
                     std::to_string(saved.x) + ", " + std::to_string(saved.y) + "); it is placed back inside");
    root->GetTransform()->SetLocalPosition({inside.x, inside.y, 0.0f});
  }
}
