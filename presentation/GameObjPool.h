#pragma once
// A first-in-first-out park of inactive scene objects for reuse. It holds no template: when
// Size() is 0 the owner makes a new object from its own template, otherwise it calls Get.
// Parked objects wait, inactive, under the scene object named "GameObjPool", which the pool
// finds at its first Put and keeps (it looks again only once that object is gone). The pool keeps
// weak references, so an object destroyed while parked (with its parent, say) is simply
// forgotten and never handed out.
#include <deque>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

class GameObjPool {
 public:
  // Oldest first.
  std::deque<wf::ObjectRef<wf::GameObject>> gameObjs;

  GameObjPool() = default;

  // The number of parked objects that are neither destroyed nor about to be: exactly what Get
  // can still hand out.
  int Size() const;
  // The oldest parked object, taken out of the pool, activated, then moved under parent keeping
  // its world placement (callers set its local position); nullptr when the pool is empty.
  wf::GameObject* Get(wf::GameObject* parent);
  // Deactivates the object, moves it under the pool's parent (the scene's roots while there is
  // no object named "GameObjPool") and appends it. An object already parked is not added twice,
  // so it can never be handed out to two owners.
  void Put(wf::GameObject* gameObj);
  // Destroys every parked object and empties the pool.
  void Clear();

 private:
  wf::GameObject* Parent();

  wf::ObjectRef<wf::GameObject> parent;
};
