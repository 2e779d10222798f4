#pragma once
// Base of everything drawn on a canvas (images, texts, widgets' visuals). The scene walk calls
// Render on every enabled graphic of an active object, in sibling order, with a RenderContext
// already set up for the object; Render draws the shadow pass (when the object carries an
// enabled Shadow) and then the graphic itself through Draw.
#include <memory>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {

class Material;
class RectTransform;
class RenderContext;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointer raycasts may stop on this graphic (the event system reads it).
  bool raycastTarget = true;
  // Shared material; null draws with the plain tint look.
  std::shared_ptr<Material> material;

  // Draws the graphic in its local units; ctx.Matrix() maps them into the frame.
  virtual void Draw(RenderContext& ctx) = 0;
  // True when designPoint (design units) falls on the graphic. The base tests the object's
  // RectTransform rectangle (rotation and scale included); false without a RectTransform.
  virtual bool RaycastHit(Vec2 designPoint) const;

  // Shadow pass, then Draw.
  void Render(RenderContext& ctx);

  // This graphic's own copy of its material, made from the shared one on first call (a plain
  // Tint material when there is none) and kept in material; later calls return the same copy
  // until another material is assigned.
  std::shared_ptr<Material> GetMaterialInstance();

  // The rectangle in local units given by the RectTransform's size and pivot (empty without one).
  Rect GetLocalRect() const;

 private:
  // The copy GetMaterialInstance made; a different material assigned since gets copied anew.
  const Material* ownedMaterial = nullptr;
};

}  // namespace wf
