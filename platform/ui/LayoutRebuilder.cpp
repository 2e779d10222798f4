/*
 * Walks a subtree from the top down to size and place it, and answers what layout code asks about
 * a single object: its preferred size, whether its parent places it, and whether a group stands
 * above it. The answers are read from the components on each call and nothing is cached.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace wf {
namespace {

void Visit(GameObject& object) {
  if (!object.IsActiveInHierarchy()) return;
  for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
    if (fitter->IsEnabled()) fitter->Apply();
  }
  // Fitters have run by now, so the children are placed inside the object's new rectangle.
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->IsEnabled()) group->ArrangeChildren();
  }
  // Children come last: the groups above may just have changed their rectangles, and their own
  // groups lay out inside those.
  for (GameObject* child : object.GetChildren()) Visit(*child);
}

}  // namespace

void LayoutRebuilder::Rebuild(GameObject& root) { Visit(root); }

Vec2 LayoutRebuilder::PreferredSizeOf(const GameObject& object) {
  const RectTransform* rect = object.GetRectTransform();
  Vec2 size = rect != nullptr ? rect->GetSize() : Vec2{};
  struct Entry {
    int priority;
    int order;
    ILayoutElement* element;
  };
  std::vector<Entry> entries;
  int order = 0;
  for (const auto& component : object.GetAllComponents()) {
    auto* element = dynamic_cast<ILayoutElement*>(component.get());
    if (element != nullptr && component->IsEnabled()) entries.push_back({element->GetLayoutPriority(), order, element});
    ++order;
  }
  // Applied from the weakest to the strongest, so that the strongest opinion stands.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // On equal priority the component listed first is applied last and wins. No two entries share
    // an order, so the unstable std::sort still gives one fixed result.
    return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
  });
  for (const Entry& entry : entries) {
    const Vec2 wanted = entry.element->GetPreferredSize();
    if (wanted.x >= 0.0f) size.x = wanted.x;
    if (wanted.y >= 0.0f) size.y = wanted.y;
  }
  return size;
}

bool LayoutRebuilder::TakesPartInLayout(const GameObject& object) {
  if (!object.IsActiveInHierarchy() || object.GetRectTransform() == nullptr) return false;
  for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
    if (element->IsEnabled() && element->ignoreLayout) return false;
  }
  return true;
}

bool LayoutRebuilder::IsLayoutRoot(const GameObject& object) {
  // Checks every ancestor, not just the parent: a plain object between two groups does not make
  // the lower one a root.
  for (const GameObject* above = object.GetParent(); above != nullptr; above = above->GetParent()) {
    for (const LayoutGroup* group : above->GetComponents<LayoutGroup>()) {
      if (group->IsEnabled()) return false;
    }
  }
  return true;
}

}  // namespace wf
