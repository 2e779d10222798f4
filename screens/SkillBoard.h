#pragma once
// One skill of the character sheet: picture, name with level, experience toward the next
// level, an enable toggle and a remove button (both hidden for enemies and for a character in
// battle), and while pressed a tooltip with the skill's description.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

class CharDetail;
class SkillData;

namespace wf {
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace wf

class SkillBoard : public wf::Component, public wf::IPointerDownHandler, public wf::IPointerUpHandler {
 public:
  wf::GameObject* detailBd = nullptr;
  SkillData* skillData = nullptr;
  wf::Image* icon = nullptr;
  wf::Text* skillName = nullptr;
  CharDetail* charDetail = nullptr;
  wf::Slider* expSlider = nullptr;
  wf::Text* expText = nullptr;
  wf::Toggle* toggle = nullptr;
  wf::GameObject* deleteBt = nullptr;
  bool _isCodeChanging = false;

  void Init(SkillData* skData, CharDetail* detail, bool isEnemy, bool inBattle);
  void ChangeToggleByCode(bool newState);
  void EnableSkill(bool isEnable);
  void RemoveSkill();
  void OnPointerDown(wf::PointerEventData& eventData) override;
  void OnPointerUp(wf::PointerEventData& eventData) override;

  // The skill's values at a level (capped at its maximum level).
  static std::vector<float> ConvertRealValues(int sId, int lv);
  // The skill's rich-text description at a level, with the next level's effect below the
  // maximum level.
  static std::string GetSkillDes(int sid, int sLv);
};
