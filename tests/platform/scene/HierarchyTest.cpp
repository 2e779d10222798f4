/*
 * Builds small object trees and checks sibling order, parenting, lookups and templates against the
 * tree that should result. Order is compared through lists of names, while lookups compare
 * pointers, since several objects may share a name. Changes to parents and sibling order show at
 * once, but destruction needs a Step to take effect. The scene, the engine and the template
 * registry are shared instances, so what a test leaves in them matters to exact counts and lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"
#include "tests/platform/scene/SceneTestSupport.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;

using HierarchyTest = SceneTest;

// Keeps the order of the list, so a failed comparison prints readable names instead of addresses.
// The list must not hold null pointers.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> names;
  for (const GameObject* object : objects) names.push_back(object->GetName());
  return names;
}

// The target index counts positions after the child has been taken out: moving "a" from 0 to 2
// leaves b, c, d and puts it behind c, giving b, c, a, d. Targets outside the range are clamped,
// so 99 means last and -5 means first.
TEST_F(HierarchyTest, SiblingIndexMovesOneChildAndKeepsTheOthersInOrder) {
  struct Case {
    int from;
    int to;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {0, 2, {"b", "c", "a", "d"}}, {3, 0, {"d", "a", "b", "c"}}, {1, 1, {"a", "b", "c", "d"}},
      {1, 99, {"a", "c", "d", "b"}}, {2, -5, {"c", "a", "b", "d"}},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh tree, as the previous one has left its own objects in the scene.
    Engine::Instance().Reset();
    GameObject* parent = GameObject::Create("Parent");
    for (const char* name : {"a", "b", "c", "d"}) GameObject::Create(name, parent);
    GameObject* moved = parent->GetChild(c.from);
    moved->SetSiblingIndex(c.to);
    EXPECT_EQ(Names(parent->GetChildren()), c.order) << c.from << " -> " << c.to;
    // Reads the index back instead of comparing it with the requested one, because a clamped move
    // ends elsewhere: 99 becomes 3.
    EXPECT_EQ(parent->GetChild(moved->GetSiblingIndex()), moved);
  }
}

// Sibling indices are remembered between lookups: after any mix of moves, reparenting, new
// children and destruction every child still reports where it really is.
TEST_F(HierarchyTest, SiblingIndexStaysTrueThroughEveryKindOfChange) {
  // The fixed seed gives the same sequence of operations on every run, so a failing round can be
  // reproduced.
  std::mt19937 random(7);
  GameObject* left = GameObject::Create("Left");
  GameObject* right = GameObject::Create("Right");
  for (int i = 0; i < 12; ++i) GameObject::Create("c", i % 2 == 0 ? left : right);
  for (int round = 0; round < 300; ++round) {
    GameObject* parent = random() % 2 == 0 ? left : right;
    GameObject* other = parent == left ? right : left;
    const int count = parent->GetChildCount();
    // A side can run empty, which leaves no child to pick and would make the modulo divide by
    // zero.
    GameObject* child = count > 0 ? parent->GetChild(static_cast<int>(random() % count)) : nullptr;
    switch (random() % 5) {
      case 0:
        if (child != nullptr) child->SetSiblingIndex(static_cast<int>(random() % count));
        break;
      case 1:
        if (child != nullptr) child->SetParent(other);
        break;
      case 2:
        GameObject::Create("c", parent);
        break;
      case 3:
        GameObject::Destroy(child);
        // Destruction waits for the end of the frame; without this step the child would still be
        // counted among its siblings in the check below.
        Step();
        break;
      default:
        if (child != nullptr) child->SetAsLastSibling();
    }
    for (GameObject* side : {left, right}) {
      // Checks both sides after every operation, since a move between parents shifts the indices
      // in the old one and adds one in the new. ASSERT stops at the first wrong round, before
      // later changes can hide the cause.
      for (int i = 0; i < side->GetChildCount(); ++i) ASSERT_EQ(side->GetChild(i)->GetSiblingIndex(), i) << round;
    }
    ASSERT_EQ(right->GetSiblingIndex(), 1);
  }
}

TEST_F(HierarchyTest, RootsHaveSiblingOrderToo) {
  GameObject* a = GameObject::Create("a");
  GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  c->SetAsFirstSibling();
  a->SetAsLastSibling();
  // The roots go from a, b, c to c, a, b and then to c, b, a.
  EXPECT_THAT(Names(Scene::Instance().GetRootObjects()), ElementsAre("c", "b", "a"));
  EXPECT_EQ(a->GetSiblingIndex(), 2);
}

TEST_F(HierarchyTest, ReparentingMovesTheObjectLastUnderItsNewParent) {
  GameObject* left = GameObject::Create("Left");
  GameObject* right = GameObject::Create("Right");
  GameObject* item = GameObject::Create("Item", left);
  GameObject::Create("Other", right);
  item->SetParent(right);
  EXPECT_EQ(left->GetChildCount(), 0);
  EXPECT_THAT(Names(right->GetChildren()), ElementsAre("Other", "Item"));
  EXPECT_EQ(item->GetParent(), right);
  // A null parent turns the object into a root, again placed last, behind Left and Right.
  item->SetParent(nullptr);
  EXPECT_THAT(Names(Scene::Instance().GetRootObjects()), ElementsAre("Left", "Right", "Item"));
}

TEST_F(HierarchyTest, ReparentingUnderItsOwnDescendantIsRefused) {
  Log::SetStderrEnabled(false);
  GameObject* top = GameObject::Create("Top");
  GameObject* below = GameObject::Create("Below", top);
  // Accepting this would close a loop in which each object is the other's ancestor. Making an
  // object its own parent is refused for the same reason, and both calls leave the existing links
  // as they were.
  top->SetParent(below);
  top->SetParent(top);
  Log::SetStderrEnabled(true);
  EXPECT_EQ(top->GetParent(), nullptr);
  EXPECT_EQ(below->GetParent(), top);
}

TEST_F(HierarchyTest, FindsByNameTagPathAndComponent) {
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = GameObject::Create("Panel", root);
  GameObject* title = GameObject::Create("Title", panel);
  GameObject* hiddenTitle = GameObject::Create("Title", root);
  // Two objects are called "Title": an active one inside Panel and this inactive one directly
  // under Root. That tells apart the lookups that skip inactive objects from those that see them.
  hiddenTitle->SetActive(false);
  hiddenTitle->SetTag("Tip");
  title->SetTag("Tip");
  GameObject* second = GameObject::Create("Second");
  second->SetTag("Tip");
  auto* probe = hiddenTitle->AddComponent<Probe>("p");

  EXPECT_EQ(GameObject::Find("Title"), title);
  // Even with inactive objects included the deeper title wins, as it comes first both in creation
  // order and in a depth-first walk.
  EXPECT_EQ(Scene::Instance().Find("Title", true), title);
  EXPECT_EQ(GameObject::Find("Nothing"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Tip"), title);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Tip"), (std::vector<GameObject*>{title, second}));
  EXPECT_EQ(Scene::Instance().FindAllWithTag("Tip", true), (std::vector<GameObject*>{title, hiddenTitle, second}));
  EXPECT_EQ(root->FindChild("Panel/Title"), title);
  // A path is followed one direct child at a time, so a bare "Title" gives Root's own child,
  // though it is inactive, and not the one inside Panel.
  EXPECT_EQ(root->FindChild("Title"), hiddenTitle);
  EXPECT_EQ(root->FindChild("Panel/Missing"), nullptr);
  EXPECT_EQ(panel->FindDescendant("Title"), title);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), probe);
  // The search upward starts at the object itself, so it returns the object's own Transform and
  // not that of Root.
  EXPECT_EQ(hiddenTitle->GetComponentInParent<Transform>(), hiddenTitle->GetTransform());
  EXPECT_EQ(Scene::Instance().FindObjectOfType<Probe>(true), probe);
}

TEST_F(HierarchyTest, GetComponentFindsDerivedTypesInAttachmentOrder) {
  class Special : public Probe {
   public:
    Special() : Probe("special") {}
  };
  GameObject* object = GameObject::Create("Object");
  auto* plain = object->AddComponent<Probe>("plain");
  auto* special = object->AddComponent<Special>();
  // The base type matches both components and the first one attached is returned; asking for
  // Special skips the plain probe.
  EXPECT_EQ(object->GetComponent<Probe>(), plain);
  EXPECT_EQ(object->GetComponent<Special>(), special);
  EXPECT_EQ(object->GetComponents<Probe>(), (std::vector<Probe*>{plain, special}));
  EXPECT_EQ(object->GetComponent<Transform>(), object->GetTransform());
  EXPECT_EQ(object->GetComponent<RectTransform>(), nullptr);
}

TEST_F(HierarchyTest, UiObjectsAndTheirChildrenGetRectTransforms) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  // Made with plain Create, yet it gets a RectTransform because its parent has one. World has no
  // such parent and gets none.
  GameObject* button = GameObject::Create("Button", canvas);
  GameObject* world = GameObject::Create("World");
  EXPECT_NE(canvas->GetRectTransform(), nullptr);
  EXPECT_NE(button->GetRectTransform(), nullptr);
  EXPECT_EQ(world->GetRectTransform(), nullptr);
  EXPECT_EQ(button->GetComponent<RectTransform>(), button->GetRectTransform());
}

TEST_F(HierarchyTest, TemplatesBuildUnderTheGivenParentAndUnknownKeysGiveNothing) {
  TemplateRegistry& registry = TemplateRegistry::Instance();
  registry.Register("Card", [](GameObject* parent) {
    GameObject* card = GameObject::Create("Card", parent);
    GameObject::Create("Frame", card);
    return card;
  });
  registry.Register("Toast", [](GameObject* parent) { return GameObject::Create("OldToast", parent); });
  // Registering a key again replaces its builder, so Build gives "Toast" and not "OldToast", and
  // the key is listed once.
  registry.Register("Toast", [](GameObject* parent) { return GameObject::Create("Toast", parent); });
  GameObject* layer = GameObject::Create("Layer");

  GameObject* card = registry.Build("Card", layer);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetParent(), layer);
  EXPECT_NE(card->FindChild("Frame"), nullptr);
  EXPECT_NE(registry.Build("Card", layer), card);
  EXPECT_EQ(registry.Build("Toast", nullptr)->GetName(), "Toast");
  // The list is compared in full, so the shared registry must hold no other keys when this test
  // starts.
  EXPECT_THAT(registry.GetKeys(), ElementsAre("Card", "Toast"));
  EXPECT_TRUE(registry.Has("Card"));

  Log::SetStderrEnabled(false);
  EXPECT_FALSE(registry.Has("Missing"));
  EXPECT_EQ(registry.Build("Missing", layer), nullptr);
  Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace wf::test
