/*
 * Sets up, shows and recycles the card pictures that screens borrow from one shared pool.
 * CreateUICard takes an object, places it last under its parent and runs Init, which loads name
 * and sprites for an unlocked card and then picks face or back. Pointer events are passed to
 * whatever functions are stored with SetCallbacks.
 */
#include "screens/Card_UI.h"

#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/SoundPath.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"

Card_UI* Card_UI::CreateUICard(int cardId, int quality, bool unlocked, wf::GameObject* parent) {
  UIManager* ui = GameManager::instance->uIManager;
  wf::GameObject* object = UIManager::TakeWidget(ui->uiCardPool, ui->uiCardPfb, parent);
  Card_UI* card = object != nullptr ? object->GetComponent<Card_UI>() : nullptr;
  if (card == nullptr) return nullptr;
  object->SetAsLastSibling();
  // Init takes unlocked before quality, the reverse of this method; int and bool convert silently,
  // so a swap would still compile.
  card->Init(cardId, unlocked, quality);
  return card;
}

void Card_UI::Recover(Card_UI* card) {
  if (card != nullptr) GameManager::instance->uIManager->uiCardPool.Put(card->GetGameObject());
}

void Card_UI::RecoverAll(wf::GameObject* parent) {
  // Works on a copy of the child list, because putting a picture back can take it out of parent
  // during the loop.
  const std::vector<wf::GameObject*> children = parent->GetChildren();
  for (wf::GameObject* child : children) Recover(child->GetComponent<Card_UI>());
}

void Card_UI::Init(int cardId, bool unlock, int qua) {
  isUnlock = unlock;
  cId = cardId;
  quality = qua;
  if (isUnlock) LoadCardInfo(cardId);
  DisplayImage();
  // A reused picture may still show the extra line of its last owner; WriteOtherMes therefore has
  // to come after Init.
  if (otherSign != nullptr) otherSign->SetActive(false);
}

void Card_UI::LoadCardInfo(int cardId) {
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  if (cardId >= 0 && static_cast<std::size_t>(cardId) < pack.cards.size()) {
    cardName->SetText(pack.cards[static_cast<std::size_t>(cardId)]);
  }
  const auto untinted = [](wf::Image& shown) { shown.color = wf::Color::White(); };
  SpriteAssets::Apply(cardImage, IconPath::cardIcon + std::to_string(cardId) + ".png", untinted);
  SpriteAssets::Apply(cardFrame, IconPath::cardBg + std::to_string(quality) + ".png", untinted);
}

void Card_UI::DisplayImage() {
  front->SetActive(isUnlock);
  back->SetActive(!isUnlock);
}

void Card_UI::HideImage() {
  front->SetActive(false);
  back->SetActive(false);
}

void Card_UI::WriteOtherMes(const std::string& text) {
  otherInfo->SetText(text);
  otherSign->SetActive(true);
}

wf::GameObject* Card_UI::Content() const {
  return GetGameObject()->GetChildCount() > 0 ? GetGameObject()->GetChild(0) : nullptr;
}

// Replaces all three at once; an empty function switches that event off, which also drops what an
// earlier owner left.
void Card_UI::SetCallbacks(std::function<void(Card_UI*)> click,
                           std::function<void(Card_UI*, wf::PointerEventData&)> down,
                           std::function<void(Card_UI*)> up) {
  clickAction = std::move(click);
  pointDownAction = std::move(down);
  pointUpAction = std::move(up);
}

void Card_UI::OnPointerClick(wf::PointerEventData&) {
  // Nothing of the picture is read after the action, so the action may give it back to the pool.
  if (clickAction) clickAction(this);
  if (SoundManager* sound = GameManager::instance->soundManager) sound->PlayEffect(SoundPath::Click, 1.0f);
}

void Card_UI::OnPointerDown(wf::PointerEventData& eventData) {
  if (pointDownAction) pointDownAction(this, eventData);
}

void Card_UI::OnPointerUp(wf::PointerEventData&) {
  if (pointUpAction) pointUpAction(this);
}
