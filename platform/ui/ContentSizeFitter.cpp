/*
 * Resizes the object's rectangle to its preferred size, and on Update starts a layout rebuild when
 * the object is a layout root without an enabled layout group.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

namespace wf {

void ContentSizeFitter::Apply() {
  RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  const Vec2 preferred = LayoutRebuilder::PreferredSizeOf(*GetGameObject());
  Vec2 size = rect->GetSize();
  // An axis not set to PreferredSize keeps the size read above, so width and height can be fitted
  // independently.
  if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
  if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
  rect->SetSize(size);
}

void ContentSizeFitter::Update() {
  // A layout group on the same object runs the rebuild (fitter included) itself.
  for (const LayoutGroup* group : GetGameObject()->GetComponents<LayoutGroup>()) {
    if (group->IsEnabled()) return;
  }
  if (LayoutRebuilder::IsLayoutRoot(*GetGameObject())) LayoutRebuilder::Rebuild(*GetGameObject());
}

}  // namespace wf
