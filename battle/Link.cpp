/*
 * A repeating routine returns all lines to the pool and then joins the current buff carriers
 * again. Lines are held in one list per side, which is how they find their way back to the pool.
 */
#include "battle/Link.h"

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "platform/scene/GameObject.h"
#include "presentation/EffectManager.h"
#include "presentation/WavyLine.h"

void Link::OnEnable() { StartRoutine(Redraw()); }

void Link::OnDisable() {
  Recover(enemyLinkList);
  Recover(playerLinkList);
}

wf::Routine Link::Redraw() {
  while (true) {
    co_await wf::WaitSeconds(kRedrawSeconds);
    Recover(playerLinkList);
    Recover(enemyLinkList);
    // Tested only after the lines are taken down, so a hidden battle loses its old lines instead
    // of keeping them.
    if (battle == nullptr || battle->isHide || battle->currActor == nullptr) continue;
    UpdateLink(battle->players);
    UpdateLink(battle->enemys);
  }
}

void Link::UpdateLink(const std::vector<ActorController*>& actors) {
  const ActorController* previous = nullptr;
  for (const ActorController* actor : actors) {
    if (actor->buffManager.GetBuffAmount(static_cast<int>(buff)) <= 0) continue;
    if (previous != nullptr) CreateLink(*previous, *actor);
    previous = actor;
  }
}

void Link::CreateLink(const ActorController& source, const ActorController& target) {
  EffectManager* effects = EffectManager::Instance;
  if (effects == nullptr) return;
  wf::GameObject* layer = effects->GetGameObject();
  wf::GameObject* line = linkPool.Size() > 0 ? linkPool.Get(layer) : (linkObj ? linkObj(layer) : nullptr);
  if (line == nullptr) return;
  if (auto* wavy = line->GetComponent<WavyLine>()) wavy->UpdateEndPoints(source.EffectPosition(), target.EffectPosition());
  (source.isEnemy() ? enemyLinkList : playerLinkList).emplace_back(line);
}

void Link::Recover(std::vector<wf::ObjectRef<wf::GameObject>>& lines) {
  for (const wf::ObjectRef<wf::GameObject>& line : lines) {
    // A reference that yields no object has nothing to return to the pool.
    if (wf::GameObject* object = line.Get()) linkPool.Put(object);
  }
  lines.clear();
}
