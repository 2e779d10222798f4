#pragma once
// Sizes its object to its preferred size (from its layout group, its text or a LayoutElement)
// along the chosen axes; the pivot stays put, so content with its pivot at the top grows down.
#include "platform/scene/Component.h"

namespace wf {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Sizes the object now.
  void Apply();

  void Update() override;
};

}  // namespace wf
