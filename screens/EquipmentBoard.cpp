/*
 * Binds a row to one equipment piece it does not own and passes the player's changes on to the
 * character sheet. Init draws the piece and decides which controls show. A toggle change goes to
 * EnableEquipment, which asks the sheet and turns the toggle back on a refusal. Removal waits
 * behind a warning, and a reroll changes the piece in place before this row and the sheet are
 * redrawn.
 */
#include "screens/EquipmentBoard.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "board/MainGame.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/SeedRandom.h"
#include "core/SoundPath.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "screens/CharDetail.h"
#include "screens/FetterIcon.h"

namespace {

constexpr int kDiscardText = 6;
constexpr wf::Color kFrames[] = {wf::Color::FromRgb(0xB7CADB), wf::Color::FromRgb(0x21DF99), wf::Color::FromRgb(0x4BA7EA),
                                 wf::Color::FromRgb(0xA979ED), wf::Color::FromRgb(0xFEC35E)};

}  // namespace

// Out-of-range qualities take the nearest frame: -1 gives entry 0 and 7 gives entry 4.
wf::Color EquipmentBoard::FrameColor(int quality) { return kFrames[std::clamp(quality, 0, kTopQuality)]; }

void EquipmentBoard::Init(EquipmentData* equipment, CharDetail* detail, bool inBattle) {
  eData = equipment;
  charDetail = detail;
  iconFrame->color = FrameColor(eData->quality);
  const GameManager& root = *GameManager::instance;
  itemName->SetText(root.languageManager->GetLanguageText().cards.at(static_cast<std::size_t>(eData->itemId)));
  SpriteAssets::Apply(icon, IconPath::cardIcon + std::to_string(eData->itemId) + ".png",
                      [](wf::Image& shown) { shown.color = wf::Color::White(); });
  itemAffixDes->SetText(root.GetAffixDes(eData->affixValue.id, eData->affixValue.values));
  DisplayFetters();
  // Goes through the guarded setter, so showing the stored state neither asks the sheet nor plays
  // the click.
  ChangeToggleByCode(eData->enable);
  removeButton->SetActive(!inBattle);
  toggle->GetGameObject()->SetActive(!inBattle);
  rerollFetterButton->SetActive(!inBattle && eData->quality == kTopQuality);
}

void EquipmentBoard::DisplayFetters() {
  // The slots are reused rather than created: with two sets and three slots, slots 0 and 1 are set
  // up and slot 2 is hidden. A set beyond the last slot would not be drawn.
  for (int i = 0; i < fetterParent->GetChildCount(); ++i) {
    wf::GameObject* slot = fetterParent->GetChild(i);
    const bool shown = static_cast<std::size_t>(i) < eData->fetterIds.size();
    slot->SetActive(shown);
    if (shown) slot->GetComponent<FetterIcon>()->Init(eData->fetterIds[static_cast<std::size_t>(i)]);
  }
}

void EquipmentBoard::ChangeToggleByCode(bool newState) {
  if (toggle->GetIsOn() == newState) return;
  // While the flag is up EnableEquipment returns at once, so a change raised by SetIsOn is not
  // taken for the player's.
  _isCodeChanging = true;
  toggle->SetIsOn(newState);
  _isCodeChanging = false;
}

void EquipmentBoard::EnableEquipment(bool isEnable) {
  if (_isCodeChanging) return;
  // The toggle has already flipped when this runs, so a refusal by the sheet is undone by flipping
  // it again. A row without a sheet has nobody to refuse.
  if (charDetail != nullptr && !charDetail->EnableEquipment(isEnable, *eData)) ChangeToggleByCode(!toggle->GetIsOn());
  if (SoundManager* sound = GameManager::instance->soundManager) sound->PlayEffect(SoundPath::Click, 1.0f);
}

void EquipmentBoard::RemoveEquipment() {
  // The warning may be answered after this row is gone, so the action holds a checked reference
  // instead of the bare pointer.
  const wf::ObjectRef<EquipmentBoard> self = this;
  std::function<void()> discard = [self] {
    EquipmentBoard* row = self.Get();
    if (row == nullptr || row->charDetail == nullptr) return;
    // The sheet rebuilds its rows, this one included: the others point into the list that
    // just lost an element.
    row->charDetail->RemoveEquipmentData(*row->eData);
  };
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  GameManager::instance->uIManager->CreatePopupView(View::Warning, {pack.charDetail.at(kDiscardText), discard, std::any{}});
}

void EquipmentBoard::RerollFetters() {
  MainGame* board = MainGame::Instance;
  // The new sets are drawn from the run's own generator, so without a board there is nothing to
  // draw from and the piece stays as it is.
  if (board == nullptr || board->equipmentRandom == nullptr) return;
  eData->RerollFetters(*board->equipmentRandom);
  DisplayFetters();
  if (charDetail != nullptr) {
    charDetail->RecoverFetterGroup();
    charDetail->GenerateFetterGroup();
  }
}
