#pragma once
// The character sheet: stats, skills, equipment with the fetter sets it completes, and
// passives, one tab each. It edits the run's own character: equipment is switched on under the
// character's limit or removed, skills removed; a character fighting a battle is shown but not
// changed.
#include <memory>
#include <vector>

#include "platform/math/Vec.h"
#include "presentation/GameObjPool.h"
#include "presentation/PopUpView.h"

class CharacterData;
class OptionButtonGroup;
class EquipmentData;
class SkillData;

namespace wf {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace wf

class CharDetail : public PopUpView {
 public:
  static constexpr int kStatsTab = 0;
  static constexpr int kSkillsTab = 1;
  static constexpr int kEquipmentTab = 2;
  static constexpr int kPassivesTab = 3;
  static constexpr int kLimitRemind = 2;

  wf::Text* propTt = nullptr;
  wf::Text* skillTt = nullptr;
  wf::Text* statTt = nullptr;
  wf::Text* equipmentTt = nullptr;
  wf::Text* passiveTt = nullptr;
  std::vector<wf::GameObject*> statViews;
  // The tab selector, shown on the tab the sheet opens with.
  OptionButtonGroup* tabs = nullptr;
  // Survives closing: the sheet reopens on the last tab.
  int currIdx = 0;
  std::shared_ptr<CharacterData> characterData;
  wf::Text* charName = nullptr;
  wf::Image* portrait = nullptr;
  // Captions of the fetter sets and of the enabled count.
  wf::Text* fetterTt = nullptr;
  wf::Text* enabledTt = nullptr;
  wf::Text* mana = nullptr;
  wf::Text* lv = nullptr;
  wf::Text* hp = nullptr;
  wf::Slider* hpRate = nullptr;

  // Row templates are TemplateRegistry keys.
  std::string statObj;
  wf::GameObject* statParent = nullptr;
  GameObjPool statObjPool;
  std::string skillObj;
  wf::GameObject* skillParent = nullptr;
  GameObjPool skillObjPool;
  std::string eqObj;
  wf::GameObject* equipmentParent = nullptr;
  GameObjPool eqObjPool;
  std::string passiveObj;
  wf::GameObject* passiveParent = nullptr;
  GameObjPool passiveObjPool;
  wf::GameObject* fetterParent = nullptr;
  wf::Text* equipmentQuantity = nullptr;

  // args[0]: the character (std::shared_ptr<CharacterData>).
  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void Close() override;

  void ReplaceView(int idx);
  void ReplaceColor(wf::GameObject* object, wf::Color color);
  void UpdateEquipmentElement(wf::GameObject* row, bool visible);

  // False, with a toast, when switching on would pass the character's limit.
  bool EnableEquipment(bool isEnable, EquipmentData& equipment);
  void RemoveEquipmentData(EquipmentData& equipment);
  void RemoveSkill(SkillData& skillData);
  void RecoverFetterGroup();
  void GenerateFetterGroup();
  void UpdateEquipmentInfo();

  // The main character while it fights: its rows are shown locked.
  bool InBattle() const;
  // The fetter sets of the enabled equipment as (id, pieces), most pieces first, ties in the
  // order of each set's first piece.
  static std::vector<std::pair<int, int>> FetterCounts(const CharacterData& character);
  // Equipment in the order of the sheet: enabled first, each part by falling quality, ties in
  // list order.
  static std::vector<EquipmentData*> EquipmentOrder(CharacterData& character);

 private:
  void RecoverRows();
  void GenerateState();
  void GenerateStatBoard(const std::string& iconPath, const std::string& name, const std::string& value);
  void GenerateSkill();
  void GenerateEquipment();
  void GeneratePassive();
  static wf::GameObject* TakeRow(GameObjPool& pool, const std::string& pfb, wf::GameObject* parent);
  static void PutBack(GameObjPool& pool, wf::GameObject* parent);
};
