/*
 * Takes set rows from the UI manager's pool and lays out their pips. CreateFetterGroup places a
 * row and calls Init, which sizes the grid, shows the set's pips and paints them. The icon's real
 * colour may arrive later through SetFetterNum, which paints by the stored quantity.
 */
#include "screens/FetterGroup.h"

#include <vector>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "presentation/UIManager.h"
#include "screens/FetterIcon.h"

FetterGroup* FetterGroup::CreateFetterGroup(wf::GameObject* parent, int fid, int amount) {
  UIManager* ui = GameManager::instance->uIManager;
  wf::GameObject* object = UIManager::TakeWidget(ui->fetterGroupPool, ui->fetterGroupPfb, parent);
  FetterGroup* group = object != nullptr ? object->GetComponent<FetterGroup>() : nullptr;
  if (group == nullptr) return nullptr;
  // A reused row is moved to the end, so rows stand in the order of the calls.
  object->SetAsLastSibling();
  group->Init(fid, amount);
  return group;
}

void FetterGroup::RecoverAll(wf::GameObject* parent) {
  UIManager* ui = GameManager::instance->uIManager;
  // The children are listed beforehand, since putting a row back may change the parent's children
  // during the loop.
  const std::vector<wf::GameObject*> rows = parent->GetChildren();
  for (wf::GameObject* row : rows) ui->fetterGroupPool.Put(row);
}

void FetterGroup::Init(int fid, int amount) {
  id = fid;
  quantity = amount;
  const Fetter& set = GameManager::Config().fetters.at(static_cast<std::size_t>(fid));
  fetterIcon->Init(fid);
  fetterIcon->SetMaterial(amount);
  wf::GridLayoutGroup* grid = numGroup->GetComponent<wf::GridLayoutGroup>();
  // Keeps the division below from dividing by zero for a set without a start quantity.
  const int perRow = set.startQuantity > 0 ? set.startQuantity : 1;
  const float width = numGroup->GetRectTransform()->GetSize().x;
  // The gaps are taken off before the width is shared out: width 200, spacing 10 and 3 pips a row
  // give (200 - 20) / 3 = 60.
  grid->cellSize = {(width - grid->spacing.x * static_cast<float>(perRow - 1)) / static_cast<float>(perRow), kPipHeight};
  const int pips = set.maxLv * set.startQuantity;
  for (int i = 0; i < numGroup->GetChildCount(); ++i) numGroup->GetChild(i)->SetActive(i < pips);
  // Until the icon has loaded its colour, the held pips show the icon's own white.
  SetFetterNum(fetterIcon->SampleFromTexture(FetterIcon::kColourSample.x, FetterIcon::kColourSample.y));
}

void FetterGroup::SetFetterNum(wf::Color color) {
  for (int i = 0; i < numGroup->GetChildCount(); ++i) {
    if (wf::Image* pip = numGroup->GetChild(i)->GetComponent<wf::Image>()) {
      pip->color = i < quantity ? color : wf::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
  }
}
