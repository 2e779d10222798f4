/*
 * Finds the canvas an object belongs to by walking up its parents, and builds the matrix from its
 * local units to design units.
 */
#include "platform/render/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace wf {
namespace {

Canvas* EnabledCanvasOn(const GameObject& obj) {
  for (Canvas* canvas : obj.GetComponents<Canvas>()) {
    if (canvas->IsEnabled()) return canvas;
  }
  return nullptr;
}

}  // namespace

Canvas* Canvas::FindCanvas(const GameObject& obj) {
  for (const GameObject* o = &obj; o != nullptr; o = o->GetParent()) {
    if (Canvas* canvas = EnabledCanvasOn(*o)) return canvas;
  }
  return nullptr;
}

Canvas* Canvas::FindRootCanvas(const GameObject& obj) {
  // Keeps overwriting the result up to the top, so with canvas A above canvas B an object under B
  // gets A here but B from FindCanvas.
  Canvas* found = nullptr;
  for (const GameObject* o = &obj; o != nullptr; o = o->GetParent()) {
    if (Canvas* canvas = EnabledCanvasOn(*o)) found = canvas;
  }
  return found;
}

Affine2D Canvas::LocalToDesign(const GameObject& obj) {
  const Affine2D& world = obj.GetTransform()->LocalToWorld();
  // Going through world space and back into the root's local space cancels the root's own
  // placement; the camera plays no part.
  if (const Canvas* root = FindRootCanvas(obj)) return root->GetTransform()->WorldToLocal() * world;
  return Camera::CurrentWorldToDesign() * world;
}

Affine2D Canvas::DesignToLocal(const GameObject& obj) { return LocalToDesign(obj).Inverse(); }

}  // namespace wf
