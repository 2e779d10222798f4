/*
 * Fills the detail screen for one card. Init looks the card up in the configuration, shows its
 * picture, and then sets the description in steps: the table text comes first, and fields, chests
 * and materials overwrite it with their own.
 */
#include "screens/CardDetail.h"

#include <algorithm>
#include <string>

#include "core/CardData.h"
#include "core/CardType.h"
#include "core/ConfigManager.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/TextFormat.h"
#include "screens/Card_UI.h"
#include "screens/FetterIcon.h"

namespace {

constexpr int kMayHoldText = 1;
constexpr int kSetsText = 7;
// A flat property bonus.
constexpr int kPropertyAffix = 0;

}  // namespace

void CardDetail::Init(const ViewArgs& args) {
  // Throws when args is empty or holds another type. The pointer itself must not be null.
  cardData = std::any_cast<std::shared_ptr<CardData>>(args.at(0));
  const GameManager& root = *GameManager::instance;
  const Language& pack = root.languageManager->GetLanguageText();
  // The card's id is also its index in the table.
  const Card& card = GameManager::Config().cards.at(static_cast<std::size_t>(cardData->id));
  const int quality = cardData->quality;
  card_UI->Init(card.id, true, quality);

  const bool material = card.type == static_cast<int>(CardType::Material);
  fetterPoolTx->SetText(pack.common.at(kSetsText));
  fetterPoolTx->GetGameObject()->SetActive(material);
  fetterIcons->SetActive(material);

  const int last = static_cast<int>(pack.cardDescription.size()) - 1;
  // An index past the end falls back to the last text: with 20 entries, 25 reads entry 19.
  const std::string& text = pack.cardDescription.at(static_cast<std::size_t>(std::clamp(card.description, 0, last)));
  if (card.id < kFirstAttributeItem || card.id > kLastAttributeItem) {
    description->SetText(text);
  } else if (card.values.size() != 2) {
    // The bonus needs exactly two values. Without them the text is cleared and the steps below are
    // skipped.
    description->SetText("");
    return;
  } else {
    description->SetText(
        TextFormat::Format(text, {root.GetAffixDes(kPropertyAffix, Card::ConvertRealAttribute(card.values, quality))}));
  }

  if (card.type == static_cast<int>(CardType::Field) || card.type == static_cast<int>(CardType::Chest)) {
    std::string holds = pack.common.at(kMayHoldText);
    for (std::size_t i = 0; i < card.values.size(); ++i) {
      if (i > 0) holds += "，";
      // The values of a field or chest are card ids, used here to look up names.
      holds += pack.cards.at(static_cast<std::size_t>(static_cast<int>(card.values[i])));
    }
    description->SetText(holds);
  } else if (material) {
    const AffixValue affix = EquipmentData::ConvertRealValues(card.values, quality);
    description->SetText(root.GetAffixDes(affix.id, affix.values));
    // Slots are kept between openings, so each is switched on or off: two sets show slots 0 and 1
    // and hide the rest.
    for (int i = 0; i < fetterIcons->GetChildCount(); ++i) {
      wf::GameObject* slot = fetterIcons->GetChild(i);
      const bool shown = static_cast<std::size_t>(i) < card.values2.size();
      slot->SetActive(shown);
      if (shown) slot->GetComponent<FetterIcon>()->Init(static_cast<int>(card.values2[static_cast<std::size_t>(i)]));
    }
  }
}
