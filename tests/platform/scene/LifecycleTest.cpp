/*
 * Records the hooks that components receive and compares their exact order with what each frame,
 * activation or destruction should cause. Probes append to a shared call list, and TakeCalls
 * returns it and empties it, so each check sees just the calls since the previous one. Awake and
 * OnEnable run as soon as a component becomes active, Start and Update run inside Step, and
 * destroyed objects are taken down at the end of that same Step. Many tests call TakeCalls once
 * after setup to throw away the early calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/scene/Scene.h"
#include "platform/services/Log.h"
#include "tests/platform/scene/SceneTestSupport.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lets a test run its own code in the middle of a frame's updates. The callback may be left empty,
// and the check before the call matters because invoking an empty std::function throws.
class Spawner : public Component {
 public:
  std::function<void(Spawner&)> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
};

using LifecycleTest = SceneTest;

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
  GameObject* object = GameObject::Create("A");
  object->AddComponent<Probe>("a");
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "a.Update"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Update"));
  GameObject::Destroy(object);
  Step();
  // Destroy only marks the object, so it gets one more Update before the frame ends and takes it
  // down.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Update", "a.OnDisable", "a.OnDestroy"));
  Step();
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(LifecycleTest, StartsOfAFrameAllRunBeforeItsUpdatesInCreationOrder) {
  GameObject* first = GameObject::Create("First");
  first->AddComponent<Probe>("a");
  GameObject::Create("Second")->AddComponent<Probe>("b");
  // Attached to First after Second already has its probe, so the two possible orders differ: by
  // component creation it is a, b, c, while going object by object would give a, c, b.
  first->AddComponent<Probe>("c");
  TakeCalls();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update"));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsAndUpdatesFromTheNextFrame) {
  auto* spawner = GameObject::Create("Spawner")->AddComponent<Spawner>();
  spawner->onUpdate = [](Spawner& self) {
    self.GetGameObject()->AddComponent<Probe>("late");
    // Dropping the callback limits the spawner to one probe, so the second frame shows that
    // probe's calls alone.
    self.onUpdate = nullptr;
  };
  Step();
  // Awake and OnEnable run inside AddComponent, but this frame's starts are already over, so Start
  // and the first Update wait for the next step.
  EXPECT_THAT(TakeCalls(), ElementsAre("late.Awake", "late.OnEnable"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("late.Start", "late.Update"));
}

TEST_F(LifecycleTest, ComponentMadeByAPostedCallbackStartsInThatFrame) {
  // Posted callbacks run ahead of the frame's starts, which is why this probe gets all four calls
  // in one step, unlike one made during an update.
  Engine::Instance().Post([] { GameObject::Create("Posted")->AddComponent<Probe>("p"); });
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update"));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveObjectWakesWhenTheObjectIsActivated) {
  GameObject* object = GameObject::Create("Hidden");
  object->SetActive(false);
  object->AddComponent<Probe>("h");
  Step(2);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  object->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("h.Awake", "h.OnEnable"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("h.Start", "h.Update"));
  // Switching off and on again repeats OnDisable and OnEnable, but Awake and Start run just once
  // in a component's life.
  object->SetActive(false);
  object->SetActive(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("h.OnDisable", "h.OnEnable", "h.Update"));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForItsEnabling) {
  GameObject* object = GameObject::Create("A");
  auto* probe = object->AddComponent<Probe>("a");
  // The probe was already awake and enabled on attachment, so disabling it gives OnDisable. Its
  // Start has not run yet and stays pending until it is enabled again.
  probe->SetEnabled(false);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
  EXPECT_FALSE(probe->IsActiveAndEnabled());
  probe->SetEnabled(true);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.OnEnable", "a.Start", "a.Update"));
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchyParentsFirst) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  GameObject* grandchild = GameObject::Create("Grandchild", child);
  GameObject* off = GameObject::Create("Off", root);
  root->AddComponent<Probe>("root");
  child->AddComponent<Probe>("child");
  grandchild->AddComponent<Probe>("grand");
  off->SetActive(false);
  // Attached to an object that is itself switched off, so this probe never wakes, and none of the
  // lists below contain it.
  off->AddComponent<Probe>("off");
  TakeCalls();

  root->SetActive(false);
  EXPECT_THAT(TakeCalls(), ElementsAre("root.OnDisable", "child.OnDisable", "grand.OnDisable"));
  EXPECT_FALSE(grandchild->IsActiveInHierarchy());
  // Switching off an ancestor leaves the object's own flag alone, which is what lets it come back
  // when the ancestor does.
  EXPECT_TRUE(grandchild->IsActiveSelf());

  // Nothing is recorded here because child is already inactive through root. Its own flag now
  // holds it back, so turning root on wakes root alone, and grand follows only once child is on
  // again.
  child->SetActive(false);
  root->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("root.OnEnable"));
  child->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("child.OnEnable", "grand.OnEnable"));
  EXPECT_FALSE(off->IsActiveInHierarchy());
}

TEST_F(LifecycleTest, ReparentingFollowsTheNewParentsActivation) {
  GameObject* park = GameObject::Create("Park");
  park->SetActive(false);
  GameObject* layer = GameObject::Create("Layer");
  GameObject* item = GameObject::Create("Item", layer);
  item->AddComponent<Probe>("item");
  TakeCalls();

  // Parking: deactivate, then move under the inactive park.
  item->SetActive(false);
  item->SetParent(park);
  // There is a single OnDisable, from SetActive; the move adds none because the item was already
  // inactive.
  EXPECT_THAT(TakeCalls(), ElementsAre("item.OnDisable"));

  // Taking out: activate (still inactive under the park), then move under an active parent.
  item->SetActive(true);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(item->IsActiveInHierarchy());
  item->SetParent(layer);
  EXPECT_THAT(TakeCalls(), ElementsAre("item.OnEnable"));
  EXPECT_TRUE(item->IsActiveInHierarchy());

  // An active object moved under an inactive parent goes dark with it.
  item->SetParent(park);
  EXPECT_THAT(TakeCalls(), ElementsAre("item.OnDisable"));
}

TEST_F(LifecycleTest, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* doomed = GameObject::Create("Doomed", parent);
  GameObject* child = GameObject::Create("Child", doomed);
  GameObject* hidden = GameObject::Create("Hidden", doomed);
  hidden->SetActive(false);
  hidden->AddComponent<Probe>("hidden");
  child->AddComponent<Probe>("child");
  auto* probe = doomed->AddComponent<Probe>("doomed");
  // The raw pointers dangle once the frame has taken the objects down, so after Step the test
  // relies on these references, which turn empty at that point.
  ObjectRef<GameObject> objectRef(doomed);
  ObjectRef<Probe> probeRef(probe);
  ObjectRef<GameObject> childRef(child);
  TakeCalls();

  // Destroys a parent, then its child, then the parent again, to show that overlapping requests
  // still run each OnDisable and OnDestroy once.
  GameObject::Destroy(doomed);
  GameObject::Destroy(child);
  GameObject::Destroy(doomed);
  EXPECT_TRUE(doomed->IsDestroyed());
  EXPECT_EQ(parent->GetChildCount(), 1);
  // Until the frame ends a doomed object is flagged as destroyed, yet it remains in the tree and
  // can still be found.
  EXPECT_EQ(GameObject::Find("Doomed"), doomed);
  EXPECT_EQ(objectRef.Get(), doomed);
  EXPECT_EQ(probeRef.Get(), probe);

  Step();
  // Starts and updates follow the order of attachment, child before doomed, while the takedown
  // goes from parent to child, with every OnDisable before the first OnDestroy. The hidden probe
  // never woke, so it gets no OnDestroy either.
  EXPECT_THAT(TakeCalls(), ElementsAre("child.Start", "doomed.Start", "child.Update", "doomed.Update",
                                       "doomed.OnDisable", "child.OnDisable", "doomed.OnDestroy",
                                       "child.OnDestroy"));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(probeRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(parent->GetChildCount(), 0);
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
  EXPECT_EQ(Scene::Instance().GetObjectCount(), 1u);
}

TEST_F(LifecycleTest, ObjectsMadeUnderADyingObjectByItsCallbacksDieWithIt) {
  class MakesChildOnDestroy : public Component {
   public:
    void OnDestroy() override {
      // Adds to the tree while it is being taken down. The new object has to go in the same step,
      // leaving an object count of zero, and its probe must not even wake, so the call list stays
      // empty.
      made = GameObject::Create("LateChild", GetGameObject());
      made->AddComponent<Probe>("late");
    }
    GameObject* made = nullptr;
  };
  GameObject* doomed = GameObject::Create("Doomed");
  auto* maker = doomed->AddComponent<MakesChildOnDestroy>();
  GameObject::Destroy(doomed);
  Step();
  EXPECT_NE(maker, nullptr);
  EXPECT_EQ(Scene::Instance().GetObjectCount(), 0u);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(LifecycleTest, DestroyingARootRemovesItFromTheRootsAndClearEmptiesTheScene) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  GameObject::Create("C", b)->AddComponent<Probe>("c");
  GameObject::Destroy(a);
  Step();
  EXPECT_THAT(Scene::Instance().GetRootObjects(), ElementsAre(b));
  TakeCalls();
  Scene::Instance().Clear();
  // Clear takes everything down at once, without waiting for a step as Destroy does.
  EXPECT_THAT(TakeCalls(), ElementsAre("c.OnDisable", "c.OnDestroy"));
  EXPECT_EQ(Scene::Instance().GetObjectCount(), 0u);
  EXPECT_THAT(Scene::Instance().GetRootObjects(), IsEmpty());
}

TEST_F(LifecycleTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> errors;
  Log::SetStderrEnabled(false);
  Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // Created before the "After" probe, so the exception comes first in the update order and the
  // later probe shows that the loop carried on.
  auto* thrower = GameObject::Create("Thrower")->AddComponent<Spawner>();
  thrower->onUpdate = [](Spawner&) { throw std::runtime_error("boom"); };
  GameObject::Create("After")->AddComponent<Probe>("after");
  TakeCalls();
  Step();
  // The sink holds a reference to the local errors list, so it is removed before the test can
  // return, including through the ASSERT below.
  Log::SetSink(nullptr);
  Log::SetStderrEnabled(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("after.Start", "after.Update"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  // The logged line has to carry the name of the object as well as the exception's text, so the
  // failing component can be found.
  EXPECT_NE(errors[0].find("Thrower"), std::string::npos);
}

}  // namespace
}  // namespace wf::test
