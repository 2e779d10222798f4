/*
 * Moves a content rectangle behind a viewport by drag, wheel, glide or a position set in code.
 * Each of these goes through MoveContent, then Clamp, which closes gaps at the edges, then
 * RaiseIfMoved, which tells listeners. Limits and velocity are worked out in the viewport's local
 * space, and MoveContent alone converts to the space of the content's parent. During a drag Update
 * measures the velocity that carries the glide after release.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace wf {
namespace {

// Below this speed (viewport units per second) a glide stops.
constexpr float kRestSpeed = 1.0f;

// How far content spanning [contentMin, contentMax] must move to cover the view without a gap;
// content that fits is aligned with the view's max edge (alignMax) or its min edge.
float ClampAxis(float contentMin, float contentMax, float viewMin, float viewMax, bool alignMax) {
  const float contentSize = contentMax - contentMin;
  const float viewSize = viewMax - viewMin;
  if (contentSize <= viewSize) return alignMax ? viewMax - contentMax : viewMin - contentMin;
  // Content larger than the view can leave a gap on one side only. Content from 10 to 310 in a
  // view from 0 to 200 has to move by -10; from -150 to 150 it has to move by 50.
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0.0f;
}

}  // namespace

RectTransform* ScrollRect::GetViewport() const {
  if (RectTransform* own = viewport.Get()) return own;
  return GetRectTransform();
}

std::array<Vec2, 4> ScrollRect::GetViewportWorldCorners() const {
  const RectTransform* view = GetViewport();
  return view != nullptr ? view->GetWorldCorners() : std::array<Vec2, 4>{};
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* box = content.Get();
  const RectTransform* view = GetViewport();
  if (box == nullptr || view == nullptr) return {};
  const std::array<Vec2, 4> corners = box->GetWorldCorners();
  Vec2 low = view->InverseTransformPoint(corners[0]);
  Vec2 high = low;
  // Takes the extremes of all four corners, because content that is rotated or flipped against the
  // viewport has no fixed lowest corner.
  for (const Vec2& corner : corners) {
    const Vec2 p = view->InverseTransformPoint(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return Rect::FromMinMax(low, high);
}

Vec2 ScrollRect::ContentPositionInViewport() const {
  const RectTransform* box = content.Get();
  const RectTransform* view = GetViewport();
  if (box == nullptr || view == nullptr) return {};
  return view->InverseTransformPoint(box->GetPosition().XY());
}

Vec2 ScrollRect::ClampOffset() const {
  const RectTransform* view = GetViewport();
  if (content.Get() == nullptr || view == nullptr) return {};
  const Rect bounds = ContentBounds();
  const Rect area = view->GetRect();
  Vec2 offset;
  if (horizontal) offset.x = ClampAxis(bounds.XMin(), bounds.XMax(), area.XMin(), area.XMax(), false);
  if (vertical) offset.y = ClampAxis(bounds.YMin(), bounds.YMax(), area.YMin(), area.YMax(), true);
  return offset;
}

void ScrollRect::MoveContent(Vec2 delta) {
  RectTransform* box = content.Get();
  const RectTransform* view = GetViewport();
  if (box == nullptr || view == nullptr) return;
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  // The step goes from viewport to world to the parent's space, since the local position is
  // measured there. Without this, a scaled parent would make the content run ahead of the pointer
  // or lag behind.
  Vec2 local = view->TransformVector(delta);
  if (const Transform* parent = box->GetParentTransform()) local = parent->InverseTransformVector(local);
  box->SetLocalPosition(box->GetLocalPosition() + Vec3(local));
}

void ScrollRect::Clamp() {
  const Vec2 offset = ClampOffset();
  // A correction means the content has reached an edge, so the glide ends on that axis and may go
  // on along the other.
  if (offset.x != 0.0f) velocity.x = 0.0f;
  if (offset.y != 0.0f) velocity.y = 0.0f;
  MoveContent(offset);
}

Vec2 ScrollRect::GetNormalizedPosition() const {
  const RectTransform* view = GetViewport();
  if (content.Get() == nullptr || view == nullptr) return {0.0f, 1.0f};
  const Rect bounds = ContentBounds();
  const Rect area = view->GetRect();
  // Content that fits reports the left and top ends, matching how ClampOffset aligns it.
  Vec2 result{0.0f, 1.0f};
  if (bounds.width > area.width) result.x = (area.XMin() - bounds.XMin()) / (bounds.width - area.width);
  // 1 is the top and 0 the bottom: with a view from 0 to 200 and content 600 high, a lower edge at
  // -400 gives 400 / 400 = 1.
  if (bounds.height > area.height) result.y = (area.YMin() - bounds.YMin()) / (bounds.height - area.height);
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  const RectTransform* view = GetViewport();
  if (content.Get() == nullptr || view == nullptr) return;
  // Otherwise a running glide would carry the content away from the requested position.
  velocity = {};
  const Rect bounds = ContentBounds();
  const Rect area = view->GetRect();
  Vec2 delta;
  if (bounds.width > area.width) {
    const float wanted = area.XMin() - std::clamp(position.x, 0.0f, 1.0f) * (bounds.width - area.width);
    delta.x = wanted - bounds.XMin();
  }
  if (bounds.height > area.height) {
    const float wanted = area.YMin() - std::clamp(position.y, 0.0f, 1.0f) * (bounds.height - area.height);
    delta.y = wanted - bounds.YMin();
  }
  MoveContent(delta);
  Clamp();
  RaiseIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, GetNormalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({GetNormalizedPosition().x, y}); }

void ScrollRect::RaiseIfMoved() {
  const Vec2 now = GetNormalizedPosition();
  if (now == lastNormalized) return;
  // Stored before raising, so a listener that sets the same position again does not set off
  // another event.
  lastNormalized = now;
  onValueChanged.Raise(now);
}

void ScrollRect::Update() {
  if (content.Get() == nullptr) return;
  // Scrolling is part of the interface, so it runs on unscaled time: a paused game still scrolls.
  const float dt = Time::UnscaledDeltaTime();
  if (!dragging && (velocity.x != 0.0f || velocity.y != 0.0f)) {
    MoveContent(velocity * dt);
    // The power of dt makes the slowdown independent of frame rate: at a rate of 0.25, half a
    // second halves the speed, in however many frames.
    velocity *= std::pow(decelerationRate, dt);
    if (std::abs(velocity.x) < kRestSpeed) velocity.x = 0.0f;
    if (std::abs(velocity.y) < kRestSpeed) velocity.y = 0.0f;
  }
  Clamp();
  const Vec2 position = ContentPositionInViewport();
  // Needs a position from an earlier frame and a dt above zero, as the speed is distance divided
  // by time.
  if (dragging && inertia && hasPrevious && dt > 0.0f) {
    const Vec2 frameVelocity = (position - previousPosition) / dt;
    // Blends in part of each frame's speed, 20% at dt = 0.02, so that one jerky frame does not
    // decide the glide. The cap at 1 prevents overshoot on long frames.
    velocity = Vec2::Lerp(velocity, frameVelocity, std::min(dt * 10.0f, 1.0f));
  }
  previousPosition = position;
  hasPrevious = true;
  RaiseIfMoved();
}

void ScrollRect::OnDisable() {
  // Drag events that still arrive after this are ignored until a new drag begins.
  dragging = false;
  velocity = {};
}

// Stops a running glide before any drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData&) {
  dragging = true;
  velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  const RectTransform* view = GetViewport();
  if (!dragging || view == nullptr) return;
  const GameObject& viewObject = *view->GetGameObject();
  const Vec2 now = EventSystem::DesignToLocal(viewObject, eventData.position);
  const Vec2 before = EventSystem::DesignToLocal(viewObject, eventData.position - eventData.delta);
  // Only the difference of the two converted points is used, so the viewport's own position
  // cancels out.
  MoveContent(now - before);
  Clamp();
  RaiseIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging = false;
  // With inertia the velocity measured by Update is kept and drives the glide from here.
  if (!inertia) velocity = {};
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  Vec2 move;
  const Vec2 notches = eventData.scrollDelta;
  if (vertical && !horizontal) {
    // With a single scroll axis the stronger wheel direction drives it, so either wheel works.
    // Wheel up (y = 1) moves the content down and shows what lies above.
    move.y = -(std::abs(notches.x) > std::abs(notches.y) ? notches.x : notches.y);
  } else if (horizontal && !vertical) {
    // Here wheel up moves the content to the right, back towards its left end.
    move.x = std::abs(notches.y) > std::abs(notches.x) ? notches.y : -notches.x;
  } else {
    move = {-notches.x, -notches.y};
  }
  velocity = {};
  MoveContent(move * scrollSensitivity);
  Clamp();
  RaiseIfMoved();
}

}  // namespace wf
