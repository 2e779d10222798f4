#pragma once
// The card's pointer handler. A press lifts the card, with every card lying on it, out of its
// stack and lights the stacks that would take it; dragging moves it after the pointer; the
// release drops it onto the nearest overlapping stack that accepts it, or leaves it where it is.
// A second click within _doubleClickTime opens the card's details.
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

class CardBase;

class CardDraggable : public wf::Component,
                      public wf::IPointerDownHandler,
                      public wf::IDragHandler,
                      public wf::IPointerUpHandler,
                      public wf::IPointerClickHandler {
 public:
  static constexpr wf::Vec2 kRestShadow{0.0f, -8.0f};
  static constexpr wf::Vec2 kLiftedShadow{0.0f, -38.0f};

  // Card position minus pointer position at the press.
  wf::Vec3 offset;
  bool isDragging = false;
  // The card ignores the pointer (during its spawn flight).
  bool disable = false;
  CardBase* currentCard = nullptr;
  float _doubleClickTime = 0.3f;
  double _lastClickTime = 0.0;
  // Local position at the press.
  wf::Vec3 originalPos;

  void OnPointerDown(wf::PointerEventData& eventData) override;
  void OnDrag(wf::PointerEventData& eventData) override;
  void OnPointerUp(wf::PointerEventData& eventData) override;
  void OnPointerClick(wf::PointerEventData& eventData) override { OnDoubleClick(eventData); }
  void OnDoubleClick(wf::PointerEventData& eventData);

  // Stacks the card onto the nearest accepting stack whose rectangle overlaps it (lower-left
  // corners compared, ties in allCards order); false when none accepts it.
  static bool Stacked(CardBase* card);
  void StopDrag();
  // Puts a dragged card back where it was pressed and ends the drag.
  void ForceStopDrag();
  // The card's pick-up and drop sound.
  void PlaySFX();

 private:
  // The pointer in the card area's coordinates.
  wf::Vec3 GetMouseLocalPos(const wf::PointerEventData& eventData) const;
};
