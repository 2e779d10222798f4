/*
 * Fills three pages from the configuration and keeps one visible at a time, starting with the
 * passives. Each display method switches the page, empties its container and then builds a row per
 * entry. Passive and set rows are pooled and go back on closing, while equipment rows are built
 * from a template and destroyed before the next fill.
 */
#include "screens/DebugDetail.h"

#include <vector>

#include "core/CardType.h"
#include "core/ConfigManager.h"
#include "core/EquipmentData.h"
#include "core/GameManager.h"
#include "core/SeedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "presentation/UIManager.h"
#include "screens/EquipmentBoard.h"
#include "screens/FetterGroup.h"
#include "screens/PassiveBoard.h"

void DebugDetail::Init(const ViewArgs&) { DisplayAllPassive(); }

void DebugDetail::ShowOnly(wf::GameObject* view) {
  for (wf::GameObject* page : {PassiveView, fetterView, equipmentView}) page->SetActive(page == view);
}

void DebugDetail::DisplayAllPassive() {
  ShowOnly(PassiveView);
  while (boardContent->GetChildCount() > 0) passiveObjPool.Put(boardContent->GetChild(0));
  const int count = static_cast<int>(GameManager::Config().passiveSkills.size());
  // The position in the configuration list serves as the passive's id.
  for (int id = 0; id < count; ++id) {
    wf::GameObject* row = UIManager::TakeWidget(passiveObjPool, passiveObj, boardContent);
    if (row == nullptr) continue;
    row->SetAsLastSibling();
    row->GetComponent<PassiveBoard>()->Init(id);
  }
}

void DebugDetail::DisplayAllFetter() {
  ShowOnly(fetterView);
  FetterGroup::RecoverAll(cardContent);
  for (const Fetter& set : GameManager::Config().fetters) FetterGroup::CreateFetterGroup(cardContent, set.id, 1);
}

void DebugDetail::DisplayAllEquipment() {
  ShowOnly(equipmentView);
  while (equipmentContent->GetChildCount() > 0) {
    wf::GameObject* row = equipmentContent->GetChild(0);
    // Leaving the container first makes the child count fall on each pass, so the loop ends
    // however late the destruction takes effect.
    row->SetParent(nullptr);
    wf::GameObject::Destroy(row);
  }
  // The list's own generator: a look at the sets must not move the run's draws.
  SeedRandom seed(0, 0);
  equipment.clear();
  for (const Card& card : GameManager::Config().cards) {
    if (card.type == static_cast<int>(CardType::Material)) equipment.emplace_back(card.id, 0, false, seed);
  }
  // A second pass, because a growing vector may move its elements and each row keeps the address
  // of its own.
  for (EquipmentData& item : equipment) {
    wf::GameObject* row = wf::TemplateRegistry::Instance().Build(equipObj, equipmentContent);
    if (row != nullptr) row->GetComponent<EquipmentBoard>()->Init(&item, nullptr, true);
  }
}

void DebugDetail::Close() {
  FetterGroup::RecoverAll(cardContent);
  while (boardContent->GetChildCount() > 0) passiveObjPool.Put(boardContent->GetChild(0));
  PopUpView::Close();
}
