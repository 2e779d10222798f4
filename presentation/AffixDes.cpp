/*
 * Measures the label's text, then sizes the label and the box around it in one call.
 */
#include "presentation/AffixDes.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

void AffixDes::SetText(std::string_view text) {
  if (label == nullptr) return;
  label->SetText(text);
  const wf::Vec2 textSize = label->GetPreferredSize(maxWidth - 2.0f * padding);
  // std::clamp needs minWidth not above maxWidth; with the defaults, text 100 wide becomes 168, in
  // a box 220 wide.
  const wf::Vec2 inner{std::clamp(textSize.x, minWidth - 2.0f * padding, maxWidth - 2.0f * padding), textSize.y};
  const wf::Vec2 box = inner + wf::Vec2(2.0f * padding, 2.0f * padding);
  if (wf::RectTransform* rect = GetRectTransform()) rect->SetSize(box);
  if (wf::RectTransform* labelRect = label->GetRectTransform()) labelRect->SetSize(inner);
}
