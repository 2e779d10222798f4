/*
 * Checks how placements compose through a parent chain, how a rectangle follows its pivot and
 * ancestors, and how tweens end with their targets. Two tests use one turned and scaled parent,
 * setting values in one space and comparing the other space with numbers worked out by hand. The
 * shared fixture resets the engine before and after each test, so objects are created and then
 * left to that reset.
 */
#include <gtest/gtest.h>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/scene/SceneTestSupport.h"

namespace wf::test {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  ExpectNear(actual.XY(), expected.XY());
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

using TransformTest = SceneTest;

// A parent at (100, 50), turned 90 degrees, scaled 2: local (10, 0) lands at (100, 70).
GameObject* MakeTurnedParent() {
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetLocalPosition({100.0f, 50.0f, 1.0f});
  parent->GetTransform()->SetLocalRotation(90.0f);
  parent->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  return parent;
}

TEST_F(TransformTest, WorldPlacementComposesThroughAncestors) {
  GameObject* parent = MakeTurnedParent();
  GameObject* child = GameObject::Create("Child", parent);
  Transform* t = child->GetTransform();
  t->SetLocalPosition({10.0f, 0.0f, 2.0f});
  t->SetLocalRotation(30.0f);
  t->SetLocalScale({0.5f, 3.0f, 1.0f});

  // Scale comes first, then rotation, then translation: (10, 0) doubles to (20, 0), turns to (0,
  // 20) and lands at (100, 70). Depth is 1 + 2 = 3, as the parent's z scale is 1.
  ExpectNear(t->GetPosition(), {100.0f, 70.0f, 3.0f});
  EXPECT_NEAR(t->GetRotation(), 120.0f, kTolerance);
  ExpectNear(t->GetLossyScale(), {1.0f, 6.0f, 1.0f});

  ExpectNear(t->InverseTransformPoint(t->TransformPoint({3.0f, -4.0f})), {3.0f, -4.0f});
  ExpectNear(parent->GetTransform()->InverseTransformPoint({100.0f, 70.0f}), {10.0f, 0.0f});

  // Moving an ancestor moves the cached world placement of the whole subtree.
  parent->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // GetPosition was already read under the old parent position, so a stale cache would still
  // answer (100, 70, 3).
  ExpectNear(t->GetPosition(), {0.0f, 20.0f, 2.0f});

  // World setters run the chain backwards: with the parent at the origin, (-40, 0) turns back 90
  // degrees to (0, 40) and halves to (0, 20).
  t->SetPosition({-40.0f, 0.0f, 5.0f});
  ExpectNear(t->GetLocalPosition(), {0.0f, 20.0f, 5.0f});
  t->SetRotation(0.0f);
  EXPECT_NEAR(t->GetLocalRotation(), -90.0f, kTolerance);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
  for (bool worldPositionStays : {true, false}) {
    Engine::Instance().Reset();
    GameObject* parent = MakeTurnedParent();
    GameObject* item = GameObject::Create("Item");
    Transform* t = item->GetTransform();
    t->SetLocalPosition({100.0f, 70.0f, 4.0f});
    t->SetLocalRotation(100.0f);
    t->SetLocalScale({4.0f, 2.0f, 1.0f});

    item->SetParent(parent, worldPositionStays);
    if (worldPositionStays) {
      ExpectNear(t->GetPosition(), {100.0f, 70.0f, 4.0f});
      EXPECT_NEAR(t->GetRotation(), 100.0f, kTolerance);
      ExpectNear(t->GetLossyScale(), {4.0f, 2.0f, 1.0f});
      // The item sits (0, 20) from the parent, which turns back to (20, 0) and halves to (10, 0);
      // depth is 4 - 1 = 3.
      ExpectNear(t->GetLocalPosition(), {10.0f, 0.0f, 3.0f});
      EXPECT_NEAR(t->GetLocalRotation(), 10.0f, kTolerance);
      ExpectNear(t->GetLocalScale(), {2.0f, 1.0f, 1.0f});
    } else {
      ExpectNear(t->GetLocalPosition(), {100.0f, 70.0f, 4.0f});
      // The untouched local values are now read in the parent's space: (100, 70) doubles to (200,
      // 140) and turns to (-140, 200).
      ExpectNear(t->GetPosition(), {100.0f - 140.0f, 50.0f + 200.0f, 5.0f});
      EXPECT_NEAR(t->GetRotation(), 190.0f, kTolerance);
      ExpectNear(t->GetLossyScale(), {8.0f, 4.0f, 1.0f});
    }
  }
}

TEST_F(TransformTest, RectTransformRectFollowsPivotAndWorldPlacement) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  GameObject* panel = GameObject::Create("Panel", canvas);
  RectTransform* rect = panel->GetRectTransform();
  rect->SetSize({100.0f, 40.0f});
  rect->SetPivot({0.0f, 1.0f});
  rect->SetAnchoredPosition({10.0f, 20.0f});

