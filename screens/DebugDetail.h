#pragma once
// The developer list: every passive skill, every fetter set and every equipment card of the
// configuration, one page each. Reached only from the board's developer button.
#include <string>
#include <vector>

#include "core/EquipmentData.h"
#include "presentation/GameObjPool.h"
#include "presentation/PopUpView.h"


namespace wf {
class GameObject;
}

class DebugDetail : public PopUpView {
 public:
  wf::GameObject* PassiveView = nullptr;
  wf::GameObject* fetterView = nullptr;
  wf::GameObject* equipmentView = nullptr;
  wf::GameObject* boardContent = nullptr;
  // Row templates are TemplateRegistry keys.
  std::string passiveObj;
  GameObjPool passiveObjPool;
  wf::GameObject* cardContent = nullptr;
  wf::GameObject* equipmentContent = nullptr;
  std::string equipObj;

  void Init(const ViewArgs& args) override;
  void Close() override;
  void DisplayAllPassive();
  void DisplayAllFetter();
  void DisplayAllEquipment();

 private:
  void ShowOnly(wf::GameObject* view);
  // The equipment rows point into this list; it lives as long as the rows.
  std::vector<EquipmentData> equipment;
};
