#pragma once
// One fetter set with its level pips: startQuantity pips a row, maxLv rows; the pips of the
// pieces held take the set's colour, the rest stay black.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

class FetterIcon;

namespace wf {
class GameObject;
}

class FetterGroup : public wf::Component {
 public:
  static constexpr float kPipHeight = 24.0f;

  FetterIcon* fetterIcon = nullptr;
  wf::GameObject* numGroup = nullptr;
  int id = 0;
  int quantity = 0;

  // A row from UIManager.fetterGroupPool (or a new one) under parent, set up by Init.
  static FetterGroup* CreateFetterGroup(wf::GameObject* parent, int fid, int amount);
  // Puts every row under parent back into the pool.
  static void RecoverAll(wf::GameObject* parent);

  void Init(int fid, int amount);
  // Bound to the icon's UpdateColor.
  void SetFetterNum(wf::Color color);
};
