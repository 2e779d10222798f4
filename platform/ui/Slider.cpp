/*
 * Keeps one value in a range and maps it to and from positions along the slider's own rectangle.
 * Value setters, presses on the track and drags end in Set, which sanitizes the value and, if it
 * changed, redraws and then notifies. FractionAt turns a pointer position into a fraction of the
 * track, and UpdateVisuals goes the other way for the fill and the handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace wf {

void Slider::SetRange(float min, float max) {
  if (min > max) std::swap(min, max);
  minValue = min;
  maxValue = max;
  Set(value, true);
  // Needed besides Set, which returns early when the value is unchanged although its fraction
  // moved: 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wanted) {
  wholeNumbers = wanted;
  Set(value, true);
  UpdateVisuals();
}

void Slider::SetDirection(SliderDirection wanted) {
  direction = wanted;
  UpdateVisuals();
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::GetNormalizedValue() const {
  return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

float Slider::Sanitize(float newValue) const {
  // std::clamp lets NaN through, and NaN never equals itself, so Set would take each such call for
  // a change.
  if (std::isnan(newValue)) return minValue;
  float result = std::clamp(newValue, minValue, maxValue);
  if (wholeNumbers) result = std::round(result);
  return result;
}

void Slider::Set(float newValue, bool notify) {
  const float sanitized = Sanitize(newValue);
  if (sanitized == value) return;
  value = sanitized;
  UpdateVisuals();
  // Raised last, so listeners find the new value and the moved visuals; a listener that sets the
  // same value again stops at the check above.
  if (notify) onValueChanged.Raise(value);
}

void Slider::Start() { UpdateVisuals(); }

bool Slider::Vertical() const {
  return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::FractionAt(Vec2 design) const {
  const RectTransform* track = GetRectTransform();
  if (track == nullptr) return GetNormalizedValue();
  const Rect rect = track->GetRect();
  const Vec2 local = EventSystem::DesignToLocal(*GetGameObject(), design);
  const float along = (Vertical() ? local.y : local.x) + grabOffset;
  const float start = Vertical() ? rect.YMin() : rect.XMin();
  const float length = Vertical() ? rect.height : rect.width;
  if (length <= 0.0f) return GetNormalizedValue();
  // On a track from -100 to 100, a pointer at 40 with offset 10 gives (50 + 100) / 200 = 0.75, or
  // 0.25 when reversed.
  const float fraction = std::clamp((along - start) / length, 0.0f, 1.0f);
  return Reversed() ? 1.0f - fraction : fraction;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  grabOffset = 0.0f;
  const RectTransform* handle = handleRect.Get();
  // The handle's local matrix spans one level, so the handle is hit-tested in slider space only as
  // a direct child.
  if (handle != nullptr && handle->GetGameObject()->IsActiveInHierarchy() &&
      handle->GetGameObject()->GetParent() == GetGameObject()) {
    const Vec2 local = EventSystem::DesignToLocal(*GetGameObject(), eventData.position);
    const Affine2D handleMatrix = handle->LocalMatrix();
    if (handle->GetRect().Contains(handleMatrix.Inverse().Apply(local))) {
      const Vec2 centre = handleMatrix.Apply(handle->GetRect().Center());
      // Handle centre 50 and pointer 44 give 6; FractionAt adds it back, so the first drag event
      // does not make the handle jump.
      grabOffset = Vertical() ? centre.y - local.y : centre.x - local.x;
      return;
    }
  }
  SetNormalizedValue(FractionAt(eventData.position));
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (!IsInteractable()) return;
  SetNormalizedValue(FractionAt(eventData.position));
}

void Slider::UpdateVisuals() {
  const RectTransform* track = GetRectTransform();
  if (track == nullptr) return;
  const Rect rect = track->GetRect();
  const float fraction = GetNormalizedValue();
  const bool vertical = Vertical();
  const float length = vertical ? rect.height : rect.width;
  const float start = vertical ? (Reversed() ? rect.YMax() : rect.YMin()) : (Reversed() ? rect.XMax() : rect.XMin());
  const float sign = Reversed() ? -1.0f : 1.0f;
  // At fraction 0.25 on a track from -100 to 100, LeftToRight ends at -50 and fills -100 to -50;
  // RightToLeft starts at 100, ends at 50 and fills 50 to 100.
  const float end = start + sign * fraction * length;

  if (RectTransform* fill = fillRect.Get()) {
    Vec2 size = fill->GetSize();
    Vec3 position = fill->GetLocalPosition();
    const Vec2 pivot = fill->GetPivot();
    const float extent = fraction * length;
    const float low = std::min(start, end);
    if (vertical) {
      size.y = extent;
      position.y = low + pivot.y * extent;
    } else {
      size.x = extent;
      // The local position is where the pivot sits: a fill from -100 to -50 with pivot 0.5 is
      // placed at -75.
      position.x = low + pivot.x * extent;
    }
    fill->SetSize(size);
    fill->SetLocalPosition(position);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec3 position = handle->GetLocalPosition();
    if (vertical) {
      position.y = end;
    } else {
      position.x = end;
    }
    handle->SetLocalPosition(position);
  }
}

}  // namespace wf