  const Rect local = rect->GetRect();
  // The rect is relative to the pivot. Pivot (0, 1) is the top left corner, so x starts at 0 and y
  // at -40.
  EXPECT_EQ(local, Rect(0.0f, -40.0f, 100.0f, 40.0f));
  const auto corners = rect->GetWorldCorners();
  // Corner 0 is the minimum and corner 2 the maximum: (10, 20 - 40) and (110, 20), each doubled by
  // the canvas.
  ExpectNear(corners[0], {20.0f, -40.0f});
  ExpectNear(corners[2], {220.0f, 40.0f});
  const Rect world = rect->GetWorldRect();
  ExpectNear(world.Min(), {20.0f, -40.0f});
  ExpectNear(world.Size(), {200.0f, 80.0f});
  EXPECT_TRUE(rect->ContainsWorldPoint({100.0f, 0.0f}));
  EXPECT_FALSE(rect->ContainsWorldPoint({10.0f, 0.0f}));

  rect->SetLocalRotation(90.0f);
  // Turned about its pivot at world (20, 40), the panel covers x 20 to 100 and y 40 to 240.
  EXPECT_TRUE(rect->ContainsWorldPoint({40.0f, 100.0f}));
  EXPECT_FALSE(rect->ContainsWorldPoint({100.0f, 0.0f}));

  // A zero scale cannot be inverted, so even the point onto which the panel collapses counts as
  // outside.
  canvas->GetTransform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  EXPECT_FALSE(rect->ContainsWorldPoint({0.0f, 0.0f}));
}

TEST_F(TransformTest, DestroyingAnObjectKillsTweensOnItsTransformAndComponents) {
  GameObject* doomed = GameObject::Create("Doomed");
  GameObject* child = GameObject::Create("Child", doomed);
  GameObject* survivor = GameObject::Create("Survivor");
  auto* probe = child->AddComponent<Probe>("p");
  for (Transform* t : {doomed->GetTransform(), survivor->GetTransform()}) {
    Tween::To(
        t, [t] { return t->GetLocalPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, Vec3{10.0f, 0.0f, 0.0f},
        5.0f);
  }
  Tween::To(
      probe, [] { return 0.0f; }, [](float) {}, 1.0f, 5.0f);
  Tween::To(
      doomed, [] { return 0.0f; }, [](float) {}, 1.0f, 5.0f);
  Step();
  // Four targets: two transforms, the child's component and the doomed object itself. Five seconds
  // far outlast the 0.1 second steps, so no tween ends by finishing.
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 4);
  GameObject::Destroy(doomed);
  Step();
  // Destroying the parent also ends the tween on its child's component. The transform setters hold
  // raw pointers, so a tween must not outlive its target.
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
  EXPECT_TRUE(TweenManager::Instance().IsTweening(survivor->GetTransform()));
}

}  // namespace
}  // namespace wf::test
