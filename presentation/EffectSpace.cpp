/*
 * Converts positions between the camera's world and the scene coordinates of a root canvas, with
 * design coordinates as the step in between. An object without a root canvas counts as standing in
 * the world already, so its positions pass unchanged. In all cases z is carried over and not
 * converted.
 */
#include "presentation/EffectSpace.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

wf::Vec3 EffectSpace::WorldPosition(const wf::GameObject& object) {
  const float z = object.GetTransform()->GetPosition().z;
  if (wf::Canvas::FindRootCanvas(object) == nullptr) return object.GetTransform()->GetPosition();
  const wf::Vec2 design = wf::Canvas::LocalToDesign(object).Apply({0.0f, 0.0f});
  const wf::Vec3 world = wf::Camera::CurrentDesignToWorld(design);
  return {world.x, world.y, z};
}

wf::Vec3 EffectSpace::ToScene(const wf::GameObject& context, wf::Vec3 world) {
  const wf::Canvas* root = wf::Canvas::FindRootCanvas(context);
  if (root == nullptr) return world;
  const wf::Vec2 design = wf::Camera::CurrentWorldToDesign(world);
  return {root->GetTransform()->TransformPoint(design), world.z};
}

wf::Vec3 EffectSpace::FromScene(const wf::GameObject& context, wf::Vec3 scene) {
  const wf::Canvas* root = wf::Canvas::FindRootCanvas(context);
  if (root == nullptr) return scene;
  const wf::Vec2 design = root->GetTransform()->InverseTransformPoint(scene.XY());
  const wf::Vec3 world = wf::Camera::CurrentDesignToWorld(design);
  return {world.x, world.y, scene.z};
}

float EffectSpace::SceneScale(const wf::GameObject& context) {
  // Taking the distance between two converted points cancels the canvas's own position; without a
  // root canvas the result is 1.
  return wf::Vec3::Distance(ToScene(context, {1.0f, 0.0f, 0.0f}), ToScene(context, {0.0f, 0.0f, 0.0f}));
}
