/*
 * Fills and runs one skill row of the character sheet. Init must come first: it stores the
 * pointers to the skill's data and the owning sheet that the toggle, remove and press handlers use
 * later. The toggle writes straight into that shared data, while removal goes through a
 * confirmation popup to the sheet, which owns the list. A press borrows a tooltip from the UI
 * manager's pool and the release gives it back.
 */
#include "screens/SkillBoard.h"

#include <any>
#include <functional>
#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/SkillData.h"
#include "core/SoundPath.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteAssets.h"
#include "core/DescriptionText.h"
#include "presentation/UIManager.h"
#include "screens/CharDetail.h"

namespace {

// Index into the language pack's charDetail texts of the question shown before removal.
constexpr int kForgetText = 8;

// at() throws for an id outside the table, and a negative id becomes a huge index and throws as
// well.
const Skill& SkillOf(int id) { return GameManager::Config().skills.at(static_cast<std::size_t>(id)); }

}  // namespace

std::vector<float> SkillBoard::ConvertRealValues(int sId, int lv) { return SkillOf(sId).ConvertRealValues(lv); }

std::string SkillBoard::GetSkillDes(int sid, int sLv) {
  const GameManager& root = *GameManager::instance;
  const Language& pack = root.languageManager->GetLanguageText();
  const Skill& s = SkillOf(sid);
  const std::string& logic = pack.skillLogic.at(static_cast<std::size_t>(s.logic));
  std::string text = "<#43536c><size=120%>" + pack.cards.at(static_cast<std::size_t>(s.cardId)) + "</size></color>\n";
  text += pack.skillDes.at(0) + std::to_string(s.costTime) + "，";
  text += pack.skillDes.at(1) + pack.targetType.at(static_cast<std::size_t>(s.targetType));
  text += root.ConvertRealDes(logic, ConvertRealValues(sid, sLv));
  // At level 3 of 5 the text for level 4 follows; at level 5 nothing is added.
  if (sLv + 1 <= s.maxLv) {
    text += "。\n<#43536c>—————————————————\n下一等级</color>\n";
    text += root.ConvertRealDes(logic, ConvertRealValues(sid, sLv + 1));
  }
  return text;
}

void SkillBoard::Init(SkillData* skData, CharDetail* detail, bool isEnemy, bool inBattle) {
  // The pointer is kept, not a copy, so the data must outlive the row's use of it.
  skillData = skData;
  charDetail = detail;
  const Skill& s = SkillOf(skData->id);
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  SpriteAssets::Apply(icon, IconPath::cardIcon + std::to_string(s.cardId) + ".png",
                      [](wf::Image& shown) { shown.color = wf::Color::White(); });
  skillName->SetText(pack.cards.at(static_cast<std::size_t>(s.cardId)) + " Lv." + std::to_string(skData->lv));
  // With 30 of 120 experience the bar stands at 0.25. At the maximum level there is no next step
  // to measure against, so the bar is simply full.
  if (skData->lv < s.maxLv) {
    const float needed = SkillData::GetExpOfUpgradeWithLevel(skData->lv);
    expSlider->SetValueWithoutNotify(skData->exp / needed);
    expText->SetText(DescriptionText::NumberText(skData->exp) + "/" + DescriptionText::NumberText(needed));
  } else {
    expSlider->SetValueWithoutNotify(1.0f);
    expText->SetText("Max");
  }
  ChangeToggleByCode(skData->enable);
  const bool editable = !isEnemy && !inBattle;
  toggle->GetGameObject()->SetActive(editable);
  deleteBt->SetActive(editable);
}

// SetIsOn raises the same event as a player's click. The flag makes EnableSkill ignore it, so
// filling a row neither writes to the data nor plays the click sound.
void SkillBoard::ChangeToggleByCode(bool newState) {
  if (toggle->GetIsOn() == newState) return;
  _isCodeChanging = true;
  toggle->SetIsOn(newState);
  _isCodeChanging = false;
}

void SkillBoard::EnableSkill(bool isEnable) {
  if (_isCodeChanging) return;
  skillData->enable = isEnable;
  if (SoundManager* sound = GameManager::instance->soundManager) sound->PlayEffect(SoundPath::Click, 1.0f);
}

void SkillBoard::RemoveSkill() {
  // The player may answer after this row is gone, so the popup's callback checks the reference
  // before using it.
  const wf::ObjectRef<SkillBoard> self = this;
  std::function<void()> forget = [self] {
    SkillBoard* row = self.Get();
    if (row == nullptr || row->charDetail == nullptr) return;
    // The sheet rebuilds its rows, this one included: the others point into the list that
    // just lost an element.
    row->charDetail->RemoveSkill(*row->skillData);
  };
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  GameManager::instance->uIManager->CreatePopupView(View::Warning, {pack.charDetail.at(kForgetText), forget, std::any{}});
}

void SkillBoard::OnPointerDown(wf::PointerEventData& eventData) {
  detailBd = GameManager::instance->uIManager->CreateAffixDes(GetSkillDes(skillData->id, skillData->lv), eventData.position);
}

void SkillBoard::OnPointerUp(wf::PointerEventData&) {
  if (detailBd == nullptr) return;
  GameManager::instance->uIManager->affixDesPool.Put(detailBd);
  // Forgetting the tooltip keeps a second release from putting it into the pool twice.
  detailBd = nullptr;
}
