/*
 * Fills a tabbed character sheet from one shared CharacterData and writes the player's changes
 * straight back into it. Init stores the character, draws the header and hands over to
 * ReplaceView, which returns the rows of all tabs to their pools and builds those of the chosen
 * tab. Skill and equipment rows get pointers into the character's own vectors, so removing an
 * entry has to be followed by rebuilding its tab. Switching equipment refreshes just the fetter
 * sets and the count.
 */
#include "screens/CharDetail.h"

#include <algorithm>
#include <string>

#include "battle/ActorController.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/DescriptionText.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/PropertyType.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/GameLabel.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "screens/EquipmentBoard.h"
#include "screens/FetterGroup.h"
#include "screens/OptionButtonGroup.h"
#include "screens/PassiveBoard.h"
#include "screens/SkillBoard.h"

namespace {

constexpr int kPropertyCount = 13;
constexpr int kChanceCount = 11;
// Lifts enabled items above disabled ones in EquipmentOrder, as long as qualities differ by less
// than 10.
constexpr int kEnabledBonus = 10;

const Language& Pack() { return GameManager::instance->languageManager->GetLanguageText(); }

}  // namespace

void CharDetail::Init(const ViewArgs& args) {
  characterData = std::any_cast<std::shared_ptr<CharacterData>>(args.at(0));
  DrawText();
  if (tabs != nullptr) tabs->SetDefaultPos(currIdx);
  ReplaceView(currIdx);
}

void CharDetail::DrawText() {
  const Language& pack = Pack();
  propTt->SetText(pack.charDetail.at(0));
  skillTt->SetText(pack.charDetail.at(1));
  statTt->SetText(pack.charDetail.at(2));
  equipmentTt->SetText(pack.charDetail.at(3));
  passiveTt->SetText(pack.charDetail.at(7));
  fetterTt->SetText(pack.charDetail.at(4));
  enabledTt->SetText(pack.charDetail.at(5));
  // The captions need no character; everything below does.
  if (characterData == nullptr) return;
  const CharacterData& character = *characterData;
  charName->SetText(pack.cards.at(static_cast<std::size_t>(character.id)));
  SpriteAssets::Apply(portrait, IconPath::cardIcon + std::to_string(character.id) + ".png",
                      [](wf::Image& shown) { shown.color = wf::Color::White(); });
  const float needed = CharacterData::GetExpOfUpgradeWithLevel(character.lv);
  mana->SetText(DescriptionText::NumberText(character.exp) + "/" + DescriptionText::NumberText(needed) +
                GameLabel::ConvertUrlLabel(UrlLabel::Exp));
  // Despite its name this slider shows experience: 30 of 120 gives 0.25. A needed amount of 0
  // gives an empty bar instead of a division by zero.
  hpRate->SetValueWithoutNotify(needed != 0.0f ? character.exp / needed : 0.0f);
  hp->SetText(std::to_string(ActorController::GetHP(character, character.hpRate)) + "/" +
              std::to_string(ActorController::GetProperty(character, static_cast<int>(PropertyType::MaxHP))) +
              GameLabel::ConvertUrlLabel(UrlLabel::Heart));
  lv->SetText("lv<#43536c><size=170%>" + std::to_string(character.lv) + "</size></color>");
  UpdateEquipmentInfo();
}

// The position in statViews is the tab number, and an index outside the named cases builds the
// skill rows. Rows are cleared first because the generators only append.
void CharDetail::ReplaceView(int idx) {
  currIdx = idx;
  RecoverRows();
  for (std::size_t i = 0; i < statViews.size(); ++i) statViews[i]->SetActive(static_cast<int>(i) == idx);
  switch (idx) {
    case kStatsTab:
      DrawText();
      GenerateState();
      break;
    case kEquipmentTab:
      UpdateEquipmentInfo();
      GenerateFetterGroup();
      GenerateEquipment();
      break;
    case kPassivesTab:
      GeneratePassive();
      break;
    default:
      GenerateSkill();
      break;
  }
}

void CharDetail::ReplaceColor(wf::GameObject* object, wf::Color color) {
  if (wf::Text* caption = object->GetComponentInChildren<wf::Text>()) caption->color = color;
  if (object->GetChildCount() > 0) {
    if (wf::Image* image = object->GetChild(0)->GetComponent<wf::Image>()) image->color = color;
  }
}

