/*
 * Sizes a new affix's argument list by counting the placeholders in the text template of its kind,
 * so it depends on the language pack now loaded.
 */
#include "core/AffixValue.h"

#include <stdexcept>
#include <string>

#include "core/DescriptionText.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"

AffixValue::AffixValue(int _id) : id(_id) {
  if (GameManager::instance == nullptr || GameManager::instance->languageManager == nullptr) {
    throw std::logic_error("There is no language manager to count the affix's arguments");
  }
  const Language::Table& templates = GameManager::instance->languageManager->GetLanguageText().affixInfo;
  if (_id < 0 || static_cast<std::size_t>(_id) >= templates.size()) {
    throw std::out_of_range("The language table affixInfo has no entry " + std::to_string(_id));
  }
  // A template with two placeholders gives [0, 0], the length AffixRules requires of a plain kind.
  values.assign(static_cast<std::size_t>(DescriptionText::CountPlaceholders(templates[static_cast<std::size_t>(_id)])),
                0.0f);
}
