/*
 * Keeps parked scene objects in a queue of weak references, added at the back and taken from the
 * front, with Size and Get sharing one liveness test, so a count above zero means the next Get
 * returns an object.
 */
#include "presentation/GameObjPool.h"

#include <algorithm>

int GameObjPool::Size() const {
  return static_cast<int>(std::count_if(gameObjs.begin(), gameObjs.end(), [](const wf::ObjectRef<wf::GameObject>& ref) {
    const wf::GameObject* object = ref.Get();
    return object != nullptr && !object->IsDestroyed();
  }));
}

wf::GameObject* GameObjPool::Get(wf::GameObject* parent) {
  // Entries whose object has died are dropped on the way to the first usable one, so one call can
  // shorten the queue by more than one.
  while (!gameObjs.empty()) {
    wf::GameObject* object = gameObjs.front().Get();
    gameObjs.pop_front();
    if (object == nullptr || object->IsDestroyed()) continue;
    object->SetActive(true);
    object->SetParent(parent);
    return object;
  }
  return nullptr;
}

void GameObjPool::Put(wf::GameObject* gameObj) {
  if (gameObj == nullptr || gameObj->IsDestroyed()) return;
  gameObj->SetActive(false);
  gameObj->SetParent(Parent());
  const wf::ObjectRef<wf::GameObject> ref = gameObj;
  if (std::find(gameObjs.begin(), gameObjs.end(), ref) == gameObjs.end()) gameObjs.push_back(ref);
}

wf::GameObject* GameObjPool::Parent() {
  wf::GameObject* found = parent.Get();
  if (found == nullptr || found->IsDestroyed()) {
    found = wf::GameObject::Find("GameObjPool");
    parent = found;
  }
  return found;
}

void GameObjPool::Clear() {
  for (const wf::ObjectRef<wf::GameObject>& ref : gameObjs) wf::GameObject::Destroy(ref.Get());
  gameObjs.clear();
}
