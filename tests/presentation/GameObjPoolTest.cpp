/*
 * Pins down how the object pool parks and hands out scene objects: first in, first out, inactive
 * while parked, and reparented on the way in and out. Each test works on a fresh pool beside a
 * parking object, which the pool finds by name, and an owner that receives the objects.
 * Destruction completes in a later frame, so tests that destroy something step a frame before they
 * look at the result.
 */
#include "presentation/GameObjPool.h"

#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

// Counts the activations a pooled object goes through.
class EnableCounter : public Component {
 public:
  void OnEnable() override { ++enabled; }
  void OnDisable() override { ++disabled; }
  int enabled = 0;
  int disabled = 0;
};

class GameObjPoolTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The name is what matters: the pool searches the scene for it when it has no parking object.
    parking = GameObject::Create("GameObjPool");
    owner = GameObject::Create("Owner");
  }

  GameObject* parking = nullptr;
  GameObject* owner = nullptr;
  GameObjPool pool;
};

TEST_F(GameObjPoolTest, ObjectsComeBackInTheOrderTheyWerePut) {
  EXPECT_EQ(pool.Size(), 0);
  // An empty pool answers null and creates nothing, so a caller has to build the object itself.
  EXPECT_EQ(pool.Get(owner), nullptr);

  GameObject* first = GameObject::Create("first", owner);
  GameObject* second = GameObject::Create("second", owner);
  pool.Put(first);
  pool.Put(second);
  EXPECT_EQ(pool.Size(), 2);
  EXPECT_EQ(pool.Get(owner), first);
  EXPECT_EQ(pool.Get(owner), second);
  EXPECT_EQ(pool.Size(), 0);
}

TEST_F(GameObjPoolTest, ParkedObjectsWaitInactiveUnderThePoolObjectAndComeBackActiveWhereTheyAreWanted) {
  GameObject* other = GameObject::Create("Other");
  other->GetTransform()->SetPosition({300.0f, 0.0f, 0.0f});
  GameObject* item = GameObject::Create("item", owner);
  auto* counter = item->AddComponent<EnableCounter>();
  item->GetTransform()->SetPosition({10.0f, 20.0f, 0.0f});

  pool.Put(item);
  EXPECT_FALSE(item->IsActiveSelf());
  EXPECT_EQ(item->GetParent(), parking);
  EXPECT_EQ(counter->disabled, 1);

  EXPECT_EQ(pool.Get(other), item);
  EXPECT_TRUE(item->IsActiveInHierarchy());
  EXPECT_EQ(item->GetParent(), other);
  // Two activations: the first when the component was added to the active item, the second when
  // Get woke it again.
  EXPECT_EQ(counter->enabled, 2);
  EXPECT_FLOAT_EQ(item->GetTransform()->GetPosition().x, 10.0f) << "the world placement is kept";
  // The item stays at world x 10 under a parent at 300, so its local x becomes 10 - 300 = -290.
  EXPECT_FLOAT_EQ(item->GetTransform()->GetLocalPosition().x, -290.0f);
}

TEST_F(GameObjPoolTest, WithoutAPoolObjectParkedObjectsWaitAmongTheRoots) {
  GameObject::Destroy(parking);
  // Lets the destruction finish, so that the pool finds no parking object at the Put below.
  StepFrames(1);
  GameObject* item = GameObject::Create("item", owner);
  pool.Put(item);
  EXPECT_EQ(item->GetParent(), nullptr);
  EXPECT_FALSE(item->IsActiveSelf());
}

TEST_F(GameObjPoolTest, ThePoolKeepsItsParkingObjectUntilItIsGone) {
  // This first Put makes the pool look up its parking object and remember it, before the rename.
  pool.Put(GameObject::Create("first", owner));
  // Renamed, it is no longer found by name: a pool that searched at every Put would lose it.
  parking->SetName("Parking");
  GameObject* second = GameObject::Create("second", owner);
  pool.Put(second);
  EXPECT_EQ(second->GetParent(), parking);

  GameObject::Destroy(parking);
  StepFrames(1);
  GameObject* replacement = GameObject::Create("GameObjPool");
  GameObject* third = GameObject::Create("third", owner);
  pool.Put(third);
  EXPECT_EQ(third->GetParent(), replacement) << "once its parking object is gone, the pool finds the new one";
}

TEST_F(GameObjPoolTest, PuttingAnObjectTwiceParksItOnce) {
  GameObject* item = GameObject::Create("item", owner);
  pool.Put(item);
  pool.Put(item);
  EXPECT_EQ(pool.Size(), 1);
  EXPECT_EQ(pool.Get(owner), item);
  EXPECT_EQ(pool.Get(owner), nullptr) << "never handed to two owners";
}

TEST_F(GameObjPoolTest, AnObjectDestroyedWhileParkedIsNeverHandedOut) {
  GameObject* doomed = GameObject::Create("doomed", owner);
  GameObject* kept = GameObject::Create("kept", owner);
  pool.Put(doomed);
  pool.Put(kept);
  GameObject::Destroy(doomed);
  // Checked before any frame has passed: the count leaves out an object as soon as it is marked
  // for destruction, though it was put in first.
  EXPECT_EQ(pool.Size(), 1) << "already on its way out";
  StepFrames(1);
  EXPECT_EQ(pool.Get(owner), kept);
  EXPECT_EQ(pool.Get(owner), nullptr);
}

TEST_F(GameObjPoolTest, ClearDestroysEveryParkedObject) {
  GameObject* item = GameObject::Create("item", owner);
  // Unlike the raw pointer, the reference can be tested after the object is gone.
  const ObjectRef<GameObject> ref = item;
  pool.Put(item);
  pool.Clear();
  EXPECT_EQ(pool.Size(), 0);
  StepFrames(1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace wf::test
