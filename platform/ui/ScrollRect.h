#pragma once
// A scroll view: content larger than its viewport, moved by dragging and by the wheel, and kept
// inside it (clamped: the content never leaves a gap at an edge; content smaller than the
// viewport sits at its top-left). After a drag the content glides on and slows down (inertia).
//
// onValueChanged carries the normalized position whenever the content has moved: x from 0 (left
// edge shown) to 1 (right edge), y from 0 (bottom shown) to 1 (top shown). It is raised from the
// drag and wheel handlers and from Update (the first one, gliding, clamping after the content
// changed size).
#include <array>

#include "platform/event/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IScrollHandler.h"

namespace wf {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  // The moving object; usually a child of the viewport.
  ObjectRef<RectTransform> content;
  // The visible area; the scroll view's own rectangle when not set.
  ObjectRef<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Fraction of the glide speed kept after one second.
  float decelerationRate = 0.135f;
  // Design units per wheel notch.
  float scrollSensitivity = 60.0f;
  Event<Vec2> onValueChanged;

  Vec2 GetNormalizedPosition() const;
  // Moves the content so that the given fraction is shown (clamped to [0, 1]); stops gliding.
  void SetNormalizedPosition(Vec2 position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  // Glide speed in viewport units per second.
  Vec2 GetVelocity() const { return velocity; }
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragging; }

  // The viewport's corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetViewportWorldCorners() const;
  RectTransform* GetViewport() const;

  void Update() override;
  void OnDisable() override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 private:
  // The content's rectangle in viewport units.
  Rect ContentBounds() const;
  // How far the content must move (viewport units) to sit inside the viewport again.
  Vec2 ClampOffset() const;
  // Moves the content by a vector in viewport units, only along the scrolling axes.
  void MoveContent(Vec2 delta);
  void Clamp();
  void RaiseIfMoved();
  Vec2 ContentPositionInViewport() const;

  bool dragging = false;
  Vec2 velocity;
  Vec2 previousPosition;
  bool hasPrevious = false;
  Vec2 lastNormalized{-1.0f, -1.0f};
};

}  // namespace wf