void CharDetail::UpdateEquipmentElement(wf::GameObject* row, bool visible) {
  if (row->GetChildCount() > 0) row->GetChild(0)->SetActive(visible);
}

wf::GameObject* CharDetail::TakeRow(GameObjPool& pool, const std::string& pfb, wf::GameObject* parent) {
  wf::GameObject* row = UIManager::TakeWidget(pool, pfb, parent);
  // A pooled row may return at any position; moving it last keeps rows in the order they are
  // generated.
  if (row != nullptr) row->SetAsLastSibling();
  return row;
}

// Ends only because Put takes the row out of parent. All children go into the one pool, so parent
// may hold no other kind of object.
void CharDetail::PutBack(GameObjPool& pool, wf::GameObject* parent) {
  while (parent->GetChildCount() > 0) pool.Put(parent->GetChild(0));
}

// Clears every tab, since ReplaceView has already overwritten currIdx and the tab shown before is
// no longer known.
void CharDetail::RecoverRows() {
  PutBack(statObjPool, statParent);
  PutBack(skillObjPool, skillParent);
  PutBack(eqObjPool, equipmentParent);
  PutBack(passiveObjPool, passiveParent);
  RecoverFetterGroup();
}

void CharDetail::RecoverFetterGroup() { FetterGroup::RecoverAll(fetterParent); }

void CharDetail::GenerateStatBoard(const std::string& iconPath, const std::string& name, const std::string& value) {
  wf::GameObject* row = TakeRow(statObjPool, statObj, statParent);
  if (row == nullptr) return;
  wf::GameObject* content = row->GetChild(0);
  wf::Image* icon = content->GetChild(0)->GetComponent<wf::Image>();
  content->GetChild(1)->GetComponent<wf::Text>()->SetText(name);
  content->GetChild(2)->GetComponent<wf::Text>()->SetText(value);
  SpriteAssets::Apply(icon, iconPath, [](wf::Image& shown) { shown.color = wf::Color::White(); });
}

// The loop index serves as property number, icon file number and name index alike, so the three
// must keep the same order. Zero values get no row.
void CharDetail::GenerateState() {
  const Language& pack = Pack();
  for (int i = 0; i < kPropertyCount; ++i) {
    const int value = ActorController::GetProperty(*characterData, i);
    if (value == 0) continue;
    GenerateStatBoard(IconPath::property + std::to_string(i) + ".png", pack.property.at(static_cast<std::size_t>(i)),
                      std::to_string(value));
  }
  for (int i = 0; i < kChanceCount; ++i) {
    const float chance = ActorController::GetChance(*characterData, i);
    if (chance == 0.0f) continue;
    GenerateStatBoard(IconPath::chance + std::to_string(i) + ".png", pack.chance.at(static_cast<std::size_t>(i)),
                      GameManager::ConvertToPercentage(chance));
  }
}

bool CharDetail::InBattle() const {
  const MainGame* board = MainGame::Instance;
  return characterData->isMain && board != nullptr && board->GetActorByGuid(characterData->guid) != nullptr;
}

void CharDetail::GenerateSkill() {
  const bool inBattle = InBattle();
  const bool isEnemy = characterData->type == static_cast<int>(CardType::Enemy);
  // By reference, because the row is given the element's address and RemoveSkill finds the skill
  // by address; a copy would never match.
  for (SkillData& skill : characterData->skillDatas) {
    wf::GameObject* row = TakeRow(skillObjPool, skillObj, skillParent);
    if (row != nullptr) row->GetComponent<SkillBoard>()->Init(&skill, this, isEnemy, inBattle);
  }
}

void CharDetail::UpdateEquipmentInfo() {
  const auto enabled = std::count_if(characterData->equipmentDatas.begin(), characterData->equipmentDatas.end(),
                                     [](const EquipmentData& item) { return item.enable; });
  equipmentQuantity->SetText(std::to_string(enabled) + "/" + std::to_string(characterData->maxQttyOfEQEnable));
}

// Counts ids in order of first appearance, then sorts by count. The ids 7, 3, 3 become (7,1),
// (3,2) and then (3,2), (7,1); the stable sort keeps equal counts in their first order.
std::vector<std::pair<int, int>> CharDetail::FetterCounts(const CharacterData& character) {
  std::vector<std::pair<int, int>> counts;
  for (const int id : character.GetOwnFetters()) {
    const auto found = std::find_if(counts.begin(), counts.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == counts.end()) {
      counts.emplace_back(id, 1);
    } else {
      ++found->second;
    }
  }
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return counts;
}

