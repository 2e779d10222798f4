/*
 * Edits the stored nickname and shows the player's id. Init puts the saved name into the field,
 * and SetNickname writes it back and closes the screen.
 */
#include "screens/NameChange.h"

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PPKey.h"
#include "platform/services/Clipboard.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "presentation/TextFormat.h"
#include "presentation/UIManager.h"

void NameChange::Init(const ViewArgs&) {
  inputField->SetText(wf::Prefs::GetString(PPKey::userName));
  DrawText();
}

void NameChange::DrawText() {
  const Language::Table& texts = GameManager::instance->languageManager->GetLanguageText().nameChange;
  title->SetText(texts.at(0));
  bt->SetText(texts.at(2));
  // Entry 1 is the pattern; it receives the id and entry 3, which is coloured and underlined to
  // look like a link.
  gamerIDTx->SetText(
      TextFormat::Format(texts.at(1), {GameManager::GetGamerID(), "<#40A0FF><u>" + texts.at(3) + "</u></color>"}));
}

void NameChange::SetNickname() {
  const std::string& name = inputField->GetText();
  if (name.empty()) {
    GameManager::instance->uIManager->CreateRemindBoard(kEmptyNameRemind, "");
    // Returning before the store keeps the previous name.
    return;
  }
  wf::Prefs::SetString(PPKey::userName, name);
  Close();
}

void NameChange::CopyId() { wf::Clipboard::SetText(GameManager::GetGamerID()); }
