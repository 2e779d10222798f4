#pragma once
// One equipment piece of the character sheet: frame by quality, picture, name, bonus, set
// icons, an enable toggle that respects the character's limit, a remove button behind a
// confirmation and, for top-quality pieces, a free reroll of its sets. The controls are
// hidden while the character fights and in the developer list.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class CharDetail;
class EquipmentData;

namespace wf {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace wf

class EquipmentBoard : public wf::Component {
 public:
  static constexpr int kTopQuality = 4;

  wf::Image* iconFrame = nullptr;
  wf::Image* icon = nullptr;
  wf::Text* itemName = nullptr;
  wf::Text* itemAffixDes = nullptr;
  // A fixed set of FetterIcon slots, at least one per set of a top-quality piece.
  wf::GameObject* fetterParent = nullptr;
  EquipmentData* eData = nullptr;
  wf::Toggle* toggle = nullptr;
  CharDetail* charDetail = nullptr;
  wf::GameObject* removeButton = nullptr;
  wf::GameObject* rerollFetterButton = nullptr;
  bool _isCodeChanging = false;

  // The frame colour of a quality, 0 to 4.
  static wf::Color FrameColor(int quality);

  void Init(EquipmentData* equipment, CharDetail* detail, bool inBattle);
  void DisplayFetters();
  void ChangeToggleByCode(bool newState);
  void EnableEquipment(bool isEnable);
  void RemoveEquipment();
  void RerollFetters();
};
