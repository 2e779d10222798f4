#pragma once
// The wavy lines between the combatants of each side that carry one buff (on the battle node,
// beside its BattleManager): every second the lines are taken down and drawn anew, joining each
// carrier of a row to the next in row order, on the effect layer. Nothing is drawn while the
// battle is slid away, before its first turn, or when the game shows no effects.
#include <functional>
#include <vector>

#include "battle/BuffGuide.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "presentation/GameObjPool.h"

class ActorController;
class BattleManager;

namespace wf {
class GameObject;
}

class Link : public wf::Component {
 public:
  static constexpr float kRedrawSeconds = 1.0f;

  // Builds one line (a WavyLine) under the given parent (template).
  std::function<wf::GameObject*(wf::GameObject*)> linkObj;
  GameObjPool linkPool;
  // The battle of the node (template).
  BattleManager* battle = nullptr;
  std::vector<wf::ObjectRef<wf::GameObject>> enemyLinkList;
  std::vector<wf::ObjectRef<wf::GameObject>> playerLinkList;
  // The buff whose carriers are joined (template).
  BuffGuide buff = BuffGuide::DamageLink;

  void OnEnable() override;
  void OnDisable() override;

  // Draws the lines of one row.
  void UpdateLink(const std::vector<ActorController*>& actors);
  // One line from source to target, recorded by the source's side.
  void CreateLink(const ActorController& source, const ActorController& target);
  // Puts every line of the list back into the pool and empties it.
  void Recover(std::vector<wf::ObjectRef<wf::GameObject>>& lines);

 private:
  wf::Routine Redraw();
};
