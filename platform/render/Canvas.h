#pragma once
// A layer root for user-interface objects. Everything below a Canvas is laid out in design units
// (1920 x 1080, origin at the centre, y up) relative to the canvas object, and drawn in sibling
// order: a later sibling draws over an earlier one. Top-level canvases and world-space renderers
// are ordered by sortingOrder, ties keeping scene order; a canvas nested in another is drawn
// inline as part of its parent.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {

class GameObject;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  // The nearest enabled Canvas on obj or above it; nullptr for a world-space object.
  static Canvas* FindCanvas(const GameObject& obj);
  // The top-most enabled Canvas above (or on) obj: the layer it is drawn in.
  static Canvas* FindRootCanvas(const GameObject& obj);
  // obj's local units to design units: through its root canvas for user-interface objects,
  // through the main camera for world-space ones.
  static Affine2D LocalToDesign(const GameObject& obj);
  static Affine2D DesignToLocal(const GameObject& obj);
};

}  // namespace wf
