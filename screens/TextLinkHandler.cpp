/*
 * Turns a press on a buff link into a tooltip and removes it on release. Awake finds the label on
 * the same object; without one, presses do nothing.
 */
#include "screens/TextLinkHandler.h"

#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"

void TextLinkHandler::Awake() { m_TextComponent = GetGameObject()->GetComponent<wf::Text>(); }

void TextLinkHandler::OnPointerDown(wf::PointerEventData& eventData) {
  if (m_TextComponent == nullptr) return;
  const std::string link = m_TextComponent->GetLinkAt(eventData.position);
  const std::size_t split = link.find('_');
  // The part before the first underscore must be exactly "buff"; an empty link stops here too.
  if (split == std::string::npos || link.compare(0, split, "buff") != 0) return;
  std::size_t index = 0;
  const char* first = link.data() + split + 1;
  const char* last = link.data() + link.size();
  const auto [end, error] = std::from_chars(first, last, index);
  // The whole rest must be a number: "buff_12" gives 12, while "buff_12x" and "buff_" are refused.
  if (error != std::errc() || end != last) return;
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  if (index >= pack.buffName.size() || index >= pack.buffDes.size()) return;
  const std::string text = pack.buffName[index] + "：" + pack.buffDes[index];
  affixDes = GameManager::instance->uIManager->CreateAffixDes(text, eventData.position);
}

void TextLinkHandler::OnPointerUp(wf::PointerEventData&) {
  if (affixDes == nullptr) return;
  GameManager::instance->uIManager->affixDesPool.Put(affixDes);
  // Cleared so that the tooltip is returned to the pool once.
  affixDes = nullptr;
}
