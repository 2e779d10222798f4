#pragma once
// A value in [minValue, maxValue] picked along a track: the slider object's own rectangle. A
// press on the track jumps the value to the pointer, a press on the handle keeps the handle
// where it was grabbed, and dragging follows the pointer from the first movement. SetValue from
// code and pointer input both raise onValueChanged when the value really changes.
//
// The visuals are children of the slider: fillRect is stretched from the track's start to the
// value (its other size is kept), handleRect is placed at the value.
#include "platform/event/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Selectable.h"

namespace wf {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  ObjectRef<RectTransform> fillRect;
  ObjectRef<RectTransform> handleRect;
  Event<float> onValueChanged;

  float GetMinValue() const { return minValue; }
  float GetMaxValue() const { return maxValue; }
  // Sets both bounds (swapped when given in the wrong order) and clamps the value into them.
  void SetRange(float min, float max);
  bool GetWholeNumbers() const { return wholeNumbers; }
  // Rounds the value (and every later one) to whole numbers.
  void SetWholeNumbers(bool value);
  SliderDirection GetDirection() const { return direction; }
  void SetDirection(SliderDirection value);

  float GetValue() const { return value; }
  // Clamped to the range (and rounded for whole numbers) first.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  // The value as a fraction of the range, 0 at minValue.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void Start() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float newValue, bool notify);
  float Sanitize(float newValue) const;
  // The fraction of the track under a design point, with the grab offset applied.
  float FractionAt(Vec2 design) const;
  bool Vertical() const;
  bool Reversed() const;
  void UpdateVisuals();

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  float value = 0.0f;
  // Distance along the track from the pointer to the handle's centre at the press.
  float grabOffset = 0.0f;
};

}  // namespace wf