void CharDetail::GenerateFetterGroup() {
  for (const auto& [id, size] : FetterCounts(*characterData)) FetterGroup::CreateFetterGroup(fetterParent, id, size);
}

// An enabled item of quality 1 has key 11 and comes before a disabled one of quality 4. The
// pointers lead into equipmentDatas and may be invalid once an item is added or erased.
std::vector<EquipmentData*> CharDetail::EquipmentOrder(CharacterData& character) {
  std::vector<EquipmentData*> order;
  for (EquipmentData& item : character.equipmentDatas) order.push_back(&item);
  const auto key = [](const EquipmentData* item) { return item->quality + (item->enable ? kEnabledBonus : 0); };
  std::stable_sort(order.begin(), order.end(), [&key](const auto* a, const auto* b) { return key(a) > key(b); });
  return order;
}

void CharDetail::GenerateEquipment() {
  const bool inBattle = InBattle();
  for (EquipmentData* item : EquipmentOrder(*characterData)) {
    wf::GameObject* row = TakeRow(eqObjPool, eqObj, equipmentParent);
    if (row == nullptr) continue;
    // A pooled row may come back with its content hidden by UpdateEquipmentElement.
    row->GetChild(0)->SetActive(true);
    row->GetComponent<EquipmentBoard>()->Init(item, this, inBattle);
  }
}

void CharDetail::GeneratePassive() {
  std::vector<int> ids;
  const MainGame* board = MainGame::Instance;
  // A changed form's passives come first, ahead of the character's own. Unlike InBattle, this
  // lookup does not ask for isMain.
  if (const ActorController* actor = board != nullptr ? board->GetActorByGuid(characterData->guid) : nullptr;
      actor != nullptr && actor->isChangeForm) {
    ids = actor->changeFormPassives;
  }
  ids.insert(ids.end(), characterData->passiveSkills.begin(), characterData->passiveSkills.end());
  for (const int id : ids) {
    wf::GameObject* row = TakeRow(passiveObjPool, passiveObj, passiveParent);
    if (row != nullptr) row->GetComponent<PassiveBoard>()->Init(id);
  }
}

bool CharDetail::EnableEquipment(bool isEnable, EquipmentData& equipment) {
  const auto enabled = std::count_if(characterData->equipmentDatas.begin(), characterData->equipmentDatas.end(),
                                     [](const EquipmentData& item) { return item.enable; });
  // With a limit of 3, a third item is accepted at count 2 and a fourth refused at count 3.
  // Switching off is never refused.
  if (isEnable && enabled >= characterData->maxQttyOfEQEnable) {
    GameManager::instance->uIManager->CreateRemindBoard(kLimitRemind, "");
    return false;
  }
  equipment.enable = isEnable;
  RecoverFetterGroup();
  GenerateFetterGroup();
  UpdateEquipmentInfo();
  return true;
}

void CharDetail::RemoveEquipmentData(EquipmentData& equipment) {
  std::vector<EquipmentData>& items = characterData->equipmentDatas;
  // Compares addresses, not contents, so of two equal items the one passed in goes; the argument
  // must be an element of this list.
  const auto found = std::find_if(items.begin(), items.end(), [&equipment](const EquipmentData& item) { return &item == &equipment; });
  if (found == items.end()) return;
  // After this the reference no longer names the removed item, and later items have moved, so
  // pointers given to the rows are stale until ReplaceView rebuilds them.
  items.erase(found);
  if (currIdx == kEquipmentTab) ReplaceView(kEquipmentTab);
}

void CharDetail::RemoveSkill(SkillData& skillData) {
  std::vector<SkillData>& skills = characterData->skillDatas;
  const auto found = std::find_if(skills.begin(), skills.end(), [&skillData](const SkillData& skill) { return &skill == &skillData; });
  if (found == skills.end()) return;
  skills.erase(found);
  // Other tabs hold no skill rows, as ReplaceView cleared them.
  if (currIdx == kSkillsTab) ReplaceView(kSkillsTab);
}

void CharDetail::Close() {
  RecoverRows();
  PopUpView::Close();
}
