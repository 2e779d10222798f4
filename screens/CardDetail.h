#pragma once
// What one card is: its picture and its description; what a field or chest may hold, what an
// equipment card gives and the fetter sets it belongs to, what an attribute item grants.
#include <memory>

#include "presentation/PopUpView.h"

class CardData;
class Card_UI;

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class CardDetail : public PopUpView {
 public:
  // Attribute items, whose description takes the bonus they grant.
  static constexpr int kFirstAttributeItem = 101;
  static constexpr int kLastAttributeItem = 113;

  wf::Text* description = nullptr;
  Card_UI* card_UI = nullptr;
  wf::Text* fetterPoolTx = nullptr;
  // Each child carries a FetterIcon.
  wf::GameObject* fetterIcons = nullptr;
  std::shared_ptr<CardData> cardData;

  // args[0]: the card's data (std::shared_ptr<CardData>).
  void Init(const ViewArgs& args) override;
};
